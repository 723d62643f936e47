#include "gameloader/utils/CrytoUtils.h"

#include "gameloader/CodeUnit.h"
#include "runtime/core/DefineClass.h"

#include <QtEndian>

#include <utility>

namespace gameloader {

namespace {

const auto registration = rt::defineClass<CrytoUtils>(codeUnit, "utils.CrytoUtils")
                              .staticMethod("generateRsaKey", &CrytoUtils::generateRsaKey)
                              .staticMethod("generateRsaKey2", &CrytoUtils::generateRsaKey2)
                              .staticMethod("rsaEncry", &CrytoUtils::rsaEncry)
                              .staticMethod("rsaEncry2", &CrytoUtils::rsaEncry2)
                              .staticMethod("rsaEncry3", &CrytoUtils::rsaEncry3)
                              .staticMethod("rsaEncry4", &CrytoUtils::rsaEncry4)
                              .staticMethod("rsaEncry5", &CrytoUtils::rsaEncry5);

QByteArray fromBase64(const QString& text) {
    return QByteArray::fromBase64(text.toLatin1());
}

} // namespace

rt::Ref<rt::RsaKey> CrytoUtils::generateRsaKey(const QString& m, const QString& e) {
    return generateRsaKey2(fromBase64(m), fromBase64(e));
}

rt::Ref<rt::RsaKey> CrytoUtils::generateRsaKey2(const QByteArray& m, const QByteArray& e) {
    return rt::RsaKey::create(m, e);
}

QString CrytoUtils::rsaEncry(const QString& m, const QString& e, const QString& src) {
    return rsaEncry2(fromBase64(m), fromBase64(e), src);
}

QString CrytoUtils::rsaEncry2(const QByteArray& m, const QByteArray& e, const QString& src) {
    return rsaEncry3(*generateRsaKey2(m, e), src);
}

QString CrytoUtils::rsaEncry3(const rt::RsaKey& rsa, const QString& src) {
    const QByteArray bytes = src.toUtf8();
    if (!std::in_range<quint16>(bytes.size()))
        throw rt::Error("RangeError", rt::errors::outOfRange, "The text is too long for a 16-bit count.");
    QByteArray count(sizeof(quint16), '\0');
    qToBigEndian(static_cast<quint16>(bytes.size()), count.data());
    return rsaEncry4(rsa, count + bytes);
}

QString CrytoUtils::rsaEncry4(const rt::RsaKey& rsa, const QByteArray& src) {
    return QString::fromLatin1(rsaEncry5(rsa, src).toBase64());
}

QByteArray CrytoUtils::rsaEncry5(const rt::RsaKey& rsa, const QByteArray& src) {
    return rsa.encrypt(src);
}

} // namespace gameloader
