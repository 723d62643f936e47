#include "tests/e2e/Tripwire.h"

#include <QDir>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace test {

Tripwire::Tripwire(qint64 processId, const QString& folder, Change change)
    : descriptor_(inotify_init1(IN_CLOEXEC)) {
    if (change != Change::Replaced)
        QDir().mkpath(folder);
    // A file replaced by a rename is gone once nothing holds it.
    const auto events = change == Change::FileCreated            ? IN_CREATE
                        : change == Change::FileMovedIn          ? IN_MOVED_TO
                        : change == Change::FileMovedInOrDeleted ? IN_MOVED_TO | IN_DELETE
                                                                 : IN_DELETE_SELF;
    const auto mask = events | IN_ONESHOT;
    // An asynchronous descriptor signals its owner as soon as there is something to read.
    const bool armed = fcntl(descriptor_, F_SETOWN, static_cast<pid_t>(processId)) == 0 &&
                       fcntl(descriptor_, F_SETSIG, SIGKILL) == 0 &&
                       fcntl(descriptor_, F_SETFL, O_ASYNC) == 0 &&
                       inotify_add_watch(descriptor_, QFile::encodeName(folder).constData(), mask) >= 0;
    if (!armed) {
        const int reason = errno;
        close(descriptor_);
        throw std::system_error(reason, std::generic_category(), "The folder cannot be watched");
    }
}

Tripwire::~Tripwire() {
    close(descriptor_);
}

} // namespace test
