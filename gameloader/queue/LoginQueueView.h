#pragma once

#include "gameloader/utils/CopyBitmapDataUtils.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace gameloader {

/// The panel that shows a player's place in the login queue. It puts itself in the middle of the stage.
class LoginQueueView final : public rt::Sprite {
public:
    explicit LoginQueueView(rt::Stage& stage) : stage_(&stage) {}

    /// `time` is in minutes, or `LoginQueue::calculating`; `count` is the position.
    void update(int time, int count, int total);
    void dispose();

private:
    void construct() override;
    void centre();

    rt::Weak<rt::Stage> stage_;
    rt::Ref<CopyBitmapDataUtils> digitTool_;
    rt::Ref<rt::BitmapData> strip_;
    rt::Ref<rt::MovieClip> panel_;
};

} // namespace gameloader
