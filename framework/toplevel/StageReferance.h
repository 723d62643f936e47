#pragma once

#include "runtime/core/EventDispatcher.h"

namespace rt {
class Stage;
}

namespace framework {

/// Keeps the stage, and the logical size that the game lays itself out for. That size follows the stage's
/// unless a host overwrites it, and its changes are announced by this object's own "resize" event.
class StageReferance final : public rt::EventDispatcher {
public:
    /// While false, windows ignore Enter and Esc.
    bool keyBoardEnable = true;

    /// Only the first call counts.
    void setup(const rt::Ref<rt::Stage>& stage);
    /// Empty until `setup`.
    const rt::Ref<rt::Stage>& stage() const { return stage_; }

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void setStageWidth(int width);
    void setStageHeight(int height);
    /// Dispatches "resize" when a setter has changed the size since the last commit.
    void commit();

    /// The logical size, raised to the least that the game needs.
    int gameStageWidth() const;
    int gameStageHeight() const;
    /// The game's size over its design size, at most 1.
    double gameScaleX() const;
    double gameScaleY() const;

private:
    void onStageResize();
    void onExitFrame();
    void copyStageSize();

    rt::Ref<rt::Stage> stage_;
    int width_ = 0;
    int height_ = 0;
    bool hasChanged_ = false;
};

} // namespace framework
