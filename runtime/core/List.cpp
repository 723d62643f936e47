/*
 * Creates lists as plain data outside the domains and gives them a length and a text form.
 */
#include "runtime/core/List.h"

#include "runtime/core/DefineClass.h"

namespace rt {

namespace {
const auto registration =
    defineClass<List, Object>(runtimeUnit, "runtime.List").property("length", &List::length);
}

Ref<List> List::create(std::vector<Value> items) {
    return Ref<List>::adopt(new List(std::move(items)));
}

QString List::toString() const {
    QStringList texts;
    // Items are not quoted or escaped, so a single item "a,b" reads like two. An empty list gives
    // an empty text.
    for (const Value& item : items_)
        texts << item.toString();
    return texts.join(u',');
}

} // namespace rt
