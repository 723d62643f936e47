#pragma once

#include "standin/server/core/Accounts.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/support/ServerProcess.h"

#include <chrono>
#include <functional>

namespace test {

/// The real binary in a window of its own, against a real server of its own, with its own package and data
/// folders; any number of these can run side by side. At the usual size the window's pixels are the stage's.
///
/// Nothing runs until `start`. The test fails unless the app exits cleanly at the end, and for any error line
/// in the journal that it has not allowed.
class RealApp {
public:
    using Duration = std::chrono::milliseconds;
    /// Enough for an instrumented build on a busy machine.
    static constexpr Duration PATIENCE = std::chrono::seconds(90);

    explicit RealApp(const QStringList& serverArguments = {}, QSize window = {1200, 600});
    ~RealApp();

    ServerProcess server;
    VirtualDisplay display;
    /// Variables that the app gets at the next start.
    QProcessEnvironment environment;

    void writePackageFile(const QString& name, const QByteArray& content) const;
    /// Empty for a missing file.
    QString privateFile(const QString& name) const;

    /// Starts the app and waits for its start screen.
    void start();
    /// Asks the app to exit, as closing its window does, and checks how it went.
    void quit();
    void kill();
    bool isRunning();

    /// Fills in the form and sends it.
    void signIn(const QString& user = standin::demo::ACTIVE,
                const QString& password = standin::demo::PASSWORD);
    /// Replaces what the open text bar holds, and presses Enter.
    void submit(const QString& text);
    /// On the start screen of a remembered session.
    void play();

    /// The lines of this run that hold the piece, as far as the app has written them to its file.
    QStringList journal(const QString& piece = {}) const;
    /// Both give up early when the app has ended.
    [[nodiscard]] bool waitForLine(const QString& piece, int count = 1);
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Duration limit = PATIENCE);
    void allowErrors(const QString& piece) { allowedErrors_ << piece; }

    /// What the window shows now; see `keepScreenshot` for the name.
    QImage screenshot(const QString& name = {}) const;

private:
    void checkJournal() const;

    QTemporaryDir folder_;
    QProcess app_;
    QStringList allowedErrors_;
};

} // namespace test
