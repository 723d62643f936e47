/*
 * Measures a rise in resident memory through the kernel's files in /proc. The constructor resets
 * the peak and notes the present size; each later reading subtracts that from the new peak.
 */
#include "tests/support/PeakMemory.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace test {

namespace {
constexpr double KILOBYTES_PER_MEGABYTE = 1024;
}

PeakMemory::PeakMemory(qint64 processId)
    : folder_(processId > 0 ? QString("/proc/%1/").arg(processId) : QString("/proc/self/")) {
    QFile reset(folder_ + "clear_refs");
    // "5" resets the high-water mark to the present size.
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        throw std::runtime_error("The high-water mark of the memory cannot be reset");
    // The file buffers the write, so closing it is what makes the kernel reset the mark. That has
    // to happen before the start is measured.
    reset.close();
    start_ = kilobytes("VmRSS");
}

double PeakMemory::riseMb() const {
    // A start of 51200 kB and a peak of 61440 kB give 10. The peak does not fall when memory is
    // freed.
    return static_cast<double>(kilobytes("VmHWM") - start_) / KILOBYTES_PER_MEGABYTE;
}

qint64 PeakMemory::kilobytes(const char* field) const {
    QFile status(folder_ + "status");
    // The status file has one field per line, so "^" must match at each line's start and not only
    // at the beginning of the text.
    const QRegularExpression line(QString("^%1:\\s*(\\d+) kB").arg(field),
                                  QRegularExpression::MultilineOption);
    const auto found =
        status.open(QIODevice::ReadOnly) ? line.match(status.readAll()) : QRegularExpressionMatch();
    if (!found.hasMatch())
        throw std::runtime_error("The kernel does not tell the memory of the process");
    return found.captured(1).toLongLong();
}

} // namespace test
