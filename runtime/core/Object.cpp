/*
 * Ties an object to its domain and reaches its members by name. The constructor joins the domain
 * that Birthplace announces, and the destructor leaves it. Clock, timers and singletons are all
 * found through that domain, so plain data, which has none, must not ask for them. Names are
 * looked up in the class record first and among the dynamic members second.
 */
#include "runtime/core/Object.h"

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/DefineClass.h"
#include "runtime/core/Function.h"
#include "runtime/core/Runtime.h"

namespace rt {

namespace {

const auto registration = defineClass<Object, void>(runtimeUnit, "Object");

Error noSuchMember(const Object& object, const QString& name) {
    return {"ReferenceError", errors::noSuchMember,
            format("{} has no member {}.", object.qualifiedClassName(), name)};
}

} // namespace

// Taking the domain also clears it, so one Birthplace serves one object. A make inside a subclass
// constructor sets up its own and afterwards restores the cleared state.
Object::Object() : domain_(std::exchange(Birthplace::current, nullptr)) {
    if (!domain_)
        qFatal("An Object must come from make().");
    domain_->enrol(*this);
}

Object::~Object() {
    // Plain data never enrolled, so it has nothing to leave.
    if (domain_)
        domain_->strikeOff(*this);
}

Object& Object::singletonIn(Domain& domain, std::type_index type, Ref<Object> (*allocate)(Domain&)) {
    return domain.singletonOf(type, allocate);
}

Runtime& Object::runtime() const {
    return domain().runtime();
}

Domain& Object::systemDomain() const {
    return runtime().systemDomain();
}

// Plain data is never silenced, having no domain that could close.
bool Object::isSilenced() const {
    return domain_ && domain_->isClosed();
}

Millis Object::now() const {
    return runtime().clock().now();
}

QDateTime Object::wallTime() const {
    return runtime().clock().wallTime();
}

Task Object::after(Millis delay, std::function<void()> action) {
    return runtime().scheduler().after(*this, delay, std::move(action));
}

Task Object::every(Millis period, std::function<void()> action) {
    return runtime().scheduler().every(*this, period, std::move(action));
}

const ClassInfo& Object::classInfo() const {
    // A class set through setClassInfo wins over the one registered for the C++ type.
    return dataClass_ ? *dataClass_ : ClassRegistry::instance().classOf(*this);
}

QString Object::qualifiedClassName() const {
    return classInfo().qualifiedName();
}

QString Object::toString() const {
    return format("[object {}]", classInfo().shortName());
}

bool Object::has(const QString& name) {
    return classInfo().findMember(name) || dynamicMember(name);
}

Value Object::get(const QString& name) {
    if (const Member* member = classInfo().findMember(name))
        return member->readFrom(*this);
    if (auto value = dynamicMember(name))
        return *value;
    throw noSuchMember(*this, name);
}

void Object::set(const QString& name, const Value& value) {
    // A declared member hides a dynamic one of the same name: the write goes to it and does not
    // fall back if it fails.
    if (const Member* member = classInfo().findMember(name))
        member->writeTo(*this, value);
    else if (!setDynamicMember(name, value))
        throw noSuchMember(*this, name);
}

Value Object::call(const QString& name, const Arguments& arguments) {
    // The called member may drop the last outside reference to this object.
    const Ref<Object> self = this;
    if (const Member* member = classInfo().findMember(name); member && member->invoke)
        return member->invoke(*this, arguments);
    // Reached when the name is no method, such as a property or a dynamic member whose value is a
    // Function.
    return fromValue<Ref<Function>>(get(name))->invoke(arguments);
}

std::optional<Value> Object::dynamicMember(const QString&) {
    return std::nullopt;
}

bool Object::setDynamicMember(const QString&, const Value&) {
    return false;
}

} // namespace rt
