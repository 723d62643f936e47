#pragma once

#include "runtime/core/Object.h"

struct evp_pkey_st;

namespace rt {

/// An RSA public key. It is plain data and belongs to no domain.
class RsaKey final : public Object {
public:
    /// From unsigned big-endian integers. Throws an Error when they make no usable key.
    static Ref<RsaKey> create(QByteArrayView modulus, QByteArrayView exponent);

    /// The length of the modulus, and so of each encrypted block, in bytes.
    int blockSize() const;
    /// Cuts the bytes into pieces of `blockSize` less 11 and joins their PKCS #1 v1.5 encryption blocks.
    QByteArray encrypt(QByteArrayView plain) const;

private:
    explicit RsaKey(std::shared_ptr<evp_pkey_st> key) : Object(PlainData{}), key_(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> key_;
};

} // namespace rt
