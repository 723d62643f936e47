#pragma once

#include "runtime/device/Memory.h"
#include "runtime/device/System.h"

namespace rt {

/// What the kernel and the C library tell about the machine and the process.
class LinuxSystem final : public System, public Memory {
public:
    SystemFacts facts() const override;
    bool supports64Bit() const override;
    std::optional<QByteArray> buildProperties(qint64 maxBytes) const override;
    std::optional<std::vector<NetworkInterface>> networkInterfaces() const override;

    MemoryFigures figures() const override;
    void collect() override;
    /// A collection is as near as the allocator's share of unused memory is large.
    void collectIfImminent(double imminence) override;
};

} // namespace rt
