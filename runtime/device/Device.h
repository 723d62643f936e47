#pragma once

namespace rt {

class Device {
public:
    virtual ~Device() = default;
};

} // namespace rt
