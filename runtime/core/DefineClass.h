#pragma once

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Domain.h"
#include "runtime/core/Signature.h"

#include <tuple>

namespace rt {

namespace detail {

/// Calls what was registered as an instance member: a method or field of `T`, or a lambda taking the `T`
/// first.
template <class T>
struct OnInstance {
    template <class Callable>
    static Value call(const Callable& callable, Object& self, const Arguments& arguments) {
        return dispatch(callable, static_cast<T&>(self), arguments, ParametersOf<Callable>{});
    }

    template <class Owner>
    static Owner& ownerFor(Object& self) {
        return static_cast<T&>(self);
    }

private:
    template <class Callable, class... Parameters>
    requires std::is_member_function_pointer_v<Callable>
    static Value dispatch(const Callable& method, T& self, const Arguments& arguments,
                          TypeList<Parameters...>) {
        return callWithValues<Parameters...>(method, arguments, self);
    }

    template <class Callable, class Self, class... Parameters>
    requires(!std::is_member_function_pointer_v<Callable>) static Value
        dispatch(const Callable& function, T& self, const Arguments& arguments,
                 TypeList<Self, Parameters...>) {
        return callWithValues<Parameters...>(function, arguments, self);
    }
};

/// Calls what was registered as a static member: a method or field of one of the domain's singletons, or a
/// function, which gets the domain when its first parameter is one.
struct OnDomain {
    template <class Callable>
    static Value call(const Callable& callable, Object& self, const Arguments& arguments) {
        return callIn(self.domain(), callable, arguments);
    }

    template <class Callable>
    static Value callIn(Domain& domain, const Callable& callable, const Arguments& arguments) {
        return dispatch(callable, domain, arguments, ParametersOf<Callable>{});
    }

    template <class Owner>
    static Owner& ownerFor(Object& self) {
        return self.singleton<Owner>();
    }

private:
    template <class Callable, class... Parameters>
    static Value dispatch(const Callable& callable, Domain& domain, const Arguments& arguments,
                          TypeList<Parameters...>) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            using Owner = std::remove_pointer_t<decltype(ownerOf(callable))>;
            return callWithValues<Parameters...>(callable, arguments, domain.singleton<Owner>());
        } else {
            return callWithValues<Parameters...>(callable, arguments);
        }
    }

    template <class Callable, class... Parameters>
    requires(!std::is_member_function_pointer_v<Callable>) static Value
        dispatch(const Callable& function, Domain& domain, const Arguments& arguments,
                 TypeList<Domain&, Parameters...>) {
        return callWithValues<Parameters...>(function, arguments, domain);
    }
};

template <class T>
constexpr const char* declaredTypeName() {
    if constexpr (std::derived_from<std::remove_cvref_t<T>, Object>)
        return "Object";
    else
        return Convert<std::remove_cvref_t<T>>::typeName;
}

template <class On, class Type, class Owner>
Member fieldMember(const char* name, Type Owner::*field) {
    return {name, Member::Kind::Field, declaredTypeName<Type>(),
            [field](Object& self) { return toValue(On::template ownerFor<Owner>(self).*field); },
            [field](Object& self, const Value& value) {
                On::template ownerFor<Owner>(self).*field = fromValue<Type>(value);
            }};
}

template <class On, class Getter, class Setter>
Member propertyMember(const char* name, Getter getter, Setter setter) {
    Member member{name, Member::Kind::Accessor, "*"};
    if constexpr (!std::is_null_pointer_v<Getter>) {
        member.type = declaredTypeName<typename Signature<Getter>::Result>();
        member.read = [getter](Object& self) { return On::call(getter, self, {}); };
    }
    if constexpr (!std::is_null_pointer_v<Setter>)
        member.write = [setter](Object& self, const Value& value) { On::call(setter, self, {value}); };
    return member;
}

template <class On, class Callable>
Member methodMember(const char* name, Callable callable) {
    Member member{name, Member::Kind::Method, "Function"};
    member.invoke = [callable](Object& self, const Arguments& arguments) {
        return On::call(callable, self, arguments);
    };
    return member;
}

