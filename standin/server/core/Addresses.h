#pragma once

#include <QString>
#include <QUrl>

namespace standin {

/// The paths that the launcher and the game are told of.
namespace paths {
inline constexpr char CONFIG[] = "/config.xml";
inline constexpr char REQUESTS[] = "/request/";
/// The launcher tells a first load by whether the game has kept "2.png" from a folder of this name.
inline constexpr char RESOURCES[] = "/resa/";
inline constexpr char TEMPLATES[] = "/resa/template/";
inline constexpr char LOADER_MOVIE[] = "/client/LoadingAir.swf";
} // namespace paths

/// Where clients reach the server.
struct Addresses {
    /// The base address, without a "/" at its end.
    QString web;
    int policyPort = 0;
    int gamePort = 0;

    QString host() const { return QUrl(web).host(); }
};

} // namespace standin
