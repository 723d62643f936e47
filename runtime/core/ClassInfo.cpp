/*
 * Answers questions about a class by walking from its ClassInfo up through `base()`, and carries
 * out access to single members. Classes and members are told apart by address, so a ClassInfo and
 * its tables must stay in place and unchanged once pointers to them are in use.
 */
#include "runtime/core/ClassInfo.h"

#include "runtime/core/Function.h"

namespace rt {

Value Member::readFrom(Object& self) const {
    if (read)
        return read(self);
    if (!invoke)
        throw Error("ReferenceError", errors::noSuchMember, format("{} can only be written.", name));
    // The Function holds the object by a Ref but this Member by plain pointer, so the member table
    // must outlive it.
    return Function::create(
        [this, bound = Ref(&self)](const Arguments& arguments) { return invoke(*bound, arguments); });
}

void Member::writeTo(Object& self, const Value& value) const {
    if (!write)
        throw Error("ReferenceError", errors::readOnlyMember, format("{} cannot be written.", name));
    // The setter may drop the last other reference to the object while it runs.
    const Ref<Object> keepAlive = &self;
    write(self, value);
}

void MemberTable::add(Member member) {
    // The position is noted first, while `size()` is still the new index and the name has not been
    // moved away. For a repeated name, `find` gives the later member.
    positions_.insert(member.name, members_.size());
    members_.push_back(std::move(member));
}

const Member* MemberTable::find(const QString& name) const {
    const auto found = positions_.constFind(name);
    return found == positions_.cend() ? nullptr : &members_[*found];
}

QString ClassInfo::qualifiedName() const {
    const qsizetype lastDot = name.lastIndexOf(u'.');
    return lastDot < 0 ? name : QString(name).replace(lastDot, 1, QStringLiteral("::"));
}

QString ClassInfo::shortName() const {
    // Without a dot, -1 + 1 is 0 and the whole name is returned.
    return name.mid(name.lastIndexOf(u'.') + 1);
}

bool ClassInfo::derivesFrom(const ClassInfo& ancestor) const {
    for (const ClassInfo* info = this; info; info = info->base()) {
        if (info == &ancestor)
            return true;
    }
    return false;
}

const Member* ClassInfo::findMember(const QString& memberName) const {
    for (const ClassInfo* info = this; info; info = info->base()) {
        if (const Member* member = info->members.find(memberName))
            return member;
    }
    return nullptr;
}

std::vector<const Member*> ClassInfo::allMembers() const {
    std::vector<const Member*> all;
    for (const ClassInfo* info = this; info; info = info->base()) {
        for (const Member& member : info->members.all()) {
            // Skips a member that a more derived class hides, since the lookup from this class
            // then ends at another address.
            if (findMember(member.name) == &member)
                all.push_back(&member);
        }
    }
    return all;
}

} // namespace rt
