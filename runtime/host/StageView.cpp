/*
 * Joins the window to the runtime in both directions. Window events come in through handle(),
 * which adjusts the stage's size, tells the application about being seen or closed, and leaves the
 * rest to the input. Finished frames go out through present(), which renders, works out the
 * changed pixels and asks the window to repaint them; Qt then calls for paint(), which draws the
 * image rendered before.
 */
#include "runtime/host/StageView.h"

#include "runtime/core/Runtime.h"
#include "runtime/device/Application.h"
#include "runtime/display/FrameClock.h"
#include "runtime/display/Stage.h"

#include <QPainter>
#include <QScreen>

namespace rt {

namespace {

/// How far the screen is turned from the way that it is meant to be held.
StageOrientation orientationOf(const QScreen& screen) {
    switch (screen.angleBetween(screen.nativeOrientation(), screen.orientation())) {
    case 90:
        return StageOrientation::RotatedRight;
    case 180:
        return StageOrientation::UpsideDown;
    case 270:
        return StageOrientation::RotatedLeft;
    default:
        return StageOrientation::Default;
    }
}

} // namespace

StageView::StageView(Runtime& runtime, Window& window)
    : runtime_(runtime), window_(window), input_(runtime, window), renderer_(runtime.service<Stage>()) {
    fitStage();
    watchScreen(window_.screen());
    QObject::connect(&window_, &QWindow::screenChanged, &noticesEnd_,
                     [this](QScreen* screen) { watchScreen(screen); });
    window_.setContent(this);
    runtime_.service<FrameClock>().setAfterFrame([this] { present(); });
}

// Both the frame clock and the window outlive the view and would otherwise keep pointing at it.
StageView::~StageView() {
    runtime_.service<FrameClock>().setAfterFrame({});
    window_.setContent(nullptr);
}

bool StageView::handle(QEvent& event) {
    bool isHandled = false;
    // No exception may travel through Qt.
    runtime_.systemDomain().guard([&] { isHandled = route(event); });
    return isHandled;
}

// False lets the window pass the event on to Qt's own handling, which resizing, exposing and
// closing still need.
bool StageView::route(QEvent& event) {
    switch (event.type()) {
    case QEvent::Resize:
        fitStage();
        present();
        return false;
    case QEvent::Expose:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        followVisibility();
        return false;
    case QEvent::Close:
        runtime_.service<Application>().dismiss();
        return false;
    default:
        return input_.handle(event);
    }
}

void StageView::paint(QPainter& painter) {
    // The window has already scaled the painter to device pixels, so the image is drawn one to
    // one. Native text goes on top of it.
    painter.drawImage(QPoint(), renderer_.image());
    runtime_.systemDomain().guard([&] { runtime_.service<NativeTextLayer>().paint(painter); });
}

void StageView::fitStage() {
    Stage& stage = runtime_.service<Stage>();
    stage.setFullScreenSize(window_.sizeInPixels());
    stage.setWindowSize(window_.sizeInPixels());
}

void StageView::followVisibility() {
    Application& application = runtime_.service<Application>();
    const bool isSeen =
        window_.isExposed() && window_.isVisible() && window_.windowState() != Qt::WindowMinimized;
    // An unknown state counts as unseen, so events before the first appearance change nothing. An
    // exiting application is no longer told of changes.
    if (application.isExiting() || isSeen == isSeen_.value_or(false))
        return;
    // The first appearance turns no value into true and must not call activate(). Only a later
    // return does.
    const bool isFirst = !std::exchange(isSeen_, isSeen).has_value();
    if (!isSeen)
        application.deactivate();
    else if (!isFirst)
        application.activate();
    present();
}

void StageView::watchScreen(QScreen* screen) {
    // Notices from the previous screen must stop, or they would go on after a move to another one.
    // The screen can be null, and then there is nothing to connect.
    QObject::disconnect(orientationNotice_);
    if (screen)
        orientationNotice_ = QObject::connect(screen, &QScreen::orientationChanged, &noticesEnd_,
                                              [this] { followOrientation(); });
    // The new screen may already be turned, and no notice would tell of that.
    followOrientation();
}

void StageView::followOrientation() {
    if (const QScreen* screen = window_.screen())
        runtime_.systemDomain().guard(
            [&] { runtime_.service<Stage>().setOrientation(orientationOf(*screen)); });
}

void StageView::present() {
    // Nothing is rendered while the window is unseen. followVisibility() calls again when it
    // appears.
    if (!isSeen_.value_or(false))
        return;
    QRegion changed = renderer_.render();
    // Native text is not part of the rendered image, so its changes are found by comparing looks.
    // Old areas are repainted to erase text that moved or went, new ones to draw it.
    if (auto looks = runtime_.service<NativeTextLayer>().looks(); looks != nativeLooks_) {
        for (const auto& look : std::exchange(nativeLooks_, std::move(looks)))
            changed += look.area;
        for (const auto& look : nativeLooks_)
            changed += look.area;
    }
    window_.repaintPixels(changed);
}

} // namespace rt
