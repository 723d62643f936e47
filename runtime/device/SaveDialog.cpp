/*
 * Asks the shell for a path, then writes the document and reports the outcome on a later turn. A
 * set done_ marks the dialog as open.
 */
#include "runtime/device/SaveDialog.h"

#include "runtime/device/Device.h"

#include <QSaveFile>

namespace rt {

namespace {

SaveOutcome write(const QString& path, const QByteArray& contents) {
    // QSaveFile writes to a temporary file, and commit() puts it in place, so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return {SaveOutcome::Kind::Saved, path};
    return {SaveOutcome::Kind::Failed, path, file.errorString()};
}

} // namespace

void SaveDialog::save(const QString& title, const QString& fileName, QByteArray contents, Done done) {
    if (done_)
        throw Error("The save dialog is already open.");
    const auto chosen = [self = Weak(this), contents = std::move(contents)](std::optional<QString> path) {
        if (SaveDialog* dialog = self.get())
            dialog->after(0, [=] { dialog->finish(path, contents); });
    };
    deviceOf(*this).shell().askWhereToSave(title, fileName, chosen);
    // Set after the shell call: if that throws, the service is not left marked as open.
    done_ = std::move(done);
}

void SaveDialog::finish(const std::optional<QString>& path, const QByteArray& contents) {
    // Cleared before the call, so that the callback can open the dialog again.
    const Done done = std::exchange(done_, nullptr);
    done(path ? write(*path, contents) : SaveOutcome{SaveOutcome::Kind::Cancelled});
}

} // namespace rt
