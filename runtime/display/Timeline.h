#pragma once

#include <QString>

#include <vector>

namespace rt {

class MovieClip;

struct FrameLabel {
    QString name;
    int frame;
};

/// The frames of one clip, counted from 1.
class Timeline {
public:
    virtual ~Timeline() = default;

    virtual int totalFrames() const = 0;
    /// In order of their frames.
    virtual std::vector<FrameLabel> labels() const { return {}; }
    /// Adds, removes and places the clip's children as that frame has them, whichever frame was shown before.
    virtual void showFrame(MovieClip& clip, int frame) = 0;
};

} // namespace rt
