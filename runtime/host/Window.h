#pragma once

#include "runtime/device/InputDevices.h"

#include <QRasterWindow>

#include <functional>

class QInputMethodQueryEvent;

namespace rt {

/// The desktop window that stands for the phone's screen. It exists before the runtime does, so it knows
/// nothing of the stage: a StageView takes its events and paints it.
class Window final : public QRasterWindow {
public:
    class Content {
    public:
        /// False leaves the event to the window.
        virtual bool handle(QEvent& event) = 0;
        /// The painter counts in physical pixels.
        virtual void paint(QPainter& painter) = 0;

    protected:
        ~Content() = default;
    };

    Window();

    void setContent(Content* content) { content_ = content; }
    QSize sizeInPixels() const { return size() * devicePixelRatio(); }
    void repaintPixels(const QRegion& pixels);
    /// Turns the system's input method on for a field with those wishes, or off.
    void setTextEntry(const std::optional<KeyboardHints>& hints);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void answer(QInputMethodQueryEvent& query) const;

    Content* content_ = nullptr;
    std::optional<KeyboardHints> textEntry_;
    bool wasEverExposed_ = false;
};

} // namespace rt
