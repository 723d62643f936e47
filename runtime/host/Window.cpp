/*
 * Places the window and hands its events and painting to the content, if there is one. Content
 * counts in device pixels and Qt in logical units, so repainting requests are scaled down here and
 * the painter is scaled to match. Input method queries never reach the content: they are answered
 * from the stored text entry hints.
 */
#include "runtime/host/Window.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QScreen>
#include <QtEvents>

namespace rt {

namespace {

constexpr QSize usualSize{1280, 720};
constexpr QSize smallestSize{240, 240};

Qt::InputMethodHints inputMethodHintsFor(const KeyboardHints& hints) {
    Qt::InputMethodHints flags;
    flags.setFlag(Qt::ImhPreferNumbers, hints.type == KeyboardType::Number);
    flags.setFlag(Qt::ImhNoAutoUppercase, hints.autoCapitalize == AutoCapitalize::None);
    flags.setFlag(Qt::ImhNoPredictiveText, !hints.autoCorrect);
    flags.setFlag(Qt::ImhHiddenText, hints.password);
    flags.setFlag(Qt::ImhSensitiveData, hints.password);
    flags.setFlag(Qt::ImhMultiLine, hints.multiline);
    return flags;
}

Qt::EnterKeyType enterKeyFor(ReturnKeyLabel label) {
    switch (label) {
    case ReturnKeyLabel::Done:
        return Qt::EnterKeyDone;
    case ReturnKeyLabel::Go:
        return Qt::EnterKeyGo;
    case ReturnKeyLabel::Next:
        return Qt::EnterKeyNext;
    default:
        return Qt::EnterKeyDefault;
    }
}

} // namespace

Window::Window() {
    setTitle(QGuiApplication::applicationDisplayName());
    setMinimumSize(smallestSize);
    const QRect room = screen()->availableGeometry();
    // A screen with 1024 by 700 free takes a window of that size, and a larger one gets the usual
    // size, centred in the room beside panels.
    QRect place({}, usualSize.boundedTo(room.size()));
    place.moveCenter(room.center());
    setGeometry(place);
}

void Window::repaintPixels(const QRegion& pixels) {
    const double scale = 1 / devicePixelRatio();
    // Rounded outwards, so that no changed pixel is missed: at a ratio of 1.5, pixels 10 to 20
    // become 6.67 to 13.33 and then 6 to 14.
    for (const QRect& area : pixels)
        update(QTransform::fromScale(scale, scale).mapRect(QRectF(area)).toAlignedRect());
}

void Window::setTextEntry(const std::optional<KeyboardHints>& hints) {
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    // Stored before the update, because that makes Qt query the window, and answer() reads the
    // hints from here. The reset drops any half-composed text of the previous entry.
    textEntry_ = hints;
    inputMethod->reset();
    inputMethod->update(Qt::ImQueryAll);
    inputMethod->setVisible(hints.has_value());
}

bool Window::event(QEvent* event) {
    if (event->type() == QEvent::InputMethodQuery) {
        answer(static_cast<QInputMethodQueryEvent&>(*event));
        return true;
    }
    // Without a window manager, nobody else gives the window the keyboard.
    const bool isFirstExposure =
        event->type() == QEvent::Expose && isExposed() && !std::exchange(wasEverExposed_, true);
    if ((isFirstExposure || event->type() == QEvent::MouseButtonPress) && !isActive())
        requestActivate();
    // The content comes first, and an event that it handles does not reach Qt's own window code.
    return (content_ && content_->handle(*event)) || QRasterWindow::event(event);
}

void Window::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    if (content_)
        content_->paint(painter);
}

void Window::answer(QInputMethodQueryEvent& query) const {
    // Without a text entry, input methods are told that they are off, and the hints are left
    // unanswered.
    query.setValue(Qt::ImEnabled, textEntry_.has_value());
    if (textEntry_) {
        query.setValue(Qt::ImHints, inputMethodHintsFor(*textEntry_).toInt());
        query.setValue(Qt::ImEnterKeyType, enterKeyFor(textEntry_->returnKeyLabel));
    }
    query.accept();
}

} // namespace rt
