/*
 * Connects to the display, builds the runtime on top of a window, runs Qt's event loop and saves
 * what is left when the loop ends. The objects are locals of one function, in the order of their
 * dependence: those that refer to the runtime come after it and are therefore destroyed before it.
 * Messages about a missing display are printed before any window exists.
 */
#include "runtime/host/Host.h"

#include "runtime/core/Runtime.h"
#include "runtime/device/Application.h"
#include "runtime/host/DesktopDevice.h"
#include "runtime/host/SchedulerAlarm.h"
#include "runtime/host/StageView.h"
#include "runtime/host/SystemClock.h"
#include "runtime/host/TerminationWatch.h"
#include "runtime/net/SystemTransport.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"

#include "BuildSettings.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

namespace rt {

namespace {

// Runs no destructors and no exit handlers, since it can be called from the middle of
// QApplication's constructor.
[[noreturn]] void failForLackOfDisplay() {
    std::fputs("There is no display to open the app on. Start it from a graphical desktop.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

/// Qt aborts, with talk of plugins, when it cannot reach a display.
std::unique_ptr<QApplication> connectToDisplay(int& argumentCount, char** arguments) {
    // One variable is enough to let Qt try: QT_QPA_PLATFORM=offscreen alone gets past this check
    // without any display server.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                            qEnvironmentVariableIsEmpty))
        failForLackOfDisplay();
    // In place only while QApplication is constructed. A fatal message then means that the
    // connection failed, and others are still printed.
    const auto usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtFatalMsg)
                failForLackOfDisplay();
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        });
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(usual);
    return application;
}

QString directoryFrom(const char* variable, const QString& usual) {
    // An empty variable counts as unset. A relative path is resolved against the working
    // directory, so "data" becomes /opt/data when started in /opt.
    return QDir(qEnvironmentVariableIsEmpty(variable) ? usual : qEnvironmentVariable(variable))
        .absolutePath();
}

QString packageDirectory() {
    return directoryFrom("QUENFIELD_PACKAGE_DIR", QApplication::applicationDirPath() + "/package");
}

QString dataDirectory() {
    return directoryFrom("QUENFIELD_DATA_DIR",
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace

int runInWindow(const char* title, char* programPath, const std::function<void(Runtime&)>& start) {
    // The app has no options, so Qt gets to see none.
    int argumentCount = 1;
    char* arguments[] = {programPath, nullptr};
    const auto application = connectToDisplay(argumentCount, arguments);
    // The names must be set before the code below: the data directory's usual path contains the
    // application name, and the window takes its title from the display name.
    QApplication::setApplicationName(QString(title).toLower());
    QApplication::setApplicationDisplayName(title);
    QApplication::setApplicationVersion(build::VERSION);
    // Closing the window leads to Application::dismiss() through the stage view, so Qt must not
    // end the loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemClock clock;
    Window window;
    DesktopDevice device(window);
    const auto transport = makeSystemTransport();
    Runtime runtime({clock, device, *transport, packageDirectory(), dataDirectory(), false});
    // Replacing the process runs no destructors and never returns to the saving below, so it has
    // to happen here. Settling comes last, to cover whatever the saving hands to the writer.
    device.restarter().setPreparation([&] {
        runtime.service<LocalObjects>().saveAll();
        runtime.service<Files>().storage().writer().settleAll();
    });

    const SchedulerAlarm alarm(runtime);
    const StageView view(runtime, window);
    const TerminationWatch watch([&] { runtime.service<Application>().dismiss(); });
    window.show();
    runtime.systemDomain().guard([&] { start(runtime); });

    const int code = QApplication::exec();
    // Whatever ended the loop, and whatever ran since the app asked to exit, nothing stays unsaved.
    runtime.service<Application>().exit();
    runtime.service<LocalObjects>().saveAll();
    return code;
}

} // namespace rt
