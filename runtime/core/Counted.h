#pragma once

#include <cstdint>
#include <memory>

namespace rt {

/// The reference count behind Ref and Weak. Everything runs on one thread, so nothing is atomic.
class Counted {
public:
    /// Outlives its object, so that weak references can tell that the object has gone.
    struct Anchor {
        Counted* object;
        std::uint64_t serial;
    };

    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    void retainReference() noexcept { ++references_; }
    void releaseReference() noexcept;
    bool hasOneReference() const noexcept { return references_ == 1; }
    const std::shared_ptr<Anchor>& weakAnchor();

protected:
    Counted() = default;
    virtual ~Counted();

private:
    // The maker holds the first reference, so a constructor may hand out `this` freely.
    int references_ = 1;
    std::shared_ptr<Anchor> anchor_;
};

} // namespace rt
