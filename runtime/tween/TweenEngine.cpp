#include "runtime/tween/TweenEngine.h"

#include "runtime/core/Domain.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/ActiveTween.h"

#include <algorithm>

namespace rt {

void TweenEngine::start(const Ref<Object>& target, Tween tween) {
    if (target->isSilenced())
        return;
    tweens_.push_back(target->make<ActiveTween>(target, std::move(tween)));
    service<Stage>().addEventListener(Event::ENTER_FRAME, {this, &TweenEngine::tick});
}

void TweenEngine::stopTweensOf(const Ref<Object>& target) {
    for (const auto& tween : tweens_) {
        if (tween->moves(target))
            tween->end();
    }
    dropEnded();
}

bool TweenEngine::hasTweens(const Ref<Object>& target) const {
    return std::ranges::any_of(tweens_, [&](const auto& tween) { return tween->moves(target); });
}

int TweenEngine::count() const {
    return static_cast<int>(
        std::ranges::count_if(tweens_, [](const auto& tween) { return !tween->hasEnded(); }));
}

void TweenEngine::tick() {
    // Callbacks start and kill tweens, so the walk is over a copy.
    for (const auto& tween : std::vector(tweens_)) {
        if (tween->isDue())
            advance(*tween);
    }
    dropEnded();
    if (tweens_.empty())
        service<Stage>().removeEventListener(Event::ENTER_FRAME, {this, &TweenEngine::tick});
}

void TweenEngine::advance(ActiveTween& tween) {
    try {
        if (!tween.hasBegun()) {
            for (const auto& other : tweens_)
                other->yieldTo(tween);
            tween.begin();
        }
        tween.step();
    } catch (...) {
        // It would only throw again on every tick.
        tween.end();
        tween.domain().reportUncaught(Error::current());
    }
}

void TweenEngine::dropEnded() {
    // The list is whole again before the ended ones go, since their targets may kill tweens as they die.
    const auto all = std::exchange(tweens_, {});
    std::ranges::copy_if(all, std::back_inserter(tweens_),
                         [](const auto& tween) { return !tween->hasEnded(); });
}

void TweenEngine::sever() {
    std::exchange(tweens_, {});
}

} // namespace rt
