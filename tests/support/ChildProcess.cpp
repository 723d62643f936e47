/*
 * Starts a child process that the kernel ends together with its parent.
 */
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <sys/prctl.h>

namespace test {

void startChild(QProcess& process, const QString& program, const QStringList& arguments) {
    // Runs in the child before the program is loaded, so the request is in place from its first
    // instruction; SIGTERM lets it end in order.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
}

} // namespace test
