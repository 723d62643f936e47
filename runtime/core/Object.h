#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Task.h"
#include "runtime/core/Value.h"

#include <functional>
#include <optional>
#include <typeindex>

namespace rt {

class Domain;
class Runtime;
struct ClassInfo;

/// The base of everything that lives on the runtime: reference-counted, part of one class domain, and
/// reachable by name. Objects come from `make`, never from the stack or from `new`.
class Object : public Counted {
public:
    /// A new object in this object's domain.
    template <class T, class... Args>
    Ref<T> make(Args&&... args) const {
        return makeIn<T>(domain(), std::forward<Args>(args)...);
    }

    /// The one `T` of this object's game, made at first use. All "static" state lives in such objects.
    template <class T>
    T& singleton() const {
        return singletonIn<T>(domain());
    }

    /// The one `T` of the whole runtime, such as the Stage; made at first use.
    template <class T>
    T& service() const {
        return singletonIn<T>(systemDomain());
    }

    Domain& domain() const { return *domain_; }
    Runtime& runtime() const;
    /// True once the object's domain has closed: none of its listeners, timers or callbacks runs any more.
    bool isSilenced() const;

    /// Milliseconds since the app started.
    Millis now() const;
    QDateTime wallTime() const;
    /// Timers owned by this object, which they keep alive while they are pending.
    Task after(Millis delay, std::function<void()> action);
    Task every(Millis period, std::function<void()> action);

    /// The record of the nearest class, from the object's own upwards, that was given to `defineClass`.
    const ClassInfo& classInfo() const;
    /// The packages joined by "." and the class after "::".
    QString qualifiedClassName() const;
    virtual QString toString() const;

    /// Members by name. A missing member, or a value that the member cannot take, throws an Error.
    bool has(const QString& name);
    Value get(const QString& name);
    void set(const QString& name, const Value& value);
    Value call(const QString& name, const Arguments& arguments = {});

    /// Makes the object an instance of a class that exists only as data, such as a movie's symbol.
    void setClassInfo(std::shared_ptr<const ClassInfo> info) { dataClass_ = std::move(info); }

protected:
    /// Selects the constructor of plain data, which belongs to no domain and may outlive every game.
    struct PlainData {};

    Object();
    explicit Object(PlainData) {}
    ~Object() override;

    /// The second phase of creation: the object is complete, so virtual calls reach the overrides. Work that
    /// can throw, or that hands `this` to an owner, belongs here rather than in the constructor.
    virtual void construct() {}

    /// The domain has just closed: stop whatever runs outside it, such as a request. Calls nobody back.
    virtual void silence() {}
    /// The domain has closed and the stack has unwound: drop references that could form a cycle.
    virtual void sever() {}
    /// Another domain has closed: drop what is held on behalf of its objects.
    virtual void forgetClosedDomains() {}

    /// Members that the class does not declare. They are asked after the declared ones.
    virtual std::optional<Value> dynamicMember(const QString& name);
    /// False when the object takes no such member.
    virtual bool setDynamicMember(const QString& name, const Value& value);

private:
    friend class Domain;

    /// Tells the constructor of Object which domain it joins, so that no subclass has to pass it along.
    class Birthplace {
    public:
        explicit Birthplace(Domain& domain) : outer_(std::exchange(current, &domain)) {}
        ~Birthplace() { current = outer_; }
        static inline Domain* current = nullptr;

    private:
        Domain* outer_;
    };

    template <class T, class... Args>
    static Ref<T> allocateIn(Domain& domain, Args&&... args) {
        const Birthplace birthplace(domain);
        return Ref<T>::adopt(new T(std::forward<Args>(args)...));
    }

    template <class T, class... Args>
    static Ref<T> makeIn(Domain& domain, Args&&... args) {
        Ref<T> object = allocateIn<T>(domain, std::forward<Args>(args)...);
        static_cast<Object&>(*object).construct();
        return object;
    }

    template <class T>
    static T& singletonIn(Domain& domain) {
        const auto allocate = [](Domain& home) -> Ref<Object> { return allocateIn<T>(home); };
        return static_cast<T&>(singletonIn(domain, typeid(T), allocate));
    }

    static Object& singletonIn(Domain& domain, std::type_index type, Ref<Object> (*allocate)(Domain&));
    Domain& systemDomain() const;

    Ref<Domain> domain_;
    Object* previousInDomain_ = nullptr;
    Object* nextInDomain_ = nullptr;
    std::shared_ptr<const ClassInfo> dataClass_;
};

} // namespace rt
