#pragma once

#include "runtime/core/Object.h"

namespace framework {

/// The MD5 digest of a text.
class MD5 final : public rt::Object {
public:
    /// 32 lower-case hexadecimal digits. Only the low 8 bits of each code unit count.
    static QString hash(const QString& text);
};

} // namespace framework
