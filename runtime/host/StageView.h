#pragma once

#include "runtime/host/Window.h"
#include "runtime/host/WindowInput.h"
#include "runtime/input/NativeTextLayer.h"
#include "runtime/render/Renderer.h"

#include <QObject>

class QScreen;

namespace rt {

/// Shows the stage in the window, and tells the runtime what happens to the window.
class StageView final : private Window::Content {
public:
    StageView(Runtime& runtime, Window& window);
    ~StageView();

private:
    bool handle(QEvent& event) override;
    bool route(QEvent& event);
    void paint(QPainter& painter) override;
    void fitStage();
    void followVisibility();
    void watchScreen(QScreen* screen);
    void followOrientation();
    void present();

    Runtime& runtime_;
    Window& window_;
    WindowInput input_;
    Renderer renderer_;
    std::vector<NativeTextLayer::Look> nativeLooks_;
    /// Unknown until the window first appears, which is no return from the background.
    std::optional<bool> isSeen_;
    /// Ends the screen's notices along with the view.
    QObject noticesEnd_;
    QMetaObject::Connection orientationNotice_;
};

} // namespace rt
