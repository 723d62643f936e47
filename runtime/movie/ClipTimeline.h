#pragma once

#include "runtime/core/Ref.h"
#include "runtime/display/Timeline.h"
#include "runtime/movie/Movie.h"

namespace rt {
class DisplayObject;
}

namespace rt::movie {

/// Plays a clip symbol on one clip. It touches only what the symbol animates, so code may change the rest.
class ClipTimeline final : public Timeline {
public:
    /// The clip holds the symbol's children, in order, and nothing else.
    static void attach(std::shared_ptr<const ClipSymbol> symbol, MovieClip& clip);

    int totalFrames() const override { return symbol_->frameCount; }
    std::vector<FrameLabel> labels() const override;
    void showFrame(MovieClip& clip, int frame) override;

private:
    std::shared_ptr<const ClipSymbol> symbol_;
    std::vector<Weak<DisplayObject>> children_;
};

} // namespace rt::movie
