#pragma once

#include "runtime/input/NativeTextField.h"
#include "runtime/text/TextEditor.h"

class QPainter;

namespace rt {

/// The native text fields that float above the stage, and which of them has the focus. A service for the
/// routers and the host; points and areas are in the window's pixels.
class NativeTextLayer final : public Object {
public:
    /// Enough of a shown field's state to tell whether it must be painted again.
    struct Look {
        QRect area;
        quint64 revision;
        bool operator==(const Look&) const = default;
    };

    void add(NativeTextField& field);

    Ref<NativeTextField> focus() const;
    /// Null takes the focus away. Asks for the keyboard, or lets it go.
    void setFocus(const Ref<NativeTextField>& field);
    /// What edits the field, fitted to its place in the window.
    TextField& editorOf(const NativeTextField& field) const;

    /// The topmost shown field at that point, if any.
    Ref<NativeTextField> fieldAt(QPointF point) const;
    void pointAt(const NativeTextField& field, QPointF point, TextEditor::Selection selection) const;

    std::vector<Look> looks() const;
    void paint(QPainter& painter) const;

private:
    std::vector<Ref<NativeTextField>> shownFields() const;
    QRect areaOf(const NativeTextField& field) const;

    std::vector<Weak<NativeTextField>> fields_;
    Weak<NativeTextField> focus_;
};

} // namespace rt
