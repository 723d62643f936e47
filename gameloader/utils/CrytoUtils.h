#pragma once

#include "runtime/codec/RsaKey.h"

namespace gameloader {

/// RSA public-key encryption. `m` and `e` are a key's modulus and exponent, as big-endian bytes or as the
/// Base64 text of those; an Error is thrown when they make no usable key.
class CrytoUtils final : public rt::Object {
public:
    static rt::Ref<rt::RsaKey> generateRsaKey(const QString& m, const QString& e);
    static rt::Ref<rt::RsaKey> generateRsaKey2(const QByteArray& m, const QByteArray& e);

    /// These three encrypt a 16-bit count and then so many bytes of UTF-8, and answer Base64.
    static QString rsaEncry(const QString& m, const QString& e, const QString& src);
    static QString rsaEncry2(const QByteArray& m, const QByteArray& e, const QString& src);
    static QString rsaEncry3(const rt::RsaKey& rsa, const QString& src);

    /// Bytes as they are, into Base64 and into bytes.
    static QString rsaEncry4(const rt::RsaKey& rsa, const QByteArray& src);
    static QByteArray rsaEncry5(const rt::RsaKey& rsa, const QByteArray& src);
};

} // namespace gameloader
