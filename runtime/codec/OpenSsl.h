#pragma once

#include <QByteArray>

#include <memory>

/// What the users of OpenSSL inside the runtime share.
namespace rt::openssl {

template <class T>
std::unique_ptr<T, void (*)(T*)> own(T* pointer, void (*free)(T*)) {
    return {pointer, free};
}

inline const uchar* input(QByteArrayView bytes) {
    return reinterpret_cast<const uchar*>(bytes.data());
}

inline uchar* output(QByteArray& bytes) {
    return reinterpret_cast<uchar*>(bytes.data());
}

inline int length(QByteArrayView bytes) {
    return static_cast<int>(bytes.size());
}

} // namespace rt::openssl
