#pragma once

#include <QtGlobal>

namespace rt {

/// All in bytes.
struct MemoryFigures {
    /// What the allocator has handed out.
    qint64 total = 0;
    /// What the process shares with no other.
    qint64 privateBytes = 0;
    /// What the allocator holds without using it.
    qint64 free = 0;
};

/// The process's memory.
class Memory {
public:
    virtual ~Memory() = default;

    virtual MemoryFigures figures() const = 0;
    /// Gives unused memory back to the system.
    virtual void collect() = 0;
    /// Collects when a collection is at least that near: 0 is always, 1 only when one is due.
    virtual void collectIfImminent(double imminence) = 0;
};

} // namespace rt
