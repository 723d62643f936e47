#pragma once

#include "runtime/core/Dictionary.h"

#include <QByteArray>

#include <optional>

namespace framework {

/// The content of a ".bswf" file: tagged display parameters, then a movie.
struct AvatarFile {
    rt::Ref<rt::Dictionary> header = rt::Dictionary::create();
    /// Empty when the file holds none.
    QByteArray movie;

    /// Nothing when the bytes end in the middle of a value.
    static std::optional<AvatarFile> parse(const QByteArray& bytes);
};

} // namespace framework
