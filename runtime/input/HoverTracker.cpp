/*
 * Compares the objects now under the pointer with those of the previous call and returns the
 * notices due, leaving their dispatch to the caller.
 */
#include "runtime/input/HoverTracker.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/input/MouseEvent.h"

namespace rt {

namespace {

using Chain = std::vector<Weak<InteractiveObject>>;

// Runs from the object outwards and stops before the one without a parent, which leaves out the
// stage.
Chain chainBelowStage(Ref<InteractiveObject> object) {
    Chain chain;
    for (; object && object->parent(); object = object->parent())
        chain.emplace_back(object);
    return chain;
}

Ref<InteractiveObject> innermost(const Chain& chain) {
    return chain.empty() ? nullptr : chain.front().lock();
}

bool holds(const Chain& chain, const Weak<InteractiveObject>& object) {
    return std::ranges::any_of(chain, [&](const auto& link) { return link == object.get(); });
}

} // namespace

std::vector<HoverTracker::Notice> HoverTracker::moveTo(const Ref<InteractiveObject>& target) {
    const Chain before = std::exchange(chain_, chainBelowStage(target));
    const Ref<InteractiveObject> from = innermost(before);
    const Ref<InteractiveObject> to = innermost(chain_);

    std::vector<Notice> notices;
    if (from && from != to)
        notices.push_back({MouseEvent::MOUSE_OUT, from, to, true});
    for (const auto& left : before) {
        // An object destroyed meanwhile has an empty link and gets no notice.
        if (left && !holds(chain_, left))
            notices.push_back({MouseEvent::ROLL_OUT, left.lock(), to, false});
    }
    // Backwards, so outer objects come first. Going from B to its sibling C gives B mouseOut and
    // rollOut, then C rollOver and mouseOver; their shared parent hears no roll.
    for (auto entered = chain_.rbegin(); entered != chain_.rend(); ++entered) {
        if (!holds(before, *entered))
            notices.push_back({MouseEvent::ROLL_OVER, entered->lock(), from, false});
    }
    if (to && from != to)
        notices.push_back({MouseEvent::MOUSE_OVER, to, from, true});
    return notices;
}

} // namespace rt
