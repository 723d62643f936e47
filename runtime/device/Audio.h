#pragma once

namespace rt {

/// The sound mixer.
class Audio {
public:
    virtual ~Audio() = default;

    /// The volume of all sound, from 0 to 1.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual void stopAll() = 0;
};

} // namespace rt
