#pragma once

#include <QByteArray>

#include <optional>

/// Authenticated encryption (AES-256-GCM). Sealed bytes are a fresh nonce, the cipher text and the tag.
namespace rt {

inline constexpr int SEAL_KEY_SIZE = 32;

QByteArray seal(QByteArrayView key, QByteArrayView plain);
/// Nothing when the key is another or a single bit has changed.
std::optional<QByteArray> unseal(QByteArrayView key, QByteArrayView sealed);

} // namespace rt
