#pragma once

#include "runtime/core/Object.h"

#include <array>
#include <cstring>

namespace rt {

namespace detail {

/// Tells one method from another, whatever their types. Empty for a lambda.
using MethodKey = std::optional<std::array<std::byte, 2 * sizeof(void*)>>;

template <class Target>
MethodKey methodKeyOf(const Target& target) {
    MethodKey key;
    if constexpr (std::is_member_function_pointer_v<Target>) {
        static_assert(sizeof(Target) == sizeof(MethodKey::value_type));
        std::memcpy(key.emplace().data(), &target, sizeof(Target));
    }
    return key;
}

/// Calls a method of the receiver, or a lambda; either may take all the arguments or none.
template <class Receiver, class Target, class... Args>
decltype(auto) callTarget(Receiver* receiver, Target& target, Args&&... args) {
    if constexpr (!std::is_member_function_pointer_v<Target>) {
        if constexpr (std::is_invocable_v<Target&, Args...>)
            return target(std::forward<Args>(args)...);
        else
            return target();
    } else if constexpr (std::is_invocable_v<Target&, Receiver*, Args...>) {
        return (receiver->*target)(std::forward<Args>(args)...);
    } else {
        return (receiver->*target)();
    }
}

/// The part of a Callback or Listener that its copies share.
template <class Signature>
struct CallBody {
    std::function<Signature> function;
    MethodKey method;

    bool isSameAs(const CallBody& other) const {
        return this == &other || (method && method == other.method);
    }
};

} // namespace detail

template <class Signature>
class Callback;

/// A function to be called later, with the object that it works for: `{this, &Queue::onDone}` or
/// `{this, [this] { ... }}`. It keeps that receiver alive, and does nothing once the receiver's domain has
/// closed or when it is empty. Two callbacks are equal when they name the same method of the same receiver,
/// or when one is a copy of the other.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Receiver, class Target>
    Callback(Receiver* receiver, Target target) : receiver_(receiver) {
        const auto method = detail::methodKeyOf(target);
        auto function = [receiver, target = std::move(target)](Args... args) mutable {
            return static_cast<Result>(detail::callTarget(receiver, target, std::forward<Args>(args)...));
        };
        body_ = std::make_shared<const Body>(Body{std::move(function), method});
    }

    Result operator()(Args... args) const {
        // The call may well overwrite the variable that it is made through.
        const Callback running = *this;
        if (!running || running.receiver_->isSilenced())
            return Result();
        return running.body_->function(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return body_ != nullptr; }
    const Ref<Object>& receiver() const { return receiver_; }

    bool operator==(const Callback& other) const {
        if (!body_ || !other.body_)
            return !body_ && !other.body_;
        return receiver_ == other.receiver_ && body_->isSameAs(*other.body_);
    }

private:
    using Body = detail::CallBody<Result(Args...)>;

    Ref<Object> receiver_;
    std::shared_ptr<const Body> body_;
};

} // namespace rt
