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
    /// The program that the next start runs.
    QString program;

    void writePackageFile(const QString& name, const QByteArray& content) const;
    const QString& dataFolder() const { return dataFolder_; }
    /// Where the next start keeps its files.
    void moveDataFolder(const QString& folder);
    /// Empty for a missing file.
    QString privateFile(const QString& name) const;

    /// Starts the app and waits for its start screen.
    void start();
    /// Starts it without waiting.
    void launch();
    /// Asks the app to exit, as closing its window does, and checks how it went.
    void quit();
    /// Fails the test when anything but SIGKILL has ended the app.
    void kill();
    bool isRunning();
    qint64 processId() const { return app_.processId(); }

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
    /// Looks for error lines, as `quit` and `kill` do. A restart takes the journal with it.
    void checkJournal() const;

    /// What the window shows now; see `keepScreenshot` for the name.
    QImage screenshot(const QString& name = {}) const;

private:
    /// Where the start screen's button is.
    bool isBlack() const;

    QTemporaryDir folder_;
    QString dataFolder_;
    QProcess app_;
    /// The app takes five seconds without a frame for an error, and a starved machine can cause that.
    QStringList allowedErrors_{"hilo principal bloqueado"};
};

} // namespace test
