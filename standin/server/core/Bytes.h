#pragma once

#include <QByteArray>
#include <QString>

namespace standin {

/// 32 lower-case hexadecimal digits.
QString md5(const QByteArray& bytes);

/// 32 hexadecimal digits from the secure generator.
QString randomDigits();

QByteArray zlibStream(const QByteArray& bytes);

} // namespace standin
