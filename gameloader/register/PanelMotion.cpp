#include "gameloader/register/PanelMotion.h"

#include "runtime/tween/TweenEngine.h"

namespace gameloader {

using rt::Tween;

namespace {

constexpr rt::Millis hideStepTime = 300;
constexpr rt::Millis showTime = 800;

void replaceMotion(const rt::Ref<rt::DisplayObject>& panel, Tween motion) {
    auto& tweens = panel->service<rt::TweenEngine>();
    tweens.stopTweensOf(panel);
    tweens.start(panel, std::move(motion));
}

void flyOff(const rt::Ref<rt::DisplayObject>& panel) {
    replaceMotion(panel, {.duration = hideStepTime,
                          .to = {{"x", 1000},
                                 {"y", 20},
                                 {"scaleX", 0.3},
                                 {"scaleY", 0.3},
                                 {Tween::BLUR_X, 171},
                                 {Tween::BLUR_Y, 28}},
                          .onComplete = {panel.get(), [panel] { panel->setVisible(false); }}});
}

} // namespace

void doHide(const rt::Ref<rt::DisplayObject>& panel) {
    replaceMotion(panel, {.duration = hideStepTime,
                          .to = {{"alpha", 0.2}, {Tween::BLUR_X, 25}, {Tween::BLUR_Y, 5}},
                          .onComplete = {panel.get(), [panel] { flyOff(panel); }}});
}

void doShow(const rt::Ref<rt::DisplayObject>& panel, QPointF place, rt::Callback<void()> onShown) {
    const auto reveal = [panel, onShown = std::move(onShown)] {
        panel->setVisible(true);
        onShown();
    };
    replaceMotion(panel, {.duration = showTime,
                          .to = {{"x", place.x()},
                                 {"y", place.y()},
                                 {"scaleX", 1},
                                 {"scaleY", 1},
                                 {"alpha", 1},
                                 {Tween::BLUR_X, 0},
                                 {Tween::BLUR_Y, 0}},
                          .onComplete = {panel.get(), reveal}});
}

} // namespace gameloader
