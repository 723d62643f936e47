#pragma once

#include "framework/ui/core/Component.h"

#include <QMap>

namespace framework {

/// Keeps at most one open window in each group: `singleton<ComponentGroupManager>()`.
class ComponentGroupManager final : public rt::Object {
public:
    /// Registers an open window under its style, and disposes of the windows that shared a group with it.
    void addGroups(const QString& key, const rt::Ref<Component>& instance);
    bool hasInstanceClass(const QString& key) const { return allInstance_.contains(key); }
    rt::Ref<Component> getInstanceByKey(const QString& key) const { return allInstance_.value(key); }
    /// Disposes of every registered window that has a parent.
    void disposeAllOpenFrame();

private:
    using Windows = QMap<QString, rt::Ref<Component>>;

    void onWindowDisposed(rt::Event& event);

    /// The one window of each group.
    Windows allGroups_;
    /// By style.
    Windows allInstance_;
};

} // namespace framework
