#pragma once

#include "runtime/core/Value.h"

namespace rt {

/// Native functions that the host offers under one identifier.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;

    /// Throws an Error for a function that the extension lacks.
    virtual Value call(const QString& function) = 0;
};

} // namespace rt
