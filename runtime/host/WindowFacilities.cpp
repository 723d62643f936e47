/*
 * Answers what the runtime asks of a device from one desktop window: resolution, density, pointer
 * shape and keyboard. Qt counts in device-independent pixels while the runtime gets physical ones,
 * so sizes and density are scaled by the window's device pixel ratio.
 */
#include "runtime/host/WindowFacilities.h"

#include "runtime/host/Window.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>

namespace rt {

namespace {

Qt::CursorShape cursorFor(PointerShape shape) {
    switch (shape) {
    case PointerShape::Hand:
        return Qt::PointingHandCursor;
    case PointerShape::TextBeam:
        return Qt::IBeamCursor;
    case PointerShape::Hidden:
        return Qt::BlankCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

ScreenFacts WindowFacilities::facts() const {
    // A density of 96 at a pixel ratio of 1.5 gives 144. One that is infinite or not a number is
    // reported as 0.
    const double dpi = window_.screen()->physicalDotsPerInch() * window_.devicePixelRatio();
    return {.resolution = window_.sizeInPixels(), .dpi = std::isfinite(dpi) ? std::round(dpi) : 0};
}

ScreenAreas WindowFacilities::areas() const {
    const QRectF whole({}, window_.sizeInPixels());
    return {whole, whole};
}

std::optional<Context3DReport> WindowFacilities::probe3D() {
    return Context3DReport{.errorText = "The stage has no 3D layers."};
}

void WindowFacilities::setShape(PointerShape shape) {
    // Mouse applies its shape at every suggestion, so an unchanged cursor is not set again.
    if (window_.cursor().shape() != cursorFor(shape))
        window_.setCursor(cursorFor(shape));
}

bool WindowFacilities::showKeyboard(const KeyboardHints& hints, bool) {
    window_.setTextEntry(hints);
    return true;
}

void WindowFacilities::hideKeyboard() {
    window_.setTextEntry(std::nullopt);
}

QRectF WindowFacilities::keyboardRectangle() const {
    const QRectF area = QGuiApplication::inputMethod()->keyboardRectangle();
    return {area.topLeft() * window_.devicePixelRatio(), area.size() * window_.devicePixelRatio()};
}

} // namespace rt
