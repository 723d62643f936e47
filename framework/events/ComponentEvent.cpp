/*
 * Registers the component event and translates its change set for the runtime, which sees a
 * dictionary where C++ has a set. Both directions copy, so altering a dictionary afterwards does
 * not alter the event.
 */
#include "framework/events/ComponentEvent.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"
#include "runtime/core/Dictionary.h"

namespace framework {

namespace {

rt::Ref<rt::Dictionary> changesAsMap(const ComponentEvent& event) {
    // No set gives null, while an empty set gives an empty dictionary, so the two cases stay
    // apart.
    if (!event.changedProperties())
        return nullptr;
    const auto map = rt::Dictionary::create();
    for (const QString& name : *event.changedProperties())
        map->insert(name, true);
    return map;
}

rt::Ref<ComponentEvent> create(rt::Domain& domain, const QString& type,
                               const rt::Ref<rt::Dictionary>& changes) {
    if (!changes)
        return domain.make<ComponentEvent>(type);
    // Only the keys count: a dictionary with "width" mapped to false still reports width as
    // changed.
    const QStringList names = changes->keys();
    return domain.make<ComponentEvent>(type, ChangeSet(names.begin(), names.end()));
}

const auto registration =
    rt::defineClass<ComponentEvent, rt::Event>(codeUnit, "com.fennick.events.ComponentEvent")
        .factory(&create)
        .constant("PROPERTIES_CHANGED", ComponentEvent::PROPERTIES_CHANGED)
        .constant("GROUP_CONFLICT", ComponentEvent::GROUP_CONFLICT)
        .constant("FRAME_MOVE_COMPLETE", ComponentEvent::FRAME_MOVE_COMPLETE)
        .property("changedProperties", &changesAsMap);

} // namespace

} // namespace framework
