#include "fuzz/support/Fuzzing.h"

#include "tools/packer/Offscreen.h"

#include <QGuiApplication>

namespace fuzz {

void startApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    packer::useOffscreenPlatform();
    // It lives as long as the program, as the application of a test program does.
    static QGuiApplication application(argc, argv);
}

} // namespace fuzz
