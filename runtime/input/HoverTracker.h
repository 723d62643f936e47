#pragma once

#include "runtime/display/InteractiveObject.h"

namespace rt {

/// Remembers what the pointer is over, and works out who is to hear of a change.
class HoverTracker {
public:
    struct Notice {
        const char* type;
        Ref<InteractiveObject> target;
        Ref<InteractiveObject> related;
        bool bubbles;
    };

    /// Outs go from the inside outwards and come before overs, which go inwards. The stage gets neither.
    std::vector<Notice> moveTo(const Ref<InteractiveObject>& target);

private:
    /// The target and its ancestors as they were, since they may have left the tree meanwhile.
    std::vector<Weak<InteractiveObject>> chain_;
};

} // namespace rt
