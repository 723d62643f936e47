/*
 * Tracks open windows in two maps, by group and by key, and closes a window when another one
 * claims its group. Every registered group also brings a listener for the window's disposal, which
 * clears the window out of both maps, so neither map holds on to a window that was closed
 * elsewhere.
 */
#include "framework/instance/ComponentGroupManager.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration =
    rt::defineClass<ComponentGroupManager>(codeUnit, "com.fennick.instance.ComponentGroupManager")
        .singleton("Instance")
        .method("addGroups", &ComponentGroupManager::addGroups)
        .method("hasInstanceClass", &ComponentGroupManager::hasInstanceClass)
        .method("getInstanceByKey", &ComponentGroupManager::getInstanceByKey)
        .method("disposeAllOpenFrame", &ComponentGroupManager::disposeAllOpenFrame);
}

void ComponentGroupManager::addGroups(const QString& key, const rt::Ref<Component>& instance) {
    for (const QString& group : instance->groups()) {
        if (const auto rival = allGroups_.value(group); rival && rival != instance) {
            rival->dispatch<ComponentEvent>(ComponentEvent::GROUP_CONFLICT);
            rival->dispose();
        }
        // The new entry is written after the rival's disposal, because onWindowDisposed erases
        // entries by their window and must not meet a half-replaced group.
        allGroups_.insert(group, instance);
        instance->addEventListener(Component::DISPOSE, {this, &ComponentGroupManager::onWindowDisposed});
    }
    allInstance_.insert(key, instance);
}

void ComponentGroupManager::onWindowDisposed(rt::Event& event) {
    const auto window = event.currentTargetAs<Component>();
    window->removeEventListener(Component::DISPOSE, {this, &ComponentGroupManager::onWindowDisposed});
    // Matches by window and not by key, since one window can stand under several groups.
    const auto holdsWindow = [&](Windows::iterator entry) { return *entry == window; };
    allInstance_.removeIf(holdsWindow);
    allGroups_.removeIf(holdsWindow);
}

void ComponentGroupManager::disposeAllOpenFrame() {
    // The group entries go first, so a window that is opened during the disposals below meets no
    // rival among those being closed.
    allGroups_.removeIf([](Windows::iterator entry) { return (*entry)->parent() != nullptr; });
    // keys() returns a copy, so a disposal may change the map during the loop. The lookup is
    // repeated for each key because an earlier disposal may have removed it.
    for (const QString& key : allInstance_.keys()) {
        const auto window = allInstance_.value(key);
        if (!window || !window->parent())
            continue;
        window->isAddToPool = false;
        window->dispose();
        allInstance_.remove(key);
    }
}

} // namespace framework
