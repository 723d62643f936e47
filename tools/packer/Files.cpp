/*
 * Reads and writes whole files, and reports one that cannot be opened or saved as an rt::Error
 * with its path.
 */
#include "tools/packer/Files.h"

#include "runtime/core/Error.h"

#include <QDir>
#include <QSaveFile>

namespace packer {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw rt::Error(rt::format("cannot read {}: {}", path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    // Until commit() the old file stays in place, so a short write leaves it untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw rt::Error(rt::format("cannot write {}: {}", path, file.errorString()));
}

} // namespace packer
