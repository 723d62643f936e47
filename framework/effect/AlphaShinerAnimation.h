#pragma once

#include "framework/effect/ShineEffect.h"

namespace framework {

/// Makes a shine pulse over the target or, without "isLoop", fade in and stay. "speed" is the seconds of one
/// fade.
class AlphaShinerAnimation : public ShineEffect {
public:
    /// An option that nothing reads.
    static constexpr const char* RECT = "rect";

    explicit AlphaShinerAnimation(int id) : ShineEffect(id, defaultSeconds) {}

    void init(const rt::Ref<rt::DisplayObject>& target, const rt::Arguments& data) override;
    void stop() override;
    /// Does nothing during a fade.
    void play() override;
    void dispose() override;

private:
    static constexpr double defaultSeconds = 0.75;
};

} // namespace framework
