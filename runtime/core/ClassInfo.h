#pragma once

#include "runtime/core/Value.h"

#include <QHash>

#include <functional>

namespace rt {

class Domain;

/// The code unit of the runtime's own classes, which every domain knows.
inline constexpr const char* runtimeUnit = "runtime";

/// One member of a class as it is reached by name. For a static member, `self` is the Class object.
struct Member {
    enum class Kind { Field, Accessor, Method };

    QString name;
    Kind kind;
    /// "int", "uint", "Number", "Boolean", "String", "Bytes", "Date", "List", "Function", "Object" or "*".
    const char* type;
    std::function<Value(Object& self)> read;
    std::function<void(Object& self, const Value&)> write;
    std::function<Value(Object& self, const Arguments&)> invoke;

    /// A method reads as a Function bound to `self`. Both throw an Error where the member does not allow it.
    Value readFrom(Object& self) const;
    void writeTo(Object& self, const Value& value) const;
};

/// Members in order of declaration, with a quick way to each by its name.
class MemberTable {
public:
    void add(Member member);
    const Member* find(const QString& name) const;
    const std::vector<Member>& all() const { return members_; }

private:
    std::vector<Member> members_;
    QHash<QString, std::size_t> positions_;
};

/// The description of a class. It holds no state, so all domains share it.
struct ClassInfo {
    /// Dotted, as classes are looked up: "com.example.Button".
    QString name;
    QString unit;
    /// Asked late, because classes register themselves in no particular order. Empty for the root class.
    std::function<const ClassInfo*()> findBase;
    std::function<Ref<Object>(Domain&, const Arguments&)> construct;
    MemberTable members;
    MemberTable staticMembers;

    /// As objects report their class: "com.example::Button".
    QString qualifiedName() const;
    QString shortName() const;
    const ClassInfo* base() const { return findBase ? findBase() : nullptr; }
    /// True for the class itself too.
    bool derivesFrom(const ClassInfo& ancestor) const;
    /// Looks through the base classes as well.
    const Member* findMember(const QString& memberName) const;
    /// Own and inherited members, each name once, this class's first.
    std::vector<const Member*> allMembers() const;
};

} // namespace rt
