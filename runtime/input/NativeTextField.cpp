/*
 * Offers a text field outside the stage by wrapping an ordinary TextField as its editor. Setters
 * hand their values to that editor, while the focus is kept by the NativeTextLayer. drawViewPort()
 * fits the editor to the wanted size and paints it into an image.
 */
#include "runtime/input/NativeTextField.h"

#include "runtime/device/Device.h"
#include "runtime/input/NativeTextLayer.h"
#include "runtime/render/Canvas.h"

namespace rt {

/// A text field that is told of the focus by its owner, since the stage does not know it.
class NativeTextField::Editor final : public TextField {
public:
    using TextField::focusChanged;

    // Both calls are needed: one is for text still to come, the other for the text already there.
    void restyle(const TextStyle& style) {
        setDefaultTextFormat(style);
        setTextFormat(style);
    }
};

void NativeTextField::construct() {
    if (!deviceOf(*this).textInput().offersNativeFields())
        throw Error("The system has no native text field.");
    editor_ = make<Editor>();
    editor_->setType(TextFieldType::Input);
    editor_->setMultiline(multiline());
    editor_->setWordWrap(multiline());
    // Passes the editor's change on as the field's own, since listeners are added to the field and
    // not to the editor.
    editor_->addEventListener(Event::CHANGE, {this, [this] { dispatch(Event::CHANGE); }});
    service<NativeTextLayer>().add(*this);
}

QString NativeTextField::text() const {
    return editor_->text();
}

void NativeTextField::setText(const QString& text) {
    editor_->setText(text);
    // Equal ends select nothing and put the caret after the last character.
    selectRange(editor_->length(), editor_->length());
}

void NativeTextField::selectRange(int anchor, int caret) {
    editor_->setSelection(anchor, caret);
}

void NativeTextField::setMaxChars(int count) {
    editor_->setMaxChars(count);
}

void NativeTextField::setRestrict(const QString& characters) {
    editor_->setRestrict(characters);
}

void NativeTextField::setDisplayAsPassword(bool hidden) {
    hints_.password = hidden;
    editor_->setDisplayAsPassword(hidden);
}

void NativeTextField::setColor(unsigned rgb) {
    editor_->setTextColor(rgb);
}

void NativeTextField::setFontFamily(const QString& family) {
    editor_->restyle({.font = family});
}

int NativeTextField::fontSize() const {
    // 0 stands for a default format without a size.
    return toInt(editor_->defaultTextFormat().size.value_or(0));
}

void NativeTextField::setFontSize(int pixels) {
    editor_->restyle({.size = pixels});
}

void NativeTextField::setViewPort(const QRectF& area) {
    // Negated as a whole so that NaN is refused too, as it fails every comparison. Zero is
    // allowed.
    if (!(area.width() >= 0 && area.height() >= 0))
        throw Error("RangeError", errors::outOfRange, "A view port cannot have a negative size.");
    viewPort_ = area;
}

void NativeTextField::setAttached(bool attached) {
    isAttached_ = attached;
    showingChanged();
}

void NativeTextField::setVisible(bool visible) {
    visible_ = visible;
    showingChanged();
}

void NativeTextField::assignFocus() {
    // A request made while the field is not shown is dropped, not remembered.
    if (isShown())
        service<NativeTextLayer>().setFocus(this);
}

bool NativeTextField::hasFocus() const {
    return service<NativeTextLayer>().focus() == this;
}

QImage NativeTextField::drawViewPort(QSize size) const {
    // At least one pixel each way, since a painter cannot work on a null image.
    QImage picture(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const TextField& editor = editorSized(picture.size());
    QPainter painter(&picture);
    // The content is painted from the editor's own origin, so the painter first moves to where
    // editorSized() put it.
    painter.translate(editor.position());
    Canvas canvas(painter, StageQuality::High, Canvas::Purpose::Picture);
    editor.paintContent(canvas);
    return picture;
}

void NativeTextField::showingChanged() {
    // Only the field that shows the caret gives up the focus; hiding another must not take it
    // away.
    if (!isShown() && showsCaret_)
        service<NativeTextLayer>().setFocus(nullptr);
}

void NativeTextField::showCaret(bool shown) {
    // The editor hears of real changes only, so a repeated call does nothing.
    if (std::exchange(showsCaret_, shown) != shown)
        editor_->focusChanged(shown);
}

TextField& NativeTextField::editorSized(QSize size) const {
    // A single line stands in the middle of the box.
    const double lineBox = editor_->getLineMetrics(0).height + 2 * TextField::gutter;
    // A line box of 24 in a height of 40 starts at 8 and leaves the editor 32. A box taller than
    // the area starts at 0.
    const int top = multiline() ? 0 : std::max(0, toInt((size.height() - lineBox) / 2));
    editor_->setY(top);
    // Sizes that agree after rounding are left alone, so drawing again at the same size does not
    // resize the editor.
    if (roundToInt(editor_->width()) != size.width())
        editor_->setWidth(size.width());
    if (roundToInt(editor_->height()) != size.height() - top)
        editor_->setHeight(size.height() - top);
    return *editor_;
}

} // namespace rt
