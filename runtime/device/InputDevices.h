#pragma once

#include <QRectF>

namespace rt {

enum class PointerShape { Arrow, Hand, TextBeam, Hidden };

/// The mouse or touch screen. Movies reach it through Mouse and Gestures.
class Pointer {
public:
    virtual ~Pointer() = default;

    virtual void setShape(PointerShape shape) = 0;
    virtual bool supportsGestures() const = 0;
};

enum class KeyboardType { Default, Number };
enum class ReturnKeyLabel { Default, Done, Go, Next };
enum class AutoCapitalize { None, Sentence };

/// What a field asks of the keyboard.
struct KeyboardHints {
    KeyboardType type = KeyboardType::Default;
    ReturnKeyLabel returnKeyLabel = ReturnKeyLabel::Default;
    AutoCapitalize autoCapitalize = AutoCapitalize::None;
    bool autoCorrect = false;
    bool password = false;
    bool multiline = false;
};

/// The system's means of entering text. Movies reach it through SoftKeyboard and NativeTextField.
class TextInput {
public:
    virtual ~TextInput() = default;

    virtual bool offersNativeFields() const = 0;
    /// False when the keyboard did not come up. A physical keyboard always does.
    virtual bool showKeyboard(const KeyboardHints& hints, bool forNativeField) = 0;
    virtual void hideKeyboard() = 0;
    /// What the keyboard covers, in the window's pixels; empty for a hidden or physical one.
    virtual QRectF keyboardRectangle() const = 0;
};

} // namespace rt
