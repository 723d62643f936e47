/*
 * Builds an RSA public key from its two raw numbers and encrypts data of any length with it, block
 * by block. The checks in create come first and give encrypt a modulus that leaves room for data
 * beside the padding. Every OpenSSL object is held by an owner that frees it, also when require
 * throws halfway.
 */
#include "runtime/codec/RsaKey.h"

#include "runtime/codec/OpenSsl.h"
#include "runtime/core/DefineClass.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

namespace rt {

using namespace openssl;

namespace {

const auto registration = defineClass<RsaKey, Object>(runtimeUnit, "runtime.RsaKey");

void require(bool usable) {
    if (usable)
        return;
    // What is left in the thread's queue would be taken for a fault of the next TLS call.
    ERR_clear_error();
    throw Error("ArgumentError", errors::badArgument, "The RSA key is not usable.");
}

// An empty number is refused here; a failed allocation comes back as null, which create checks.
auto numberOf(QByteArrayView bytes) {
    require(!bytes.isEmpty());
    return own(BN_bin2bn(input(bytes), length(bytes), nullptr), BN_free);
}

} // namespace

Ref<RsaKey> RsaKey::create(QByteArrayView modulus, QByteArrayView exponent) {
    const auto n = numberOf(modulus);
    const auto e = numberOf(exponent);
    // A modulus of 11 bytes or fewer would leave encrypt a piece size of 0 or less, and its loop
    // would never advance.
    require(n && BN_is_odd(n.get()) && BN_num_bytes(n.get()) > RSA_PKCS1_PADDING_SIZE);
    // An exponent of 1 would send the plain text as it is.
    require(e && BN_is_odd(e.get()) && !BN_is_one(e.get()) && BN_cmp(e.get(), n.get()) < 0);

    // The builder only refers to the two numbers until the parameters are made, so both have to
    // live until then.
    const auto builder = own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    require(builder && OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) &&
            OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()));
    const auto parameters = own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    require(parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
            EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()) > 0);
    return Ref<RsaKey>::adopt(new RsaKey(own(key, EVP_PKEY_free)));
}

int RsaKey::blockSize() const {
    return EVP_PKEY_get_size(key_.get());
}

QByteArray RsaKey::encrypt(QByteArrayView plain) const {
    const auto context = own(EVP_PKEY_CTX_new(key_.get(), nullptr), EVP_PKEY_CTX_free);
    require(context && EVP_PKEY_encrypt_init(context.get()) > 0 &&
            EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0);

    // A modulus of 256 bytes gives pieces of 245: 500 bytes are cut into 245, 245 and 10 and
    // become 768. Empty input gives empty output.
    const qsizetype pieceSize = blockSize() - RSA_PKCS1_PADDING_SIZE;
    QByteArray cipher;
    for (qsizetype from = 0; from < plain.size(); from += pieceSize) {
        const QByteArrayView piece = plain.sliced(from, std::min(pieceSize, plain.size() - from));
        QByteArray block(blockSize(), 0);
        // Tells OpenSSL the room in the block and receives the length written, so it is set anew
        // for each piece.
        size_t size = block.size();
        require(EVP_PKEY_encrypt(context.get(), output(block), &size, input(piece), piece.size()) > 0);
        cipher += block;
    }
    return cipher;
}

} // namespace rt
