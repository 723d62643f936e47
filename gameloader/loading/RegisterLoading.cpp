/*
 * Shows loading progress as the frames of one movie clip, on the stage's top layer. The clip is
 * made in construct, so progress can be set before show. Taking the screen off with hide keeps the
 * clip and the current instance, while exit and dispose end both, after which instance yields a
 * new screen.
 */
#include "gameloader/loading/RegisterLoading.h"

#include "framework/ui/LayerManager.h"
#include "framework/utils/ObjectUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/loading/Clips.h"
#include "gameloader/loading/CurrentScreen.h"
#include "runtime/core/DefineClass.h"

namespace gameloader {

using framework::LayerManager;
using framework::ObjectUtils;

namespace {

constexpr const char* skinLabel = "kodvai";

const auto registration = rt::defineClass<RegisterLoading, rt::Sprite>(codeUnit, "loading.RegisterLoading")
                              .staticProperty("instance", &RegisterLoading::instance)
                              .property("progress", nullptr, &RegisterLoading::setProgress)
                              .method("show", &RegisterLoading::show)
                              .method("hide", &RegisterLoading::hide)
                              .method("dispose", &RegisterLoading::dispose);

} // namespace

rt::Ref<RegisterLoading> RegisterLoading::instance(rt::Domain& game) {
    return game.singleton<CurrentScreen<RegisterLoading>>().obtain();
}

void RegisterLoading::construct() {
    PercentScreen::construct();
    clip_ = makeOwnClip(domain(), "asset.smallloading.RegisterLoadingMc");
    ignoreMouse(*clip_);
    for (const char* background : {"bg1", "bg2"})
        clip_->child(background)->gotoAndStop(skinLabel);
    // The percentage doubles as the frame number, and frames count from 1, so the clip starts at 1
    // and not at 0.
    setProgress(1);
    addChild(clip_);
}

void RegisterLoading::show() {
    singleton<LayerManager>().addToLayer(
        this, LayerManager::STAGE_TOP_LAYER,
        {.center = true, .isAutoCenter = true, .blockBackgound = LayerManager::ALPHA_BLOCKGOUND});
}

void RegisterLoading::setProgress(int percent) {
    if (clip_)
        clip_->gotoAndStop(percent);
}

void RegisterLoading::exit(ExitCallback callback, rt::Value args) {
    // The screen is gone before the callback runs, so a callback that asks for instance gets a new
    // one.
    dispose();
    callback(args);
}

void RegisterLoading::dispose() {
    const rt::Ref keepAlive = this;
    // With clip_ cleared first, a later setProgress does nothing.
    ObjectUtils::disposeViolentMc(std::exchange(clip_, nullptr));
    ObjectUtils::disposeAllChildren(this);
    removeFromParent();
    singleton<CurrentScreen<RegisterLoading>>().drop(*this);
}

} // namespace gameloader