/// Passes the first `count` parameters, or fewer where the arguments run out and the constructor has
/// defaults.
template <class T, class Parameters, std::size_t count>
Ref<Object> constructWith(Domain& domain, const Arguments& arguments) {
    return [&]<std::size_t... index>(std::index_sequence<index...>)->Ref<Object> {
        if constexpr (!std::is_constructible_v<T, std::tuple_element_t<index, Parameters>...>) {
            // Asked of the pack, so that only a lambda that is really made asserts.
            static_assert(sizeof...(index) < std::tuple_size_v<Parameters>,
                          "the class has no such constructor");
            return nullptr;
        } else {
            if constexpr (count > 0) {
                if (arguments.size() < count) {
                    if (Ref<Object> object = constructWith<T, Parameters, count - 1>(domain, arguments))
                        return object;
                }
            }
            return domain.make<T>(
                fromValue<std::tuple_element_t<index, Parameters>>(argumentAt(arguments, index))...);
        }
    }
    (std::make_index_sequence<count>{});
}

} // namespace detail

/// Lists what can be reached of a class by name; see `defineClass`. Arguments and results are converted by
/// their C++ types (Convert.h), and a missing argument counts as null.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(&info) {}

    /// Default arguments apply where the caller gives fewer; arguments beyond these are ignored.
    template <class... Parameters>
    ClassBuilder& constructor() {
        info_->construct = &detail::constructWith<T, std::tuple<Parameters...>, sizeof...(Parameters)>;
        return *this;
    }

    /// For classes that `make` cannot create. The function may take the domain first.
    template <class Callable>
    ClassBuilder& factory(Callable create) {
        info_->construct = [create](Domain& domain, const Arguments& arguments) {
            return detail::OnDomain::callIn(domain, create, arguments).toObject();
        };
        return *this;
    }

    template <class Type, class Owner>
    ClassBuilder& field(const char* name, Type Owner::*pointer) {
        return add(info_->members, detail::fieldMember<Instance>(name, pointer));
    }

    /// Each accessor is a method, a lambda that takes the object first, or nullptr.
    template <class Getter, class Setter = std::nullptr_t>
    ClassBuilder& property(const char* name, Getter getter, Setter setter = nullptr) {
        return add(info_->members, detail::propertyMember<Instance>(name, getter, setter));
    }

    template <class Callable>
    ClassBuilder& method(const char* name, Callable callable) {
        return add(info_->members, detail::methodMember<Instance>(name, callable));
    }

    /// A pointer to a field or method stands for that member of the domain's singleton of its class.
    template <class Type, class Owner>
    ClassBuilder& staticField(const char* name, Type Owner::*pointer) {
        return add(info_->staticMembers, detail::fieldMember<detail::OnDomain>(name, pointer));
    }

    template <class Getter, class Setter = std::nullptr_t>
    ClassBuilder& staticProperty(const char* name, Getter getter, Setter setter = nullptr) {
        return add(info_->staticMembers, detail::propertyMember<detail::OnDomain>(name, getter, setter));
    }

    /// A singleton's method, or a function, which may take the domain first.
    template <class Callable>
    ClassBuilder& staticMethod(const char* name, Callable callable) {
        return add(info_->staticMembers, detail::methodMember<detail::OnDomain>(name, callable));
    }

    ClassBuilder& constant(const char* name, const Value& value) {
        return staticProperty(name, [value] { return value; });
    }

    /// A static property, such as "instance", that reads as the domain's singleton of this class.
    ClassBuilder& singleton(const char* name) {
        return staticProperty(name, [](Domain& domain) { return &domain.singleton<T>(); });
    }

private:
    using Instance = detail::OnInstance<T>;

    ClassBuilder& add(MemberTable& table, Member member) {
        table.add(std::move(member));
        return *this;
    }

    ClassInfo* info_;
};

/// Makes a class known by name, as part of a code unit. It stands in the class's own source file:
///
///     const auto registration = rt::defineClass<Button, rt::Sprite>(codeUnit, "com.example.Button")
///                                   .constructor()
///                                   .property("label", &Button::label, &Button::setLabel)
///                                   .method("press", &Button::press);
///
/// `Base` is the nearest base class that is defined too.
template <class T, class Base = Object>
ClassBuilder<T> defineClass(const char* unit, const char* name) {
    const auto info = std::make_shared<ClassInfo>(ClassInfo{name, unit});
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::derived_from<T, Base>);
        info->findBase = [] { return &classInfoOf<Base>(); };
    }
    ClassRegistry::instance().add(
        typeid(T), info, [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; });
    return ClassBuilder<T>(*info);
}

} // namespace rt
