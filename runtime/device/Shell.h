#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace rt {

/// What the system around the app does for it.
class Shell {
public:
    /// Receives the full path, or nothing when the user cancelled.
    using PathChosen = std::function<void(std::optional<QString>)>;

    virtual ~Shell() = default;

    virtual QString clipboardText() const = 0;
    /// Replaces all that the clipboard holds.
    virtual void setClipboardText(const QString& text) = 0;
    /// Opens a web address or a "mailto:" link; go through `navigateTo` or `openMailLink`, which check it
    /// first.
    virtual void open(const QString& address, const QString& window) = 0;
    /// Opens the save dialog in the user's documents and returns at once; see SaveDialog.
    virtual void askWhereToSave(const QString& title, const QString& fileName, PathChosen chosen) = 0;
    /// The runtime's own panel.
    virtual void showSettingsPanel() = 0;
};

} // namespace rt
