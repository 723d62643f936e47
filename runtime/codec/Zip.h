#pragma once

#include "runtime/codec/Compression.h"

#include <QString>

#include <vector>

namespace rt {

struct ZipEntry {
    QString name;
    QByteArray content;

    bool operator==(const ZipEntry&) const = default;
};

/// The files of an archive in archive order, without its folders. Throws an Error when the archive is damaged
/// or its files together are larger than `limit`.
std::vector<ZipEntry> readZip(QByteArrayView archive, qsizetype limit = MAX_INFLATED_SIZE);

/// The same entries always give the same bytes.
QByteArray writeZip(const std::vector<ZipEntry>& entries);

} // namespace rt
