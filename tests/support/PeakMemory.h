#pragma once

#include <QtGlobal>

namespace test {

/// How far a process's resident memory rises from now on, as the kernel counts it: its high-water mark is
/// set back to what the process holds at the start.
class PeakMemory {
public:
    /// This process, or another one of the same user. Throws when the kernel does not say.
    explicit PeakMemory(qint64 processId = 0);

    /// In mebibytes, the most that the process has held beyond its start since then.
    double riseMb() const;

private:
    qint64 kilobytes(const char* field) const;

    QString folder_;
    qint64 start_;
};

} // namespace test
