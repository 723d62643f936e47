#pragma once

#include <QString>

namespace test {

/// Has the kernel send SIGKILL to a process at the next change in a folder. The process never returns from
/// the system call that made the change, so the moment is exact however busy the machine is.
class Tripwire {
public:
    /// Those that a folder sees, and one that a file sees: another taking its place.
    enum class Change { FileCreated, FileMovedIn, FileMovedInOrDeleted, Replaced };

    /// Makes the folder when it is missing. Throws when it cannot be watched.
    Tripwire(qint64 processId, const QString& folder, Change change);
    ~Tripwire();
    Tripwire(const Tripwire&) = delete;
    Tripwire& operator=(const Tripwire&) = delete;

private:
    int descriptor_;
};

} // namespace test
