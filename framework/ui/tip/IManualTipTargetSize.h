#pragma once

namespace framework {

/// A tip target that states the size by which its tip is placed.
class IManualTipTargetSize {
public:
    virtual ~IManualTipTargetSize() = default;

    virtual double manualWidth() const = 0;
    virtual double manualHeight() const = 0;
};

} // namespace framework
