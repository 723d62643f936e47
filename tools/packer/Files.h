#pragma once

#include <QByteArray>
#include <QString>

namespace packer {

/// Both throw an rt::Error when they fail. Writing makes the folder, and replaces the file whole or not at
/// all.
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace packer
