/*
 * Drives the two progress bars of a clip that may become available only after its module has
 * loaded. Until then, progress calls do nothing. Once built, the clip is reset to its starting
 * state and handed to the subclass through `onClipBuilt`, and disposal ends the screen for good.
 */
#include "gameloader/loading/BarScreen.h"

#include "framework/loader/LoaderManagerII.h"
#include "framework/ui/ComponentSetting.h"
#include "framework/utils/ObjectUtils.h"
#include "gameloader/CodeUnit.h"
#include "gameloader/loading/Clips.h"
#include "runtime/core/Conversions.h"
#include "runtime/core/DefineClass.h"
#include "runtime/text/TextField.h"

namespace gameloader {

namespace {

constexpr const char* totalLine = "loadPro";
constexpr const char* itemLine = "childLoadPro";

const auto registration = rt::defineClass<BarScreen, rt::Sprite>(codeUnit, "loading.BarScreen")
                              .method("setProgress", &BarScreen::setProgress)
                              .method("setItemLoaderInfo", &BarScreen::setItemLoaderInfo)
                              .method("hide", &BarScreen::hide);

} // namespace

void BarScreen::setProgress(int value) {
    showBar("progressBarMc", value, totalLine, rt::format("Total Progress   {}%", value));
}

// `pro` is a fraction: 0.5 gives 50, which is both the bar's frame and the number in the text.
void BarScreen::setItemLoaderInfo(double pro, const QString& proName) {
    const int percent = rt::toInt(pro * 100);
    showBar("childProgressBarMc", percent, itemLine, proName + rt::format("  Progress  {}%", percent));
}

void BarScreen::showBar(const char* bar, int percent, const char* line, const QString& text) {
    if (!clip_)
        return;
    // The percentage is used directly as a frame number of the bar's `pro` clip.
    clip_->child(bar)->child("pro")->gotoAndStop(percent);
    clip_->child<rt::TextField>(line)->setText(text);
}

void BarScreen::obtainClip(const QString& module, const QString& className) {
    if (buildClip(className))
        return;
    // The class name is captured by value, because the load can finish after `obtainClip` has
    // returned.
    const auto onArrival = [this, className] {
        if (!hasEnded_)
            buildClip(className);
    };
    singleton<framework::LoaderManagerII>().load(
        singleton<framework::ComponentSetting>().getUISourcePath(module),
        framework::LoaderInfo::MODULE_LOADER, framework::LoaderPriority::Priority_8, {this, onArrival});
}

bool BarScreen::buildClip(const QString& className) {
    clip_ = makeModuleClip(domain(), className);
    if (!clip_)
        return false;
    for (const char* name : {totalLine, itemLine}) {
        const auto line = clip_->child<rt::TextField>(name);
        line->setSelectable(false);
        line->setMouseEnabled(false);
        line->setMouseWheelEnabled(false);
    }
    // `clip_` is already set here, as `showBar` would otherwise ignore both calls. The subclass is
    // told last, so it finds a clip that is ready.
    setProgress(1);
    setItemLoaderInfo(0, {});
    onClipBuilt();
    return true;
}

void BarScreen::disposeClip() {
    // Nothing resets this flag, so a screen that has ended cannot build another clip.
    hasEnded_ = true;
    framework::ObjectUtils::disposeViolentMc(std::exchange(clip_, nullptr));
}

} // namespace gameloader
