/*
 * Runs the app as a child process against a private server and display, and judges it by the
 * window's pixels, the lines of its journal file and the way it exits. The constructor lays out
 * folders and variables, which reach the process in `launch`, so a later change counts only from
 * the next launch. Input goes through the display, and the waits poll until the app has answered
 * or ended. `quit` and `kill` also search the journal for errors.
 */
#include "tests/e2e/RealApp.h"

#include "runtime/core/Conversions.h"
#include "runtime/storage/FileIo.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <iostream>

namespace test {

using namespace std::chrono_literals;

namespace {

constexpr QPoint USER_FIELD(600, 227);
constexpr QPoint PLAY_BUTTON(600, 351);
constexpr int POLL_MILLISECONDS = 50;
constexpr const char* BAR_OPENED = "escribir: barra abierta";
/// The text bar ignores an Enter that follows another too closely.
constexpr auto BETWEEN_ENTERS = 500ms;

} // namespace

// Members initialise in the order of their declaration: `environment` copies from `display`, and
// `dataFolder_` is a path inside `folder_`.
RealApp::RealApp(const QStringList& serverArguments, QSize window)
    : server(serverArguments), display(window), environment(display.environment()),
      program(QCoreApplication::applicationDirPath() + "/quenfield"), dataFolder_(folder_.filePath("data")) {
    for (const char* name : {"package", "data", "run"})
        QDir(folder_.path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("QUENFIELD_PACKAGE_DIR", folder_.filePath("package"));
    environment.insert("QUENFIELD_DATA_DIR", dataFolder());
    environment.insert("XDG_RUNTIME_DIR", folder_.filePath("run"));
    // The system's D-Bus library keeps a buffer when it finds no bus.
    rt::replaceFile(folder_.filePath("leaks.txt"), "leak:libdbus-1.so\n");
    environment.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions=" + folder_.filePath("leaks.txt"));

    // Each instance works on its own copy, so `writePackageFile` leaves the shipped files alone.
    // Subfolders are not copied.
    const QDir shipped(QCoreApplication::applicationDirPath() + "/package");
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), folder_.filePath("package/" + name));
    const standin::Addresses& addresses = server.addresses();
    writePackageFile("servidor.txt",
                     rt::format("{}\npolitica={}\n", addresses.web, addresses.policyPort).toUtf8());
}

// The screenshot comes before `quit`, while the window is still there. `quit` can record failures
// of its own, so the question is asked again before the journal is printed.
RealApp::~RealApp() {
    if (::testing::Test::HasFailure())
        screenshot(::testing::UnitTest::GetInstance()->current_test_info()->name());
    if (app_.state() != QProcess::NotRunning)
        quit();
    if (::testing::Test::HasFailure() || qEnvironmentVariableIsSet("QUENFIELD_JOURNAL"))
        std::cout << "The journal:\n" << journal().join('\n').toStdString() << '\n';
}

void RealApp::writePackageFile(const QString& name, const QByteArray& content) const {
    rt::replaceFile(folder_.filePath("package/" + name), content);
}

// Both must change together: `journal` reads from `dataFolder_`, and the app learns its folder
// from the variable.
void RealApp::moveDataFolder(const QString& folder) {
    dataFolder_ = folder;
    environment.insert("QUENFIELD_DATA_DIR", folder);
}

QString RealApp::privateFile(const QString& name) const {
    QFile file(dataFolder() + '/' + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool RealApp::isBlack() const {
    return screenshot().pixelColor(PLAY_BUTTON) == Qt::black;
}

void RealApp::start() {
    launch();
    ASSERT_TRUE(waitUntil([this] { return !isBlack(); })) << "The app shows no start screen.";
}

// Without the wait for black, `start` could take the last run's picture for the new start screen.
// Once PATIENCE is over, the app is started regardless.
void RealApp::launch() {
    // The window of an earlier run takes a moment to go.
    for (const QDeadlineTimer deadline(PATIENCE); !isBlack() && !deadline.hasExpired();)
        QThread::msleep(POLL_MILLISECONDS);

    app_.setProcessEnvironment(environment);
    app_.setProcessChannelMode(QProcess::ForwardedChannels);
    startChild(app_, program);
}

// On Unix `terminate` sends SIGTERM, so a normal exit with code 0 shows that the app handled the
// signal instead of dying of it.
void RealApp::quit() {
    app_.terminate();
    EXPECT_TRUE(app_.waitForFinished(PATIENCE.count())) << "The app does not exit.";
    EXPECT_EQ(app_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app_.exitCode(), EXIT_SUCCESS);
    checkJournal();
}

void RealApp::kill() {
    app_.kill();
    app_.waitForFinished();
    // For a process ended by a signal, QProcess on Unix gives the signal's number as the exit
    // code.
    EXPECT_EQ(app_.exitCode(), SIGKILL);
    checkJournal();
}

bool RealApp::isRunning() {
    // No event loop runs here, so this wait of zero is what lets QProcess notice an exit; `state`
    // alone would stay at Running.
    app_.waitForFinished(0);
    return app_.state() != QProcess::NotRunning;
}

void RealApp::signIn(const QString& user, const QString& password) {
    // Lines of earlier sign-ins are still in the journal. With two there already, the click must
    // bring the third and the first Enter the fourth.
    const auto opened = static_cast<int>(journal(BAR_OPENED).size());
    display.click(USER_FIELD);
    ASSERT_TRUE(waitForLine(BAR_OPENED, opened + 1)) << "The text bar does not open.";
    submit(user);
    // Enter moves the text bar on to the password.
    ASSERT_TRUE(waitForLine(BAR_OPENED, opened + 2)) << "The text bar does not move on.";
    submit(password);
}

void RealApp::submit(const QString& text) {
    display.press("ctrl+a");
    display.type(text);
    QThread::msleep(BETWEEN_ENTERS.count());
    display.press("Return");
}

void RealApp::play() {
    display.click(PLAY_BUTTON);
}

QStringList RealApp::journal(const QString& piece) const {
    return privateFile("diag_actual.txt").split('\n', Qt::SkipEmptyParts).filter(piece);
}

bool RealApp::waitForLine(const QString& piece, int count) {
    return waitUntil([&] { return journal(piece).size() >= count; });
}

bool RealApp::waitUntil(const std::function<bool()>& condition, Duration limit) {
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        // The condition is asked one last time, since it may have come true just before the end,
        // such as by a line written on exit.
        if (deadline.hasExpired() || !isRunning())
            return condition();
        // Serves as the pause between two polls, and is cut short when the app ends.
        app_.waitForFinished(POLL_MILLISECONDS);
    }
    return true;
}

QImage RealApp::screenshot(const QString& name) const {
    const QImage picture = display.picture();
    keepScreenshot(picture, name);
    return picture;
}

void RealApp::checkJournal() const {
    for (const QString& line : journal(" ERROR ")) {
        if (std::ranges::none_of(allowedErrors_, [&](const QString& piece) { return line.contains(piece); }))
            ADD_FAILURE() << "Unexpected in the journal: " << line.toStdString();
    }
}

} // namespace test
