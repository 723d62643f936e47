#pragma once

namespace framework {

/// Anything that can be released.
class Disposeable {
public:
    virtual ~Disposeable() = default;

    /// Releases what the object owns and takes it off the display tree. Calling it again is harmless.
    virtual void dispose() = 0;
};

} // namespace framework
