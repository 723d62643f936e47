#pragma once

namespace rt {

class Transport {
public:
    virtual ~Transport() = default;
};

} // namespace rt
