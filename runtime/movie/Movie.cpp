/*
 * Works out a child's pose on a given frame by easing between the keys around it.
 */
#include "runtime/movie/Movie.h"

#include <algorithm>

namespace rt::movie {

Pose Placement::poseAt(int frame) const {
    // Finds the first key after the frame, so the divisor below is never 0, even if keys share a
    // frame. Frames outside the keys take the nearest pose. Between keys 10 and 20, frame 15 has
    // progress 0.5.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin() || next == keys.end())
        return (next == keys.begin() ? keys.front() : keys.back()).pose;

    const Key& previous = *std::prev(next);
    const double progress = static_cast<double>(frame - previous.frame) / (next->frame - previous.frame);
    Pose pose;
    for (const auto part : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha})
        pose.*part = ease(next->easing, previous.pose.*part, next->pose.*part, progress);
    return pose;
}

} // namespace rt::movie
