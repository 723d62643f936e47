#pragma once

#include "runtime/core/Event.h"

#include <QSet>

namespace framework {

/// The names of the properties that have changed since a component's last redraw.
using ChangeSet = QSet<QString>;

class ComponentEvent final : public rt::Event {
public:
    static constexpr const char* PROPERTIES_CHANGED = "propertiesChanged";
    /// A newer window of the same group is about to replace the target.
    static constexpr const char* GROUP_CONFLICT = "GROUP_CONFLICT";
    static constexpr const char* FRAME_MOVE_COMPLETE = "FRAME_MOVE_COMPLETE";

    explicit ComponentEvent(QString type, std::optional<ChangeSet> changedPropertie = {})
        : Event(std::move(type)), changedProperties_(std::move(changedPropertie)) {}

    /// Present for `PROPERTIES_CHANGED` only.
    const std::optional<ChangeSet>& changedProperties() const { return changedProperties_; }

private:
    std::optional<ChangeSet> changedProperties_;
};

} // namespace framework
