/*
 * Turns zip archives in memory into entries and entries into archives, through libzip. Each libzip
 * handle sits in a unique_ptr that frees it, and is released by hand only where a successful call
 * has already taken it over. The calls checked by `require` all fail with the same Error, when
 * writing as well as when reading.
 */
#include "runtime/codec/Zip.h"

#include "runtime/core/Error.h"

#include <zip.h>

#include <memory>

namespace rt {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// Noon on 2 January 2000, which is a date that a zip entry can hold in every time zone.
constexpr time_t ENTRY_TIME = 946'814'400;

void require(bool worked) {
    if (!worked)
        throw Error("IOError", errors::damagedData, "The archive is damaged.");
}

// The 0 tells libzip not to free the bytes. They are borrowed, so they must outlive the source;
// for an entry being written that means until `zip_close`.
Source sourceOf(QByteArrayView bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    require(source != nullptr);
    return source;
}

// The archive and the caller's `source` each free one reference in the end, hence the extra one.
// When opening fails, the archive has taken none and the caller still frees its own.
Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    require(archive != nullptr);
    // The archive has taken over one reference.
    zip_source_keep(source.get());
    return archive;
}

QByteArray readEntry(zip_t& archive, const zip_stat_t& entry) {
    const File file(zip_fopen_index(&archive, entry.index, 0), zip_fclose);
    require(file != nullptr);
    QByteArray content(static_cast<qsizetype>(entry.size), Qt::Uninitialized);
    require(zip_fread(file.get(), content.data(), entry.size) == content.size());
    // The checksum is compared only when a read meets the end.
    char beyond = 0;
    // Only 0 will do: 1 means that the entry is longer than its stated size, and -1 that reading
    // or the checksum failed.
    require(zip_fread(file.get(), &beyond, 1) == 0);
    return content;
}

void addEntry(zip_t& archive, const ZipEntry& entry) {
    Source content = sourceOf(entry.content);
    const zip_int64_t index =
        zip_file_add(&archive, entry.name.toUtf8().constData(), content.get(), ZIP_FL_ENC_UTF_8);
    require(index >= 0);
    // Let go only after success, because a failed `zip_file_add` leaves the source with the
    // caller.
    std::ignore = content.release();
    // Otherwise libzip would stamp the current time, and equal entries would give different bytes.
    zip_file_set_mtime(&archive, index, ENTRY_TIME, 0);
}

// Of use for a written archive only once `zip_close` has put the bytes into the source.
QByteArray contentOf(const Source& source) {
    zip_stat_t facts;
    require(zip_source_stat(source.get(), &facts) == 0 && zip_source_open(source.get()) == 0);
    QByteArray bytes(static_cast<qsizetype>(facts.size), Qt::Uninitialized);
    require(zip_source_read(source.get(), bytes.data(), facts.size) == bytes.size());
    return bytes;
}

} // namespace

std::vector<ZipEntry> readZip(QByteArrayView bytes, qsizetype limit) {
    require(!bytes.isEmpty());
    const Source source = sourceOf(bytes);
    const Archive archive = open(source, ZIP_RDONLY);

    std::vector<ZipEntry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        require(zip_stat_index(archive.get(), index, 0, &entry) == 0);
        // `limit` is what remains for the entries still to come, and is checked before any memory
        // is taken. With a limit of 100, an entry of 60 leaves 40, so a following one of 50
        // throws.
        if (entry.size > static_cast<zip_uint64_t>(limit))
            throw Error("IOError", errors::oversizedData, "The archive is too large.");
        limit -= static_cast<qsizetype>(entry.size);
        if (const QString name = QString::fromUtf8(entry.name); !name.endsWith('/'))
            entries.push_back({name, readEntry(*archive, entry)});
    }
    return entries;
}

QByteArray writeZip(const std::vector<ZipEntry>& entries) {
    const Source source = sourceOf({});
    Archive archive = open(source, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries)
        addEntry(*archive, entry);
    require(zip_close(archive.get()) == 0);
    // A successful `zip_close` has freed the handle; a failed one has not, and the throw above
    // leaves it to `zip_discard`.
    std::ignore = archive.release();
    return contentOf(source);
}

} // namespace rt
