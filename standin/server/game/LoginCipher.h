#pragma once

#include <QByteArray>

#include <openssl/types.h>

#include <memory>
#include <optional>

namespace standin {

/// A freshly made RSA key pair. The game encrypts its login with the public half.
class LoginCipher {
public:
    LoginCipher();

    /// Big-endian bytes.
    QByteArray modulus() const;
    QByteArray exponent() const;

    /// Decrypts one or more PKCS #1 v1.5 blocks. Nothing when any of them is damaged.
    std::optional<QByteArray> decrypt(const QByteArray& blocks) const;

private:
    QByteArray number(const char* name) const;

    std::shared_ptr<EVP_PKEY> key_;
};

} // namespace standin
