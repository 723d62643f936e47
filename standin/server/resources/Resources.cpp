/*
 * Maps lower-case file names to functions that produce the content, and builds file replies and
 * both lists from that map. The built-in entries are registered before the folder's, so a folder
 * file of the same name takes their place. One classification by name decides which list a file is
 * in and whether it carries a digest header. Content is produced again for each reply or list, so
 * an edited file shows up with its new digest without a restart.
 */
#include "standin/server/resources/Resources.h"

#include "standin/server/core/Addresses.h"
#include "standin/server/core/Bytes.h"
#include "standin/server/resources/Pictures.h"
#include "standin/server/resources/Texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace standin {
namespace {

constexpr char BACKGROUND[] = "background.jpg";
constexpr char HEADER_MARK[] = "QFMD5";
constexpr int ICON_COUNT = 6;
constexpr int EQUIPMENT_COUNT = 2;

enum class Listing { Nowhere, Version, Check, ResourceList };

// Expects a lower-case name, as the map's keys are. The order of the tests matters: "2.png" has no
// slash and would otherwise count as Version, and "template/" names would fall through to
// ResourceList. So "ui/en_us/language.txt" gives Version and "equip/1.png" gives ResourceList.
Listing listingOf(const QString& name) {
    if (name == "2.png" || name.endsWith("/xml.png"))
        return Listing::Check;
    if (name == QString(Resources::LOADER_MOVIE).toLower() || name == BACKGROUND ||
        name.startsWith("template/"))
        return Listing::Nowhere;
    return !name.contains('/') || name.startsWith("ui/") ? Listing::Version : Listing::ResourceList;
}

// A file that cannot be opened yields empty content, not an error.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Resources::Resources(const QString& folder) {
    addOwnFiles();
    if (!folder.isEmpty())
        addFolder(folder);
}

void Resources::addOwnFiles() {
    files_[BACKGROUND] = backgroundPicture;
    files_[QString("ui/%1/language.txt").arg(LANGUAGE)] = languageFile;
    files_["template/zip_dirty.txt"] = wordFilterFile;
    files_["template/proxy_dirty.txt"] = extraChatWordsFile;
    for (int number = 1; number <= ICON_COUNT; ++number)
        files_[QString("images/icons/%1.png").arg(number)] = [number] { return iconPicture(number); };
    // The numbers go on after the icons, with 7 and 8, so these pictures get colours of their own.
    for (int number = 1; number <= EQUIPMENT_COUNT; ++number)
        files_[QString("equip/%1.png").arg(number)] = [number] { return iconPicture(ICON_COUNT + number); };
}

void Resources::addFolder(const QString& folder) {
    for (QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
        const QString path = walk.nextFileInfo().absoluteFilePath();
        // Only the key is put in lower case. The captured path keeps its letters, which a
        // case-sensitive file system needs to open the file. Names that differ only in case share
        // one entry, and the last one walked wins.
        files_[QDir(folder).relativeFilePath(path).toLower()] = [path] { return readFile(path); };
    }
}

void Resources::set(const QString& name, const QByteArray& content) {
    files_[name.toLower()] = [content] { return content; };
}

std::optional<Response> Resources::answer(const Request& request) const {
    if (request.method != "GET")
        return std::nullopt;
    // The game asks for its list by the bare name, so the folder depends on the base that it resolves it
    // against.
    if (request.path.endsWith("/resouececheck.sq"))
        return Response::bytes(checksumList());

    std::optional<QByteArray> bytes;
    // The loader movie has an exact path of its own. For anything else the base is cut off, and
    // the rest is the name to look up.
    if (request.is("GET", paths::LOADER_MOVIE))
        bytes = file(LOADER_MOVIE);
    else if (const QString base = paths::RESOURCES; request.path.startsWith(base))
        bytes = file(request.path.mid(base.size()));
    return bytes ? std::optional(Response::bytes(*bytes)) : std::nullopt;
}

std::optional<QByteArray> Resources::file(const QString& name) const {
    const auto found = files_.find(name.toLower());
    if (found == files_.end())
        return std::nullopt;
    const QByteArray content = found->second();
    // The digest covers the content without the header, so it equals the one that checksumList()
    // gives for the same file.
    return listingOf(found->first) == Listing::Check ? HEADER_MARK + md5(content).toLatin1() + content
                                                     : content;
}

QByteArray Resources::checksumList() const {
    const auto items = [this](Listing listing) {
        QString markup;
        for (const auto& [name, content] : files_) {
            if (listingOf(name) == listing)
                markup += xmlElement("Item", {{"name", name}, {"md5", md5(content())}});
        }
        return markup;
    };
    const QString lists =
        xmlElement("version", {}, items(Listing::Version)) + xmlElement("check", {}, items(Listing::Check));
    return zlibStream(xmlElement("root", {}, lists).toUtf8());
}

// The version is the digest of all the entry lines. The map keeps its names sorted, so the same
// files give the same version, while a changed name, digest or size gives another. The version
// then goes into the first line, ahead of the entries that it was computed from.
Resources::List Resources::resourceList() const {
    QString entries;
    for (const auto& [name, content] : files_) {
        if (listingOf(name) != Listing::ResourceList)
            continue;
        const QByteArray bytes = content();
        entries += QString("%1\t%2\t%3\n").arg(name, md5(bytes), QString::number(bytes.size()));
    }
    const QString version = md5(entries.toUtf8());
    return {version, zlibStream(("QFCACHE1\t" + version + '\n' + entries).toUtf8())};
}

} // namespace standin
