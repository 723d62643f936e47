/*
 * Encrypts and authenticates a byte string under a 32-byte key, and opens it again only if nothing
 * was altered. Both directions go through runCipher, while seal and unseal join and split the
 * nonce, cipher text and tag.
 */
#include "runtime/codec/Seal.h"

#include "runtime/codec/OpenSsl.h"
#include "runtime/codec/SecureRandom.h"
#include "runtime/core/Error.h"

#include <openssl/evp.h>

namespace rt {

using namespace openssl;

namespace {

// The length that OpenSSL assumes for GCM, so it is not set on the context.
constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;

enum Direction { Decrypt = 0, Encrypt = 1 };

/// Encrypting fills in the tag, and decrypting checks it.
std::optional<QByteArray> runCipher(Direction direction, QByteArrayView key, QByteArrayView nonce,
                                    QByteArrayView text, QByteArray& tag) {
    const auto owned = own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owned.get();
    const auto passTag = [&](int control) {
        return EVP_CIPHER_CTX_ctrl(context, control, TAG_SIZE, tag.data()) > 0;
    };

    QByteArray result(text.size(), 0);
    int written = 0;
    // The order matters: the key length is checked before OpenSSL reads the key, the expected tag
    // is set before the final step that verifies it, and a new tag exists only after that step.
    const bool worked = context && key.size() == SEAL_KEY_SIZE &&
                        EVP_CipherInit(context, EVP_aes_256_gcm(), input(key), input(nonce), direction) &&
                        EVP_CipherUpdate(context, output(result), &written, input(text), length(text)) &&
                        (direction == Encrypt || passTag(EVP_CTRL_AEAD_SET_TAG)) &&
                        EVP_CipherFinal_ex(context, output(result) + written, &written) &&
                        (direction == Decrypt || passTag(EVP_CTRL_AEAD_GET_TAG));
    // After a failed check the text already decrypted is dropped.
    return worked ? std::optional(result) : std::nullopt;
}

} // namespace

QByteArray seal(QByteArrayView key, QByteArrayView plain) {
    // Repeating a nonce under one key would break GCM.
    const QByteArray nonce = secureRandomBytes(NONCE_SIZE);
    QByteArray tag(TAG_SIZE, 0);
    const auto cipher = runCipher(Encrypt, key, nonce, plain, tag);
    if (!cipher)
        throw Error("The data could not be encrypted.");
    // 100 bytes become 128.
    return nonce + *cipher + tag;
}

std::optional<QByteArray> unseal(QByteArrayView key, QByteArrayView sealed) {
    // Exactly 28 bytes is a sealed empty text.
    if (sealed.size() < NONCE_SIZE + TAG_SIZE)
        return std::nullopt;
    QByteArray tag = sealed.last(TAG_SIZE).toByteArray();
    return runCipher(Decrypt, key, sealed.first(NONCE_SIZE), sealed.sliced(NONCE_SIZE).chopped(TAG_SIZE),
                     tag);
}

} // namespace rt
