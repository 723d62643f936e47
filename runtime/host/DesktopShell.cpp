/*
 * Reaches the clipboard, the browser and the file dialog through Qt. Dialogs are shown without
 * waiting for them, so an answer comes later through a callback from the event loop. Each dialog
 * goes through present(), which ties its life to its own closing and to the shell's lifetime
 * object.
 */
#include "runtime/host/DesktopShell.h"

#include "runtime/core/Error.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWindow>

namespace rt {

QString DesktopShell::clipboardText() const {
    return QGuiApplication::clipboard()->text();
}

void DesktopShell::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void DesktopShell::open(const QString& address, const QString&) {
    if (!QDesktopServices::openUrl(QUrl(address)))
        throw Error("No program opens this kind of address.");
}

void DesktopShell::askWhereToSave(const QString& title, const QString& fileName, PathChosen chosen) {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    auto* dialog = new QFileDialog(nullptr, title, documents.exists() ? documents.path() : QDir::homePath());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(fileName);
    // Cancelling calls back too, with no value. With the lifetime object as context, the callback
    // is dropped once the shell is gone.
    QObject::connect(dialog, &QDialog::finished, &lifetime_,
                     [dialog, chosen = std::move(chosen)](int result) {
                         chosen(result == QDialog::Accepted ? std::optional(dialog->selectedFiles().value(0))
                                                            : std::nullopt);
                     });
    present(dialog);
}

void DesktopShell::showSettingsPanel() {
    const QString name = QGuiApplication::applicationDisplayName();
    present(
        new QMessageBox(QMessageBox::Information, name, name + ' ' + QGuiApplication::applicationVersion()));
}

void DesktopShell::present(QDialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is the context here, so one that was closed and deleted earlier is not deleted
    // twice.
    QObject::connect(&lifetime_, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    // Asking for the identifier creates the native window. Before that, windowHandle() would be
    // null in the next line.
    dialog->winId();
    dialog->windowHandle()->setTransientParent(&window_);
    dialog->show();
    dialog->activateWindow();
}

} // namespace rt
