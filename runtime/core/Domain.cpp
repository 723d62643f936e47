/*
 * Finds classes by name, keeps singletons in the root domain, passes uncaught errors along a chain
 * of hooks and ends a domain in two stages. Class lookups ask the parent before the domain's own
 * definitions. Closing marks and silences the whole subtree at once; takeApart later severs the
 * objects and drops the stored references. Both walk the snapshot from objects(), which is built
 * from a linked list of raw pointers running through the objects themselves.
 */
#include "runtime/core/Domain.h"

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/ErrorEvent.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Runtime.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace rt {

Domain::Domain(Runtime& runtime, Domain* parent) : runtime_(runtime), parent_(parent) {}

Domain& Domain::root() {
    return parent_ ? parent_->root() : *this;
}

Ref<Domain> Domain::createChild() {
    const auto child = Ref<Domain>::adopt(new Domain(runtime_, this));
    child->state_ = state_;
    // Parent and child hold references to each other, and takeApart breaks that cycle by emptying
    // children_. A parent already taken apart would not do so again, so it must not take the child
    // in.
    if (state_ != State::TakenApart)
        children_.push_back(child);
    runtime_.track(*child);
    return child;
}

void Domain::define(std::shared_ptr<const ClassInfo> info) {
    if (!definitions_.contains(info->name))
        definitions_.insert(info->name, {info});
}

bool Domain::defineUnit(const QString& unit) {
    const auto classes = ClassRegistry::instance().classesOfUnit(unit);
    for (const auto& info : classes)
        define(info);
    return !classes.empty();
}

Ref<Class> Domain::findClass(const QString& name) {
    if (Ref<Class> inherited = parent_ ? parent_->findClass(name) : nullptr)
        return inherited;
    // Both spellings reach one definition: "a.b::C" is looked up as "a.b.C".
    const auto found = definitions_.find(QString(name).replace(u"::"_qs, u"."_qs));
    if (found == definitions_.end())
        return nullptr;
    // The Class object is made at the first lookup and kept, so later lookups of the name return
    // the same object.
    if (!found->object)
        found->object = make<Class>(found->info);
    return found->object;
}

Ref<Class> Domain::getDefinition(const QString& name) {
    if (Ref<Class> found = findClass(name))
        return found;
    throw Error("ReferenceError", errors::noSuchClass, format("The class {} is not defined.", name));
}

Object& Domain::singletonOf(std::type_index type, Ref<Object> (*allocate)(Domain&)) {
    if (parent_)
        return root().singletonOf(type, allocate);
    if (const auto found = singletons_.find(type); found != singletons_.end())
        return *found->second;
    // A domain that is merely closed still gets here and may make singletons; only one taken apart
    // refuses.
    if (state_ == State::TakenApart)
        throw Error("Error", errors::domainClosed, "The movie has been unloaded.");

    // It is entered before its second phase, which may well ask for it again.
    const Ref<Object> object = allocate(*this);
    singletons_.emplace(type, object);
    object->construct();
    return *object;
}

EventDispatcher& Domain::uncaughtErrorEvents() {
    Domain& home = root();
    if (!home.errorEvents_)
        home.errorEvents_ = home.make<EventDispatcher>();
    return *home.errorEvents_;
}

void Domain::setLoaderErrorEvents(Ref<EventDispatcher> hooks) {
    root().loaderErrorEvents_ = std::move(hooks);
}

void Domain::reportUncaught(Error error) {
    const auto shared = std::make_shared<const Error>(std::move(error));
    // An error inside a hook must not go round the hooks again.
    if (runtime_.isReportingError_)
        return runtime_.reportUnhandled(*shared);
    const QScopedValueRollback reporting(runtime_.isReportingError_, true);

    // The route is complete, and holds references, before any hook runs, so a hook that closes a
    // domain or replaces its hooks cannot disturb the walk. For a game loaded by a launcher it is
    // the game's own hooks, its loader's hooks, then the launcher's own. Entries may be null,
    // since hooks are made on demand.
    std::vector<Ref<EventDispatcher>> route;
    for (Domain* domain = &root(); domain;) {
        const Ref<EventDispatcher>& loaderHooks = domain->loaderErrorEvents_;
        route.insert(route.end(), {domain->errorEvents_, loaderHooks});
        domain =
            loaderHooks && &loaderHooks->domain().root() != domain ? &loaderHooks->domain().root() : nullptr;
    }

    bool handled = false;
    for (const auto& hooks : route) {
        // One false result counts as handled, yet the remaining hooks still get the event.
        if (hooks && !hooks->dispatch<UncaughtErrorEvent>(shared))
            handled = true;
    }
    if (!handled)
        runtime_.reportUnhandled(*shared);
}

void Domain::close() {
    if (isClosed())
        return;
    markClosed();
    runtime_.takeApartLater(*this);
}

void Domain::markClosed() {
    // Set before anything is silenced, so a child created meanwhile copies the closed state.
    state_ = State::Closed;
    for (const auto& child : children_)
        child->markClosed();
    for (const auto& object : objects())
        object->silence();
}

void Domain::takeApart() {
    if (state_ == State::TakenApart)
        return;
    for (const auto& child : std::exchange(children_, {}))
        child->takeApart();

    // The snapshot keeps every object whole until all of them have let go of one another.
    const auto remaining = objects();
    for (const auto& object : remaining)
        object->silence();
    // Severing starts only after every object has been silenced.
    for (const auto& object : remaining)
        object->sever();

    state_ = State::TakenApart;
    definitions_.clear();
    singletons_.clear();
    errorEvents_ = nullptr;
    loaderErrorEvents_ = nullptr;
}

void Domain::forgetClosedDomains() {
    // A child taken apart on its own stays in its parent's list until this removes it.
    std::erase_if(children_, [](const Ref<Domain>& child) { return child->state_ == State::TakenApart; });
    for (const auto& object : objects())
        object->forgetClosedDomains();
}

std::vector<Ref<Object>> Domain::objects() const {
    std::vector<Ref<Object>> all;
    for (Object* object = newestObject_; object; object = object->previousInDomain_)
        all.emplace_back(object);
    std::ranges::reverse(all);
    return all;
}

void Domain::enrol(Object& object) {
    object.previousInDomain_ = std::exchange(newestObject_, &object);
    if (object.previousInDomain_)
        object.previousInDomain_->nextInDomain_ = &object;
}

// With A, B and C enrolled in that order, striking off B links A and C. Striking off C, which has
// no next object, makes B the newest.
void Domain::strikeOff(Object& object) {
    if (object.previousInDomain_)
        object.previousInDomain_->nextInDomain_ = object.nextInDomain_;
    (object.nextInDomain_ ? object.nextInDomain_->previousInDomain_ : newestObject_) =
        object.previousInDomain_;
}

} // namespace rt
