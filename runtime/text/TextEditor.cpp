/*
 * Carries out typing, keys, clipboard and mouse on a text field, and keeps no state besides the
 * field. Typing and erasing both end in replace, which changes the text, places the caret and then
 * tells the listeners. Keys and pointer move the caret through moveCaret, which leaves a field
 * alone that is neither input nor selectable.
 */
#include "runtime/text/TextEditor.h"

#include "runtime/text/Restriction.h"
#include "runtime/text/TextEvent.h"
#include "runtime/text/TextLayout.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace rt {

namespace {

/// One character further as a reader counts them, so that no accent or surrogate is left behind.
int neighbourOf(int index, const QString& text, bool forwards) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(index);
    const auto found = static_cast<int>(forwards ? finder.toNextBoundary() : finder.toPreviousBoundary());
    // At either end of the text the finder answers -1. The unchanged index then tells eraseTowards
    // that there is nothing to erase.
    return found < 0 ? index : found;
}

} // namespace

void TextEditor::type(const QString& text) {
    // The event carries the text as it came, before any filtering. Limits and selection are read
    // after it, so what a listener changes in them still counts.
    if (!field_->isInput() || text.isEmpty() || !field_->dispatch<TextEvent>(text))
        return;
    // When nothing is admitted, the selected text stays and no "change" event follows.
    if (const QString accepted = admitted(text); !accepted.isEmpty())
        replace(field_->selectionBeginIndex(), field_->selectionEndIndex(), accepted);
}

QString TextEditor::admitted(QString text) const {
    const Restriction restriction(field_->restrict());
    // Line breaks are taken out before filtering, because a carriage return is itself a control
    // character and would be removed. "\r\n" goes first, or it would count as two breaks. "a\r\nb"
    // ends as "a\rb" in a multiline field and as "ab" in any other.
    QStringList lines = text.replace("\r\n", "\r").replace('\n', '\r').split('\r');
    for (QString& line : lines)
        line = restriction.filter(line).removeIf(
            [](QChar unit) { return unit.category() == QChar::Other_Control; });
    text = lines.join(field_->multiline() ? "\r" : "");

    if (field_->maxChars() > 0) {
        // The selection is about to go, so it does not use up room: with maxChars 10, length 8 and
        // 3 selected, 5 stay and 5 more fit. The difference is negative when the field already
        // holds more than the limit.
        const int staying = field_->length() - (field_->selectionEndIndex() - field_->selectionBeginIndex());
        text.truncate(std::max(0, field_->maxChars() - staying));
        // The cut may fall inside a surrogate pair, whose first half must not stay alone.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

void TextEditor::press(Key key, Selection selection) {
    if (key == Key::Enter) {
        if (field_->multiline())
            type("\r");
    } else if (key == Key::Backspace || key == Key::Delete) {
        eraseTowards(key == Key::Backspace ? Key::Left : Key::Right);
    } else if ((key == Key::Left || key == Key::Right) && selection == Selection::Collapse &&
               hasSelection()) {
        // Without extending, an arrow key only drops the selection and goes to its edge, not one
        // character beyond.
        moveCaret(key == Key::Left ? field_->selectionBeginIndex() : field_->selectionEndIndex(), selection);
    } else {
        moveCaret(destinationOf(key), selection);
    }
}

int TextEditor::destinationOf(Key key) const {
    const TextLayout& layout = field_->layout();
    const int caret = field_->caretIndex();
    const int row = layout.lineOfIndex(caret);
    const TextLayout::Line& line = layout.lines()[row];
    switch (key) {
    case Key::Up:
        return row == 0 ? 0 : layout.caretAt(row - 1, line.xOf(caret));
    case Key::Down:
        return row + 1 == layout.lineCount() ? field_->length() : layout.caretAt(row + 1, line.xOf(caret));
    case Key::Home:
        return line.begin;
    case Key::End:
        return layout.caretAt(row, line.xOf(line.end));
    default:
        return neighbourOf(caret, field_->text(), key == Key::Right);
    }
}

void TextEditor::selectAll() {
    if (hasCaret())
        field_->setSelection(0, field_->length());
}

QString TextEditor::copy() const {
    if (field_->displayAsPassword())
        return {};
    const int begin = field_->selectionBeginIndex();
    QString selected = field_->text().mid(begin, field_->selectionEndIndex() - begin);
    return selected.replace("\r\n", "\n").replace('\r', '\n');
}

QString TextEditor::cut() {
    const QString selected = copy();
    // The selection still stands, so Delete removes just that. In a field that is not input the
    // text is copied and nothing is erased.
    if (!selected.isEmpty())
        press(Key::Delete);
    return selected;
}

void TextEditor::pointAt(QPointF point, Selection selection) {
    const QPointF inLayout = point - field_->layoutOffset();
    moveCaret(field_->layout().caretAt(field_->layout().lineAt(inLayout.y()), inLayout.x()), selection);
}

void TextEditor::turnWheel(int lines) {
    if (field_->mouseWheelEnabled())
        field_->setScrollV(field_->scrollV() - lines);
}

void TextEditor::moveCaret(int index, Selection selection) {
    if (hasCaret())
        field_->setSelection(selection == Selection::Extend ? field_->anchorIndex() : index, index);
}

void TextEditor::eraseTowards(Key direction) {
    const int caret = field_->caretIndex();
    // With a selection the other end is the anchor, so Backspace and Delete do the same.
    const int other = hasSelection() ? field_->anchorIndex() : destinationOf(direction);
    if (field_->isInput() && other != caret)
        replace(std::min(caret, other), std::max(caret, other), {});
}

void TextEditor::replace(int begin, int end, const QString& text) {
    field_->replaceText(begin, end, text);
    // Must follow replaceText, which only keeps the caret inside the new text. Putting "ab" in
    // place of 2 to 5 leaves it at 4. The event comes last, so that listeners find text and caret
    // settled.
    moveCaret(begin + static_cast<int>(text.size()), Selection::Collapse);
    field_->dispatch(Event::CHANGE, EventFlags{.bubbles = true});
}

} // namespace rt
