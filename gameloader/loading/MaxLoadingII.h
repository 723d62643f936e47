#pragma once

#include "gameloader/loading/BarScreen.h"

namespace gameloader {

/// The loading bars inside the character-creation view. Only their clip is ever on display.
class MaxLoadingII final : public BarScreen {
public:
    /// The game's one screen. After `hide` it is a new one.
    static rt::Ref<MaxLoadingII> Instance(rt::Domain& game);

    void show(const rt::Ref<rt::DisplayObjectContainer>& container);
    void hide() override;

private:
    void construct() override;
    void onClipBuilt() override { placeClip(); }
    void placeClip();

    rt::Weak<rt::DisplayObjectContainer> container_;
};

} // namespace gameloader
