#include "runtime/tween/ActiveTween.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Filters.h"

namespace rt {

namespace {

/// The amount that a name stands for on this target; null for an ordinary member.
double BlurFilter::*blurAmount(const Object& target, const QString& name) {
    if ((name != Tween::BLUR_X && name != Tween::BLUR_Y) || !dynamic_cast<const DisplayObject*>(&target))
        return nullptr;
    return name == Tween::BLUR_X ? &BlurFilter::blurX : &BlurFilter::blurY;
}

Ref<BlurFilter> blurOf(const DisplayObject& display) {
    for (const auto& filter : display.filters()) {
        if (const auto blur = filter.as<BlurFilter>())
            return blur;
    }
    return display.make<BlurFilter>(0, 0);
}

double read(Object& target, const QString& name) {
    const auto amount = blurAmount(target, name);
    return amount ? (*blurOf(static_cast<DisplayObject&>(target))).*amount : target.get(name).toNumber();
}

void write(Object& target, const QString& name, double value) {
    const auto amount = blurAmount(target, name);
    if (!amount)
        return target.set(name, value);

    // The old filter may be shared with other objects, so a new one takes its place.
    auto& display = static_cast<DisplayObject&>(target);
    const Ref<BlurFilter> old = blurOf(display);
    const auto blur = display.make<BlurFilter>(old->blurX, old->blurY, old->quality);
    (*blur).*amount = value;
    Filters filters = display.filters();
    std::erase(filters, old);
    if (blur->blurX > 0 || blur->blurY > 0)
        filters.emplace_back(blur);
    display.setFilters(filters);
}

} // namespace

void ActiveTween::construct() {
    beginning_ = now() + tween_.delay;
    // Reading now puts the error for a missing member where the caller can see it.
    for (const QString& name : tween_.to.keys())
        read(*target_, name);
    for (const auto& [name, start] : tween_.from.asKeyValueRange()) {
        if (!tween_.to.contains(name))
            tween_.to.insert(name, read(*target_, name));
        write(*target_, name, start);
    }
}

void ActiveTween::begin() {
    hasBegun_ = true;
    for (const QString& name : tween_.to.keys()) {
        if (!tween_.from.contains(name))
            tween_.from.insert(name, read(*target_, name));
    }
}

void ActiveTween::yieldTo(const ActiveTween& newer) {
    if (this == &newer || !hasBegun_ || !moves(newer.target_))
        return;
    for (const QString& name : newer.tween_.to.keys()) {
        if (tween_.to.remove(name) > 0 && tween_.to.isEmpty())
            end();
    }
}

double ActiveTween::progress() const {
    if (tween_.duration <= 0)
        return 1;
    const double rounds = static_cast<double>(now() - beginning_) / static_cast<double>(tween_.duration);
    return tween_.yoyo ? 1 - std::abs(1 - std::fmod(rounds, 2)) : std::min(rounds, 1.0);
}

void ActiveTween::step() {
    const double reached = progress();
    // A setter may start or kill tweens of its own object, so the walk is over a copy.
    const Tween::Values goals = tween_.to;
    for (const auto& [name, goal] : goals.asKeyValueRange()) {
        if (!hasEnded())
            write(*target_, name, ease(tween_.easing, tween_.from.value(name), goal, reached));
    }
    if (!hasEnded())
        tween_.onUpdate();
    if (!hasEnded() && !tween_.yoyo && reached >= 1) {
        end();
        tween_.onComplete();
    }
}

} // namespace rt
