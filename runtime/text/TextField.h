#pragma once

#include "runtime/display/InteractiveObject.h"
#include "runtime/text/RichText.h"

class QPainter;

namespace rt {

class TextLayout;

enum class TextFieldType { Dynamic, Input };
/// Which part of the box stays in place when it is fitted to the text.
enum class TextAutoSize { None, Left, Center, Right };

template <>
struct EnumNames<TextFieldType> {
    static constexpr std::array names{"dynamic", "input"};
};

template <>
struct EnumNames<TextAutoSize> {
    static constexpr std::array names{"none", "left", "center", "right"};
};

/// A box of formatted text, at first 100 by 100. Lines end at "\n", "\r" or both. Nothing here dispatches an
/// event: what the user does to a field goes through TextEditor.
class TextField : public InteractiveObject {
public:
    /// The room between the box and its text, on every side.
    static constexpr double gutter = 2;

    struct LineMetrics {
        double x = 0;
        double width = 0;
        /// Ascent, descent and leading together.
        double height = 0;
        double ascent = 0;
        double descent = 0;
        double leading = 0;
    };

    TextField();
    ~TextField() override;

    // Content. New text takes the default format. `maxChars` and `restrict` bind only the user.
    const QString& text() const { return content_.text(); }
    virtual void setText(const QString& text);
    int length() const { return content_.length(); }
    /// The markup as it was set or, once the text has changed in another way, the escaped text.
    QString htmlText() const;
    /// See Markup.h. Neither this nor the next two call `setText`.
    void setHtmlText(const QString& markup);
    void appendText(const QString& text) { replaceText(length(), length(), text); }
    void replaceText(int begin, int end, const QString& text);

    // Formats. A TextFormat passes as `*format`.
    const TextStyle& defaultTextFormat() const { return defaultFormat_; }
    /// For text that is set or typed later. What the format leaves unset stays as it was.
    void setDefaultTextFormat(const TextStyle& format);
    /// Without indices these two mean the whole text, and with `begin` alone that character.
    TextStyle getTextFormat(int begin = -1, int end = -1) const;
    void setTextFormat(const TextStyle& format, int begin = -1, int end = -1);
    unsigned textColor() const { return *defaultFormat_.color; }
    /// Of the present text and of the default format.
    void setTextColor(unsigned rgb);
    /// Only a mark: every font is the device's.
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool embedded) { embedFonts_ = embedded; }

    // The box. Setting its size leaves the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;
    TextAutoSize autoSize() const { return autoSize_; }
    /// A field that wraps is fitted in height only.
    void setAutoSize(TextAutoSize autoSize);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    bool background() const { return background_; }
    void setBackground(bool shown) { setLook(background_, shown); }
    unsigned backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(unsigned rgb) { setLook(backgroundColor_, rgb); }
    bool border() const { return border_; }
    void setBorder(bool shown) { setLook(border_, shown); }
    unsigned borderColor() const { return borderColor_; }
    void setBorderColor(unsigned rgb) { setLook(borderColor_, rgb); }

    // Metrics, in the field's coordinates. Lines count from 0, and -1 stands for none.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// Throws an Error for a line that does not exist.
    LineMetrics getLineMetrics(int index) const;
    int getLineIndexOfChar(int index) const;
    int getCharIndexAtPoint(double x, double y) const;
    /// Where the character stands in the unscrolled text. A line break has no box.
    std::optional<QRectF> getCharBoundaries(int index) const;

    // Scrolling. `scrollV` is the first line shown, counted from 1; `scrollH` is a length.
    int scrollV() const { return scrollV_; }
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;
    double scrollH() const { return scrollH_; }
    void setScrollH(double offset);
    double maxScrollH() const;
    bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
    void setMouseWheelEnabled(bool enabled) { mouseWheelEnabled_ = enabled; }

    // What the user may do.
    TextFieldType type() const { return type_; }
    virtual void setType(TextFieldType type);
    bool isInput() const { return type_ == TextFieldType::Input; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    /// Whether line breaks can be typed.
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    /// 0 for no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int limit) { maxChars_ = limit; }
    /// See Restriction. Empty for none.
    const QString& restrict() const { return restrict_; }
    void setRestrict(const QString& pattern) { restrict_ = pattern; }
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool isMasked);
    bool needsSoftKeyboard() const { return needsSoftKeyboard_; }
    void setNeedsSoftKeyboard(bool needed) { needsSoftKeyboard_ = needed; }

    // The selection runs between the anchor and the caret. It shows while the field has the focus.
    int caretIndex() const { return caret_; }
    int anchorIndex() const { return anchor_; }
    int selectionBeginIndex() const { return std::min(anchor_, caret_); }
    int selectionEndIndex() const { return std::max(anchor_, caret_); }
    /// A field with the focus scrolls to its caret.
    void setSelection(int anchor, int caret);
    /// The caret as it is shown, in the field's coordinates.
    QRectF caretBounds() const;

    QRectF contentBounds() const override;
    void paintContent(Canvas& canvas) const override;

protected:
    void focusChanged(bool hasFocus) override;

private:
    friend class TextEditor;

    template <class T>
    void setLook(T& member, T value) {
        if (std::exchange(member, value) != value)
            invalidate();
    }

    void setContent(RichText content);
    std::pair<int, int> formatRange(int begin, int end) const;
    /// Anything that the layout depends on has changed.
    void reflow();
    const TextLayout& layout() const;
    QSizeF boxSize() const;
    /// The box without its gutters.
    QSizeF viewSize() const;
    /// Where the layout's origin lies in the field, as it is scrolled.
    QPointF layoutOffset() const;
    void revealCaret();
    void restartBlinking();
    void paintLines(QPainter& painter) const;

    RichText content_;
    std::optional<QString> markup_;
    TextStyle defaultFormat_ = TextStyle::initial();
    std::unique_ptr<TextLayout> layout_;
    mutable bool layoutIsStale_ = true;

    QSizeF size_{100, 100};
    /// The width of the box when `x` was last right for it.
    double placedWidth_ = size_.width();
    TextAutoSize autoSize_ = TextAutoSize::None;
    int scrollV_ = 1;
    double scrollH_ = 0;
    unsigned backgroundColor_ = 0xFFFFFF;
    unsigned borderColor_ = 0x000000;
    bool background_ = false;
    bool border_ = false;
    bool wordWrap_ = false;
    bool embedFonts_ = false;

    TextFieldType type_ = TextFieldType::Dynamic;
    QString restrict_;
    int maxChars_ = 0;
    bool selectable_ = true;
    bool multiline_ = false;
    bool displayAsPassword_ = false;
    bool mouseWheelEnabled_ = true;
    bool needsSoftKeyboard_ = false;

    int anchor_ = 0;
    int caret_ = 0;
    bool hasFocus_ = false;
    bool caretShown_ = false;
    Task blinking_;
};

} // namespace rt
