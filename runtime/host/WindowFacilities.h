/*
 * Adapts one Window to three device interfaces by forwarding to it, with no state of its own
 * besides the reference.
 */
#pragma once

#include "runtime/device/InputDevices.h"
#include "runtime/device/Screen.h"

namespace rt {

class Window;

/// The window as the phone's screen, touch panel and keyboard.
class WindowFacilities final : public Screen, public Pointer, public TextInput {
public:
    explicit WindowFacilities(Window& window) : window_(window) {}

    ScreenFacts facts() const override;
    ScreenAreas areas() const override;
    std::optional<Context3DReport> probe3D() override;

    void setShape(PointerShape shape) override;
    bool supportsGestures() const override { return true; }

    // NativeTextField::construct() throws where this is false.
    bool offersNativeFields() const override { return true; }
    bool showKeyboard(const KeyboardHints& hints, bool forNativeField) override;
    void hideKeyboard() override;
    QRectF keyboardRectangle() const override;

private:
    // Not owned: the window must outlive this object, whose calls go straight to it.
    Window& window_;
};

} // namespace rt
