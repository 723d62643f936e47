#include "runtime/host/Restarter.h"

#include "runtime/core/Error.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace rt {

Restarter::Restarter() : program_(QFile::encodeName(QCoreApplication::applicationFilePath())) {}

Value Restarter::call(const QString& function) {
    if (function == "disponible")
        return access(program_.constData(), X_OK) == 0;
    if (function != "reiniciar")
        throw Error("ArgumentError", errors::noSuchMember, "The extension has no function " + function);

    prepare_();
    std::fflush(nullptr);
    // The old window and connections must not live on in the new run.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execl(program_.constData(), program_.constData(), nullptr);
    return qt_error_string(errno);
}

} // namespace rt
