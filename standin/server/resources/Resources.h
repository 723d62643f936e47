#pragma once

#include "standin/server/core/Http.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace standin {

/// The game's files and the two lists that give their versions. A file's name is its path below the resource
/// base, in any letter case. The folder's files add to, and replace, the few that the server makes itself.
class Resources {
public:
    /// The one file that is served from outside the resource base, and that neither list names.
    static constexpr char LOADER_MOVIE[] = "LoadingAir.swf";

    struct List {
        QString version;
        QByteArray bytes;
    };

    explicit Resources(const QString& folder);

    /// Nothing when the request is not for a file that exists.
    std::optional<Response> answer(const Request& request) const;

    /// The file as it is served, with the digest header if it carries one.
    std::optional<QByteArray> file(const QString& name) const;
    /// Adds or replaces a file, in memory. The lists and the digest header follow.
    void set(const QString& name, const QByteArray& content);
    void remove(const QString& name) { files_.erase(name.toLower()); }

    /// The game's list. It names the files at the top and below "ui/".
    QByteArray checksumList() const;
    /// The launcher's list. It names the files of the other folders, except the templates.
    List resourceList() const;

private:
    /// Content is read or made when it is asked for.
    using Content = std::function<QByteArray()>;

    void addOwnFiles();
    void addFolder(const QString& folder);

    std::map<QString, Content> files_;
};

} // namespace standin
