/*
 * Builds a percentage display when it first enters the stage, with or without an animated logo
 * before it, and tears it down through exit or dispose. A resize listener keeps the clips in
 * place. Two timers steer the rest: reveal_ brings the digits in, and end_ holds the exit back
 * while the logo plays. Until the stage is entered there are no clips, so a progress or delay set
 * earlier is ignored.
 */
#include "gameloader/loading/SmallLoading.h"

#include "framework/toplevel/StageReferance.h"
#include "framework/utils/ObjectUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/loading/Clips.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace gameloader {

using framework::ObjectUtils;
using framework::StageReferance;

namespace {

constexpr const char* digits = "PercentageMc";
/// A start that is quicker than this shows the logo alone.
constexpr double logoRevealDelay = 7000;

const auto registration = rt::defineClass<SmallLoading, rt::Sprite>(codeUnit, "loading.SmallLoading")
                              .singleton("Instance")
                              .constant("LOADING_MIX_X", SmallLoading::LOADING_MIX_X)
                              .constant("LOADING_MIX_Y", SmallLoading::LOADING_MIX_Y)
                              .property("progress", nullptr, &SmallLoading::setProgress)
                              .property("showProressDealy", nullptr, &SmallLoading::setShowProressDealy)
                              .method("show", &SmallLoading::show)
                              .method("dispose", &SmallLoading::dispose);

} // namespace

void SmallLoading::show(bool isShowLogo) {
    // Set before addChild, because enteredStage reads it to choose what to build.
    isShowLogo_ = isShowLogo;
    singleton<StageReferance>().stage()->addChild(this);
}

void SmallLoading::enteredStage() {
    // The flag is not reset by dispose, so entering the stage again builds nothing.
    if (std::exchange(isBuilt_, true))
        return;
    percentage_ = makeOwnClip(domain(), "asset.loading.SmallLoadingAsset");
    setProgress(1);
    if (isShowLogo_)
        buildLogo();
    else
        addChild(percentage_);
    layOut();
    stage()->addEventListener(rt::Event::RESIZE, {this, &SmallLoading::layOut});
}

void SmallLoading::buildLogo() {
    logoBackground_ = makeOwnClip(domain(), "asset.loading.LogoBgAsset");
    logo_ = makeOwnClip(domain(), "asset.loading.LogoAsset");
    for (const auto& clip : {logoBackground_, logo_}) {
        ignoreMouse(*clip);
        addChild(clip);
    }
    logo_->gotoAndPlay(1);
    // The percentage is not on display yet: reveal adds it, above the logo, when the 7000 ms are
    // over.
    setShowProressDealy(logoRevealDelay);
}

void SmallLoading::layOut() {
    if (!percentage_)
        return;
    const double width = singleton<StageReferance>().stageWidth();
    const double height = singleton<StageReferance>().stageHeight();
    // Centred, then shifted: on a stage 1000 wide, a clip 200 wide gets x = 400 + 245 = 645.
    percentage_->setPosition((width - percentage_->width()) / 2 + LOADING_MIX_X,
                             (height - percentage_->height()) / 2 + LOADING_MIX_Y);
    if (!logo_)
        return;
    logo_->setPosition(width / 2, height / 2);
    logoBackground_->setWidth(width);
    logoBackground_->setHeight(height);
}

void SmallLoading::setProgress(int percent) {
    if (percentage_)
        percentage_->child(digits)->child<rt::TextField>("txtPercent")->setText(QString::number(percent));
}

void SmallLoading::setShowProressDealy(double milliseconds) {
    if (!percentage_)
        return;
    percentage_->child(digits)->setVisible(false);
    // A new delay replaces the pending one; zero or less leaves the digits hidden.
    reveal_.cancel();
    if (milliseconds > 0)
        reveal_ = after(std::llround(milliseconds), [this] { reveal(); });
}

void SmallLoading::reveal() {
    percentage_->child(digits)->setVisible(true);
    if (isShowLogo_)
        addChild(percentage_);
}

void SmallLoading::exit(ExitCallback callback, rt::Value target) {
    const auto finish = [this, callback = std::move(callback), target = std::move(target)] {
        dispose();
        callback(target);
    };
    // The rest of the logo sets the wait: frame 12 of 60 leaves 48 frames, which at 24 frames per
    // second is 2000 ms. Without a logo the screen ends at once.
    const int framesLeft = isShowLogo_ && logo_ ? logo_->totalFrames() - logo_->currentFrame() : 0;
    if (framesLeft == 0) {
        finish();
        return;
    }
    // A second exit replaces the first, whose callback then does not run.
    end_.cancel();
    end_ = after(std::llround(framesLeft / service<rt::Stage>().frameRate() * 1000), finish);
}

void SmallLoading::dispose() {
    // The timer must stop before the clips are released, as reveal uses percentage_ without a
    // check.
    reveal_.cancel();
    end_.cancel();
    service<rt::Stage>().removeEventListener(rt::Event::RESIZE, {this, &SmallLoading::layOut});
    ObjectUtils::release(logo_);
    ObjectUtils::release(logoBackground_);
    ObjectUtils::release(percentage_);
    removeFromParent();
}

} // namespace gameloader
