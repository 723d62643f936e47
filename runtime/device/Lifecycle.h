#pragma once

namespace rt {

/// The system's hold on the process. Movies reach it through Application.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;

    /// The system may drop the request by itself.
    virtual bool keepsAwake() const = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;
    /// Ends the process once the current turn is over.
    virtual void quit() = 0;
};

} // namespace rt
