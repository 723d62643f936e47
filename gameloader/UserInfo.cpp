/*
 * Publishes the record's fields under fixed names and keeps whatever else is set by name in a
 * dictionary, so that callers can read and add members unknown to the class.
 */
#include "gameloader/UserInfo.h"

#include "gameloader/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace gameloader {

namespace {

// The strings are the names that callers use, so renaming a C++ member must leave its string
// alone.
const auto registration = rt::defineClass<UserInfo>(codeUnit, "UserInfo")
                              .field("site", &UserInfo::site)
                              .field("user", &UserInfo::user)
                              .field("password", &UserInfo::password)
                              .field("userId", &UserInfo::userId)
                              .field("playfb", &UserInfo::playfb)
                              .field("p2", &UserInfo::p2)
                              .field("rid", &UserInfo::rid)
                              .field("sid", &UserInfo::sid)
                              .field("tempPassword", &UserInfo::tempPassword)
                              .field("key", &UserInfo::key)
                              .field("RSAkey", &UserInfo::RSAkey)
                              .field("isActive", &UserInfo::isActive)
                              .field("noviceProcess", &UserInfo::noviceProcess)
                              .field("isSkipNewbie", &UserInfo::isSkipNewbie);

} // namespace

// Testing with `contains` keeps a name that was never set apart from one that was set to an empty
// value.
std::optional<rt::Value> UserInfo::dynamicMember(const QString& name) {
    return others_.contains(name) ? std::optional(others_.value(name)) : std::nullopt;
}

// A name set twice keeps the later value.
bool UserInfo::setDynamicMember(const QString& name, const rt::Value& value) {
    others_.insert(name, value);
    return true;
}

} // namespace gameloader
