/*
 * Answers questions about the machine from Qt, /proc and the C library's allocator, reading them
 * afresh on each call and keeping no state. A file that exists but cannot be opened raises an
 * error. Collecting means handing the allocator's unused memory back to the kernel.
 */
#include "runtime/host/LinuxSystem.h"

#include "runtime/core/Conversions.h"
#include "runtime/core/Error.h"

#include "BuildSettings.h"

#include <QFile>
#include <QLocale>
#include <QNetworkInterface>
#include <QSysInfo>

#include <malloc.h>

namespace rt {

namespace {

qint64 privateBytes() {
    constexpr qint64 kilobyte = 1024;
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        throw Error("The process's memory cannot be read: " + status.errorString());
    qint64 sum = 0;
    // Read whole, because files in /proc report a size of 0 and atEnd() cannot be relied on. A
    // line such as "RssAnon:  1234 kB" is squeezed to single spaces, and its second word gives
    // 1234 * 1024 = 1263616 bytes.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:") || line.startsWith("VmSwap:"))
            sum += line.simplified().split(' ').value(1).toLongLong() * kilobyte;
    }
    return sum;
}

} // namespace

SystemFacts LinuxSystem::facts() const {
    // The language loses its region, so "pt-BR" becomes "pt". A version of 1.2.3 gives the version
    // text "Linux 1,2,3,0".
    return {.description = format("Linux {} ({})", QSysInfo::kernelVersion(), QSysInfo::prettyProductName()),
            .manufacturer = "Linux",
            .language = QLocale::system().bcp47Name().section('-', 0, 0),
            .architecture = QSysInfo::currentCpuArchitecture(),
            .playerType = "Desktop",
            .runtimeVersion = build::VERSION,
            .versionText = format("Linux {},0", QString(build::VERSION).replace('.', ','))};
}

bool LinuxSystem::supports64Bit() const {
    // Names such as "x86_64" and "arm64" contain the digits, "i386" does not. It is the running
    // machine's architecture, not the one that the program was built for.
    return QSysInfo::currentCpuArchitecture().contains("64");
}

std::optional<QByteArray> LinuxSystem::buildProperties(qint64 maxBytes) const {
    // A missing file is an ordinary answer, told by no value.
    QFile file("/system/build.prop");
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw Error(file.errorString());
    return file.read(maxBytes);
}

std::optional<std::vector<NetworkInterface>> LinuxSystem::networkInterfaces() const {
    std::vector<NetworkInterface> found;
    for (const QNetworkInterface& each : QNetworkInterface::allInterfaces()) {
        // The loopback is no way out, and would pass for an unmetered connection.
        if (!each.flags().testFlag(QNetworkInterface::IsLoopBack))
            found.push_back({each.name(), each.flags().testFlag(QNetworkInterface::IsRunning),
                             static_cast<int>(each.addressEntries().size())});
    }
    return found;
}

MemoryFigures LinuxSystem::figures() const {
    const struct mallinfo2 heap = mallinfo2();
    // The total counts memory in use, from the heap and from separate mappings. Free heap memory
    // is not part of it.
    return {.total = static_cast<qint64>(heap.uordblks + heap.hblkhd),
            .privateBytes = privateBytes(),
            .free = static_cast<qint64>(heap.fordblks)};
}

void LinuxSystem::collect() {
    malloc_trim(0);
}

void LinuxSystem::collectIfImminent(double imminence) {
    const MemoryFigures now = figures();
    // With 30 MB free, 70 MB in use and an imminence of 0.25, 30 >= 25 holds and memory is
    // collected. An imminence of 0 always collects.
    if (now.free >= imminence * (now.free + now.total))
        collect();
}

} // namespace rt
