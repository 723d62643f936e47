/*
 * Hashes the low byte of each code unit with Qt's MD5 and writes the digest as hexadecimal text.
 */
#include "framework/utils/MD5.h"

#include "framework/CodeUnit.h"
#include "framework/utils/StringUtils.h"
#include "runtime/core/DefineClass.h"

#include <QCryptographicHash>

namespace framework {

namespace {
const auto registration =
    rt::defineClass<MD5>(codeUnit, "com.fennick.utils.MD5").staticMethod("hash", &MD5::hash);
}

QString MD5::hash(const QString& text) {
    // U+0141 and U+0041 share the low byte 0x41, so they hash alike.
    const QByteArray digest = QCryptographicHash::hash(StringUtils::lowBytes(text), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex());
}

} // namespace framework
