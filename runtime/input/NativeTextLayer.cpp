/*
 * Keeps weak references to the native fields in the order they were added, and works out on demand
 * which are shown and where they lie in the window. Hit testing and painting walk the same
 * filtered list, so the field added last is both painted on top and hit first. An editor is
 * reached through its field's current area, so its size follows the stage's scale.
 */
#include "runtime/input/NativeTextLayer.h"

#include "runtime/display/Stage.h"
#include "runtime/input/SoftKeyboard.h"

#include <QPainter>

namespace rt {

void NativeTextLayer::add(NativeTextField& field) {
    std::erase_if(fields_, [](const auto& known) { return !known; });
    fields_.emplace_back(&field);
}

Ref<NativeTextField> NativeTextLayer::focus() const {
    // A field hidden or detached since it took the focus counts as unfocused, though focus_ still
    // refers to it.
    return focus_ && focus_->isShown() ? focus_.lock() : nullptr;
}

void NativeTextLayer::setFocus(const Ref<NativeTextField>& field) {
    // The new focus is stored before the keyboard is lowered, because that dispatches an event
    // whose listeners may ask for the focus.
    const Ref<NativeTextField> former = std::exchange(focus_, field).lock();
    if (former && former != field) {
        former->showCaret(false);
        service<SoftKeyboard>().lowerFor(*former);
    }
    if (field) {
        editorOf(*field);
        field->showCaret(true);
        service<SoftKeyboard>().raiseForNative(*field, field->hints_);
    }
}

TextField& NativeTextLayer::editorOf(const NativeTextField& field) const {
    return field.editorSized(areaOf(field).size());
}

Ref<NativeTextField> NativeTextLayer::fieldAt(QPointF point) const {
    Ref<NativeTextField> topmost;
    for (const auto& field : shownFields()) {
        if (QRectF(areaOf(*field)).contains(point))
            topmost = field;
    }
    return topmost;
}

void NativeTextLayer::pointAt(const NativeTextField& field, QPointF point,
                              TextEditor::Selection selection) const {
    TextField& editor = editorOf(field);
    // With the area at (100, 50) and the editor at its origin, the window's (110, 60) becomes (10,
    // 10).
    TextEditor(editor).pointAt(point - areaOf(field).topLeft() - editor.position(), selection);
}

std::vector<NativeTextLayer::Look> NativeTextLayer::looks() const {
    std::vector<Look> looks;
    for (const auto& field : shownFields())
        looks.push_back({areaOf(*field), editorOf(*field).revisions().content});
    return looks;
}

void NativeTextLayer::paint(QPainter& painter) const {
    for (const auto& field : shownFields()) {
        const QRect area = areaOf(*field);
        painter.drawImage(area.topLeft(), field->drawViewPort(area.size()));
    }
}

std::vector<Ref<NativeTextField>> NativeTextLayer::shownFields() const {
    std::vector<Ref<NativeTextField>> shown;
    for (const auto& field : fields_) {
        if (field && field->isShown())
            shown.push_back(field.lock());
    }
    return shown;
}

QRect NativeTextLayer::areaOf(const NativeTextField& field) const {
    return service<Stage>().stageToWindow().mapRect(field.viewPort()).toRect();
}

} // namespace rt
