#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/device/InputDevices.h"

#include <QImage>

namespace rt {

class TextField;

/// A text box of the system. It floats above the stage without being part of the display tree, and while it
/// holds the focus it gets the keys in the stage's place.
///
/// Dispatches Event::CHANGE for the user's edits, KeyboardEvents (a key-down can be cancelled), and the
/// SoftKeyboardEvents for a keyboard shown and hidden. Making one throws an Error where the system has none.
class NativeTextField final : public EventDispatcher {
public:
    explicit NativeTextField(bool multiline = false) : hints_{.multiline = multiline} {}

    bool multiline() const { return hints_.multiline; }
    QString text() const;
    void setText(const QString& text);
    void selectRange(int anchor, int caret);
    /// 0 is no limit.
    void setMaxChars(int count);
    /// As for a TextField; the empty text allows everything.
    void setRestrict(const QString& characters);
    void setDisplayAsPassword(bool hidden);
    void setSoftKeyboardType(KeyboardType type) { hints_.type = type; }
    void setReturnKeyLabel(ReturnKeyLabel label) { hints_.returnKeyLabel = label; }
    void setAutoCorrect(bool on) { hints_.autoCorrect = on; }
    void setAutoCapitalize(AutoCapitalize mode) { hints_.autoCapitalize = mode; }

    /// 0xRRGGBB.
    void setColor(unsigned rgb);
    void setFontFamily(const QString& family);
    /// In the window's pixels: the text does not scale with the stage.
    int fontSize() const;
    void setFontSize(int pixels);
    /// In the stage's coordinates. Throws an Error for a negative size.
    QRectF viewPort() const { return viewPort_; }
    void setViewPort(const QRectF& area);

    /// Shown only while it is both attached and visible; it loses the focus otherwise.
    bool isAttached() const { return isAttached_; }
    void setAttached(bool attached);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Takes the keys and asks for the keyboard. Does nothing while the field is not shown.
    void assignFocus();
    bool hasFocus() const;

    /// The content on a transparent picture of that size.
    QImage drawViewPort(QSize size) const;

private:
    friend class NativeTextLayer;
    class Editor;

    void construct() override;
    bool isShown() const { return isAttached_ && visible_ && !isSilenced(); }
    void showingChanged();
    void showCaret(bool shown);
    TextField& editorSized(QSize size) const;

    /// Does the editing and the drawing, in the window's pixels. It is never on the stage.
    Ref<Editor> editor_;
    KeyboardHints hints_;
    QRectF viewPort_;
    bool isAttached_ = false;
    bool visible_ = true;
    bool showsCaret_ = false;
};

} // namespace rt
