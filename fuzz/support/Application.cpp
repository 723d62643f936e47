#include "fuzz/support/Fuzzing.h"

#include "tools/packer/Offscreen.h"

#include <QGuiApplication>

// The system's font library keeps what it has matched for as long as the program runs, and Qt never frees it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace fuzz {

void startApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    packer::useOffscreenPlatform();
    // Damaged input makes Qt's decoders talk at every turn; only a crash or a sanitizer's report is a
    // finding.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // It is never destroyed: Qt's font caches outlive it, and would look leaked at the program's end.
    static const auto* application = new QGuiApplication(argc, argv);
    std::ignore = application;
}

} // namespace fuzz
