#pragma once

#include "gameloader/loading/PercentScreen.h"
#include "runtime/display/MovieClip.h"

namespace gameloader {

/// The percentage that shows after the login, optionally behind the logo: `singleton<SmallLoading>()`. It is
/// built once, so after its end it shows nothing.
class SmallLoading final : public PercentScreen {
public:
    /// How far the percentage stands from the middle of the stage.
    static constexpr int LOADING_MIX_X = 245;
    static constexpr int LOADING_MIX_Y = 105;

    void show(bool isShowLogo = false);
    void setProgress(int percent) override;
    /// Hides the percentage; after a positive delay it shows again.
    void setShowProressDealy(double milliseconds);
    /// Lets the logo play to its end first.
    void exit(ExitCallback callback = {}, rt::Value target = {}) override;
    void dispose() override;

private:
    void enteredStage() override;
    void buildLogo();
    void layOut();
    void reveal();

    rt::Ref<rt::MovieClip> percentage_;
    rt::Ref<rt::MovieClip> logo_;
    rt::Ref<rt::MovieClip> logoBackground_;
    bool isShowLogo_ = false;
    bool isBuilt_ = false;
    rt::Task reveal_;
    rt::Task end_;
};

} // namespace gameloader
