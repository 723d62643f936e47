/*
 * Follows the stage's size and announces changes through its own resize event. After `setup`, a
 * stage resize copies the size at once, and again on the first exit frame at which the stage has a
 * width. The setters only store a value and raise `hasChanged_`, and `commit` turns that flag into
 * one event, so a host can set both sides and announce them together. The game's size and scale
 * are worked out from the stored size on each call.
 */
#include "framework/toplevel/StageReferance.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace framework {

namespace {

constexpr QSize leastSize{800, 480};
constexpr QSizeF designSize{1000, 600};
/// Just ahead of a host that overwrites the size.
constexpr int resizePriority = 100;

/// The functions that listen by name, each with the listener that stands for it.
class ListeningFunctions final : public rt::Object {
public:
    // The map's key holds a bare pointer, so the listener's own reference is what keeps the
    // function alive. Adding the same type, function and phase again reuses the first listener,
    // which is the one `remove` must hand back.
    void add(const QString& type, rt::Function& function, bool useCapture, int priority) {
        const auto call = [kept = rt::Ref(&function)](rt::Event& event) { kept->invoke({&event}); };
        const auto entry = listeners_.try_emplace({type, &function, useCapture}, this, call).first;
        singleton<StageReferance>().addEventListener(type, entry->second, {useCapture, priority});
    }

    void remove(const QString& type, rt::Function& function, bool useCapture) {
        // A function that was not added has no entry, and nothing happens.
        if (const auto entry = listeners_.extract({type, &function, useCapture}))
            singleton<StageReferance>().removeEventListener(type, entry.mapped(), {useCapture});
    }

private:
    using Registration = std::tuple<QString, const rt::Function*, bool>;

    void sever() override { listeners_.clear(); }

    std::map<Registration, rt::Listener> listeners_;
};

const auto registration =
    rt::defineClass<StageReferance, rt::EventDispatcher>(codeUnit, "com.fennick.toplevel.StageReferance")
        .staticField("keyBoardEnable", &StageReferance::keyBoardEnable)
        .staticProperty("stage", &StageReferance::stage)
        .staticProperty("stageWidth", &StageReferance::stageWidth, &StageReferance::setStageWidth)
        .staticProperty("stageHeight", &StageReferance::stageHeight, &StageReferance::setStageHeight)
        .staticProperty("gameStageWidth", &StageReferance::gameStageWidth)
        .staticProperty("gameStageHeight", &StageReferance::gameStageHeight)
        .staticProperty("gameScaleX", &StageReferance::gameScaleX)
        .staticProperty("gameScaleY", &StageReferance::gameScaleY)
        .staticMethod("setup", &StageReferance::setup)
        .staticMethod("commit", &StageReferance::commit)
        .staticMethod("addEventListener", &ListeningFunctions::add)
        .staticMethod("removeEventListener", &ListeningFunctions::remove);

} // namespace

void StageReferance::setup(const rt::Ref<rt::Stage>& stage) {
    if (stage_)
        return;
    stage_ = stage;
    stage_->addEventListener(rt::Event::RESIZE, {this, &StageReferance::onStageResize},
                             {.priority = resizePriority});
    stage_->setStageFocusRect(false);
    // The stage already has a size at this point, so it is taken over without waiting for a
    // resize.
    onStageResize();
}

void StageReferance::setStageWidth(int width) {
    // `exchange` answers the old width to compare with. The flag is only ever raised here, so a
    // change of height stays noted, and going from 1000 to 1200 and back still counts as a change.
    hasChanged_ |= std::exchange(width_, width) != width;
}

void StageReferance::setStageHeight(int height) {
    hasChanged_ |= std::exchange(height_, height) != height;
}

void StageReferance::commit() {
    if (!hasChanged_)
        return;
    dispatch(rt::Event::RESIZE);
    hasChanged_ = false;
}

int StageReferance::gameStageWidth() const {
    return std::max(width_, leastSize.width());
}

int StageReferance::gameStageHeight() const {
    return std::max(height_, leastSize.height());
}

// A width of 600 is raised to 800 and gives 0.8, the least possible value; 1200 would give 1.2 and
// is held at 1.
double StageReferance::gameScaleX() const {
    return std::min(gameStageWidth() / designSize.width(), 1.0);
}

double StageReferance::gameScaleY() const {
    return std::min(gameStageHeight() / designSize.height(), 1.0);
}

void StageReferance::onStageResize() {
    copyStageSize();
    stage_->addEventListener(rt::Event::EXIT_FRAME, {this, &StageReferance::onExitFrame});
}

void StageReferance::onExitFrame() {
    // The listener stays, and the next frame tries again.
    if (stage_->stageWidth() == 0)
        return;
    stage_->removeEventListener(rt::Event::EXIT_FRAME, {this, &StageReferance::onExitFrame});
    copyStageSize();
    // Sent even when the copy found no change, and a second time when it did, so listeners must
    // cope with repeated events for the same size.
    dispatch(rt::Event::RESIZE);
}

void StageReferance::copyStageSize() {
    setStageWidth(stage_->stageWidth());
    setStageHeight(stage_->stageHeight());
    commit();
}

} // namespace framework
