/*
 * Gathers changed areas into at most sixteen rectangles, none of which overlap, and turns
 * fractional areas into whole pixels, with none for an empty or infinite one.
 */
#include "runtime/render/Damage.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr std::size_t maxAreas = 16;
constexpr double farthest = 1 << 24;
} // namespace

QRect pixelsUnder(const QRectF& area) {
    if (area.isEmpty() || !std::isfinite(area.right() + area.bottom()))
        return {};
    return (area & QRectF(-farthest, -farthest, 2 * farthest, 2 * farthest)).toAlignedRect();
}

void Damage::add(QRect area) {
    if (area.isEmpty() ||
        std::ranges::any_of(areas_, [&](const QRect& known) { return known.contains(area); }))
        return;
    // A merged area may touch others, so the search starts again. With columns 0 to 9 and 20 to 29
    // stored, adding 5 to 20 grows to 0 to 20, then to 0 to 29. When the list is full, the area
    // that grows least is merged.
    for (;;) {
        auto partner =
            std::ranges::find_if(areas_, [&](const QRect& known) { return known.intersects(area); });
        if (partner == areas_.end() && areas_.size() == maxAreas) {
            partner = std::ranges::min_element(
                areas_, {}, [&](const QRect& known) { return pixelCount(known | area) - pixelCount(known); });
        }
        if (partner == areas_.end())
            break;
        area |= *partner;
        areas_.erase(partner);
    }
    areas_.push_back(area);
}

QRect Damage::bounds() const {
    QRect bounds;
    for (const QRect& area : areas_)
        bounds |= area;
    return bounds;
}

} // namespace rt
