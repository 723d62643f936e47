#pragma once

#include "runtime/device/Shell.h"

#include <QObject>

class QDialog;
class QWindow;

namespace rt {

/// The desktop's clipboard, browser and dialogs. No dialog stops the app while it is open.
class DesktopShell final : public Shell {
public:
    explicit DesktopShell(QWindow& window) : window_(window) {}

    QString clipboardText() const override;
    void setClipboardText(const QString& text) override;
    void open(const QString& address, const QString& window) override;
    void askWhereToSave(const QString& title, const QString& fileName, PathChosen chosen) override;
    void showSettingsPanel() override;

private:
    void present(QDialog* dialog);

    QWindow& window_;
    /// Dialogs that are still open end with it.
    QObject lifetime_;
};

} // namespace rt
