#pragma once

#include "runtime/text/TextField.h"

namespace rt {

/// What the user does to a text field: `TextEditor(field).type("a")`. Each operation does nothing where the
/// field does not allow it, and each edit ends in a bubbling "change" event.
class TextEditor {
public:
    enum class Key { Backspace, Delete, Enter, Left, Right, Up, Down, Home, End };
    /// Whether a move of the caret takes the anchor along, or selects what it passes.
    enum class Selection { Collapse, Extend };

    explicit TextEditor(TextField& field) : field_(&field) {}

    /// Typed or pasted text. After a "textInput" event, what fits of it replaces the selection.
    void type(const QString& text);
    void press(Key key, Selection selection = Selection::Collapse);
    void selectAll();
    /// These two answer the text for the clipboard. It is empty for a password, which is never cut.
    QString copy() const;
    QString cut();

    /// A press of the mouse or, extending, a drag; in the field's coordinates.
    void pointAt(QPointF point, Selection selection = Selection::Collapse);
    /// Positive lines scroll towards the top.
    void turnWheel(int lines);

private:
    bool hasCaret() const { return field_->isInput() || field_->selectable(); }
    bool hasSelection() const { return field_->anchorIndex() != field_->caretIndex(); }
    QString admitted(QString text) const;
    int destinationOf(Key key) const;
    void moveCaret(int index, Selection selection);
    void eraseTowards(Key direction);
    void replace(int begin, int end, const QString& text);

    Ref<TextField> field_;
};

} // namespace rt
