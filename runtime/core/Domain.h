#pragma once

#include "runtime/core/Class.h"
#include "runtime/core/Object.h"

#include <QHash>

#include <unordered_map>

namespace rt {

class EventDispatcher;

/// A class domain: the classes that can be found by name, and everything made on their behalf.
///
/// A root domain is one game (or the launcher, or the runtime itself). Its child domains add classes of their
/// own but share its singletons, its error hooks and its end.
class Domain final : public Counted {
public:
    Runtime& runtime() const { return runtime_; }
    Domain& root();
    Ref<Domain> createChild();

    template <class T, class... Args>
    Ref<T> make(Args&&... args) {
        return Object::makeIn<T>(*this, std::forward<Args>(args)...);
    }

    /// The one `T` of the root domain, made at first use.
    template <class T>
    T& singleton() {
        return Object::singletonIn<T>(*this);
    }

    /// The first definition of a name stays, and one in a parent domain comes first.
    void define(std::shared_ptr<const ClassInfo> info);
    /// Defines every class of a code unit. False when no such unit is linked in.
    bool defineUnit(const QString& unit);

    /// Names are dotted; "::" may stand before the class. `findClass` answers empty where `getDefinition`
    /// throws an Error.
    Ref<Class> findClass(const QString& name);
    Ref<Class> getDefinition(const QString& name);
    bool hasDefinition(const QString& name) { return findClass(name) != nullptr; }

    /// An error boundary: what escapes the action goes to `reportUncaught`.
    template <class Action>
    void guard(const Action& action) {
        const Ref<Domain> keepAlive = this;
        try {
            action();
        } catch (...) {
            reportUncaught(Error::current());
        }
    }

    /// Dispatches an UncaughtErrorEvent on this domain's hooks, on its loader's, and so on up to the
    /// launcher.
    void reportUncaught(Error error);
    EventDispatcher& uncaughtErrorEvents();
    /// The hooks of the loader that holds this domain's movie.
    void setLoaderErrorEvents(Ref<EventDispatcher> hooks);

    /// Silences all objects of this domain and of its children at once. They are taken apart on a later turn
    /// of the scheduler, because the caller may be one of them.
    void close();
    bool isClosed() const { return state_ != State::Open; }

    /// The objects now alive in this domain, oldest first; its children's are not included.
    std::vector<Ref<Object>> objects() const;

private:
    friend class Object;
    friend class Runtime;

    enum class State { Open, Closed, TakenApart };

    struct Definition {
        std::shared_ptr<const ClassInfo> info;
        Ref<Class> object;
    };

    Domain(Runtime& runtime, Domain* parent);

    void enrol(Object& object);
    void strikeOff(Object& object);
    Object& singletonOf(std::type_index type, Ref<Object> (*allocate)(Domain&));
    void markClosed();
    void takeApart();
    void forgetClosedDomains();

    Runtime& runtime_;
    Ref<Domain> parent_;
    std::vector<Ref<Domain>> children_;
    State state_ = State::Open;
    QHash<QString, Definition> definitions_;
    std::unordered_map<std::type_index, Ref<Object>> singletons_;
    Ref<EventDispatcher> errorEvents_;
    Ref<EventDispatcher> loaderErrorEvents_;
    Object* newestObject_ = nullptr;
};

} // namespace rt
