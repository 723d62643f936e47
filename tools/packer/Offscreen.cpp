#include "tools/packer/Offscreen.h"

#include <QString>

#include <cstdio>

namespace packer {

void useOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt looks for a desktop session even so, and complains where there is none.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(u"XDG_RUNTIME_DIR not set"))
            std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
    });
}

} // namespace packer
