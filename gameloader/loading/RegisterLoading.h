#pragma once

#include "gameloader/loading/PercentScreen.h"
#include "runtime/display/MovieClip.h"

namespace gameloader {

/// The panel that can show, on the top layer, while character creation loads.
class RegisterLoading final : public PercentScreen {
public:
    /// The game's one screen. After `dispose` it is a new one.
    static rt::Ref<RegisterLoading> instance(rt::Domain& game);

    void show();
    /// The screen can be shown again.
    void hide() { removeFromParent(); }
    void setProgress(int percent) override;
    void exit(ExitCallback callback = {}, rt::Value args = {}) override;
    void dispose() override;

private:
    void construct() override;

    rt::Ref<rt::MovieClip> clip_;
};

} // namespace gameloader
