#pragma once

#include "runtime/core/Counted.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace rt {

[[noreturn]] void throwNullReference();

namespace detail {
template <class T>
Counted* counterOf(T* pointer) {
    if constexpr (std::derived_from<T, Counted>)
        return pointer;
    else
        return dynamic_cast<Counted*>(pointer);
}
} // namespace detail

/// An owning reference. `T` is an Object, or an interface that objects implement; it may be incomplete
/// where the reference is only held. Following an empty reference throws a catchable Error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) : Ref(pointer, detail::counterOf(pointer)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.pointer_, other.counter_) {}

    Ref(const Ref& other) : Ref(other.pointer_, other.counter_) {}
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), counter_(std::exchange(other.counter_, nullptr)) {
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(counter_, other.counter_);
        return *this;
    }

    ~Ref() {
        if (counter_)
            counter_->releaseReference();
    }

    /// Takes over the reference that a new object is born with.
    static Ref adopt(T* fresh) {
        Ref ref;
        ref.pointer_ = fresh;
        ref.counter_ = fresh;
        return ref;
    }

    T* get() const { return pointer_; }
    T* operator->() const {
        if (!pointer_)
            throwNullReference();
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer_ != nullptr; }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Ref<U> as() const {
        U* cast = dynamic_cast<U*>(pointer_);
        return cast ? Ref<U>(cast, counter_) : Ref<U>();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return counter_ == other.counter_;
    }
    template <class U>
    bool operator==(const U* other) const {
        return pointer_ == other;
    }
    bool operator==(std::nullptr_t) const { return !pointer_; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    Ref(T* pointer, Counted* counter) : pointer_(pointer), counter_(counter) {
        if (counter_)
            counter_->retainReference();
    }

    T* pointer_ = nullptr;
    Counted* counter_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A reference that does not keep its object alive, and reads as empty once the object has gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(U* pointer) : pointer_(pointer) {
        if (Counted* counter = detail::counterOf(pointer))
            anchor_ = counter->weakAnchor();
    }

    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref) : Weak(ref.get()) {}

    T* get() const { return anchor_ && anchor_->object ? pointer_ : nullptr; }
    Ref<T> lock() const { return get() ? Ref<T>(pointer_, anchor_->object) : Ref<T>(); }
    /// Holds the object for the length of the call; throws a catchable Error when it has gone.
    Ref<T> operator->() const { return lock(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    bool operator==(const U* other) const {
        return get() == other;
    }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<Counted::Anchor> anchor_;
};

template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(const Ref<T>&) -> Weak<T>;

} // namespace rt
