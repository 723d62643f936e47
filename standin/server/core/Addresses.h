#pragma once

#include <QString>
#include <QUrl>

namespace standin {

/// The paths that the launcher and the game are told of.
namespace paths {
inline constexpr char CONFIG[] = "/config.xml";
inline constexpr char REQUESTS[] = "/request/";
inline constexpr char RESOURCES[] = "/resource/";
inline constexpr char TEMPLATES[] = "/resource/template/";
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
