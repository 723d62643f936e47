#pragma once

#include "framework/ui/core/SpriteLayer.h"

#include <array>

namespace framework {

/// The layer of the game's interface, whose children go into one of four side containers.
class UISpriteLayer final : public SpriteLayer {
public:
    static constexpr int UP_CONTAINER = 0;
    static constexpr int RIGHT_CONTAINER = 1;
    static constexpr int DOWN_CONTAINER = 2;
    static constexpr int LEFT_CONTAINER = 3;

    /// Empty for an unknown code.
    rt::Ref<SpriteLayer> getContainerByType(int type) const;

private:
    void construct() override;
    rt::Ref<SpriteLayer> containerFor(int container) override { return getContainerByType(container); }

    std::array<rt::Ref<SpriteLayer>, 4> containers_;
};

} // namespace framework
