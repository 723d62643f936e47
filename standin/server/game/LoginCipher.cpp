/*
 * Makes an RSA key pair with OpenSSL, gives out its public numbers and decrypts what was encrypted
 * with them. Failing to make or read the key throws, whereas a block that OpenSSL refuses gives an
 * empty optional.
 */
#include "standin/server/game/LoginCipher.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace standin {
namespace {

// Every test makes a key of its own, and it guards nothing but demo accounts, so it is a quick one to make.
constexpr std::size_t KEY_BITS = 1024;
// An RSA block is as long as the modulus: 1024 / 8 = 128 bytes.
constexpr qsizetype BLOCK_BYTES = KEY_BITS / 8;

} // namespace

LoginCipher::LoginCipher() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", KEY_BITS), EVP_PKEY_free) {
    if (!key_)
        throw std::runtime_error("Cannot make an RSA key");
}

QByteArray LoginCipher::modulus() const {
    return number(OSSL_PKEY_PARAM_RSA_N);
}

QByteArray LoginCipher::exponent() const {
    return number(OSSL_PKEY_PARAM_RSA_E);
}

QByteArray LoginCipher::number(const char* name) const {
    // Given a null pointer, OpenSSL allocates the number, and the caller has to free it.
    BIGNUM* value = nullptr;
    if (EVP_PKEY_get_bn_param(key_.get(), name, &value) != 1)
        throw std::runtime_error("Cannot read the RSA key");
    QByteArray bytes(BN_num_bytes(value), '\0');
    BN_bn2bin(value, reinterpret_cast<uchar*>(bytes.data()));
    BN_free(value);
    return bytes;
}

std::optional<QByteArray> LoginCipher::decrypt(const QByteArray& blocks) const {
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key_.get(), nullptr), EVP_PKEY_CTX_free);
    // No padding is set, so OpenSSL's default for RSA applies, PKCS #1 v1.5. Empty input passes
    // this check and decrypts to empty plaintext.
    if (blocks.size() % BLOCK_BYTES != 0 || EVP_PKEY_decrypt_init(context.get()) != 1)
        return std::nullopt;

    QByteArray plaintext;
    for (qsizetype at = 0; at < blocks.size(); at += BLOCK_BYTES) {
        std::array<uchar, BLOCK_BYTES> piece{};
        // Goes in as the room in the buffer and comes back as the plaintext's length, at most 128
        // - 11 = 117 bytes.
        std::size_t length = piece.size();
        const auto* block = reinterpret_cast<const uchar*>(blocks.constData() + at);
        if (EVP_PKEY_decrypt(context.get(), piece.data(), &length, block, BLOCK_BYTES) != 1) {
            // OpenSSL's error queue belongs to the thread, and a leftover entry could mislead a
            // later call that consults it.
            ERR_clear_error();
            return std::nullopt;
        }
        plaintext += QByteArrayView(piece.data(), qsizetype(length));
    }
    return plaintext;
}

} // namespace standin
