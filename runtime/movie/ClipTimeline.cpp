/*
 * Pairs a clip's children with the symbol's placements by index, poses them all for frame 1, then
 * updates them for each frame shown. Children are held weakly, so the timeline keeps none alive.
 */
#include "runtime/movie/ClipTimeline.h"

#include "runtime/display/MovieClip.h"

#include <algorithm>

namespace rt::movie {

namespace {

void applyPose(DisplayObject& child, const Pose& pose) {
    child.setPosition(pose.x, pose.y);
    child.setScaleX(pose.scaleX);
    child.setScaleY(pose.scaleY);
    child.setRotation(pose.rotation);
    child.setAlpha(pose.alpha);
}

} // namespace

void ClipTimeline::attach(std::shared_ptr<const ClipSymbol> symbol, MovieClip& clip) {
    const auto timeline = std::make_shared<ClipTimeline>();
    timeline->symbol_ = symbol;
    for (int index = 0; index < clip.numChildren(); ++index) {
        const Ref<DisplayObject> child = clip.getChildAt(index);
        applyPose(*child, symbol->children[index].poseAt(1));
        timeline->children_.emplace_back(child);
    }
    clip.setTimeline(timeline);
}

std::vector<FrameLabel> ClipTimeline::labels() const {
    std::vector<FrameLabel> labels;
    for (const Label& label : symbol_->labels)
        labels.push_back({label.name, label.frame});
    // Stable, so labels on the same frame keep the symbol's order.
    std::ranges::stable_sort(labels, {}, &FrameLabel::frame);
    return labels;
}

void ClipTimeline::showFrame(MovieClip& clip, int frame) {
    for (std::size_t index = 0; index < children_.size(); ++index) {
        const Placement& placement = symbol_->children[index];
        const Ref<DisplayObject> child = children_[index].lock();
        // A child that was removed or moved elsewhere is skipped, but its slot stays so that the
        // later indices still match.
        if (!child || child->parent() != &clip)
            continue;
        // A child with a single key is posed only in attach, so code may move it afterwards.
        if (placement.keys.size() > 1)
            applyPose(*child, placement.poseAt(frame));
        // Of 10 frames, a placement from 3 to 10 is hidden at 2 and shown at 3; one from 1 to 10
        // keeps whatever visibility code gave it.
        if (placement.firstFrame > 1 || placement.lastFrame < totalFrames())
            child->setVisible(frame >= placement.firstFrame && frame <= placement.lastFrame);
    }
    if (std::ranges::count(symbol_->stopFrames, frame) > 0)
        clip.stop();
}

} // namespace rt::movie
