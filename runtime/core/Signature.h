#pragma once

namespace rt::detail {

template <class... Types>
struct TypeList {};

/// The result and the parameters of a function, a method (without its object) or a non-generic lambda.
template <class Callable>
struct Signature : Signature<decltype(&Callable::operator())> {};

template <class R, class... Args, bool isNoexcept>
struct Signature<R (*)(Args...) noexcept(isNoexcept)> {
    using Result = R;
    using Parameters = TypeList<Args...>;
};

template <class R, class C, class... Args, bool isNoexcept>
struct Signature<R (C::*)(Args...) noexcept(isNoexcept)> : Signature<R (*)(Args...)> {};

template <class R, class C, class... Args, bool isNoexcept>
struct Signature<R (C::*)(Args...) const noexcept(isNoexcept)> : Signature<R (*)(Args...)> {};

template <class Callable>
using ParametersOf = typename Signature<Callable>::Parameters;

/// The class that a pointer to a method or field points into.
template <class MemberType, class Owner>
Owner* ownerOf(MemberType Owner::*);

} // namespace rt::detail
