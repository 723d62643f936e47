#pragma once

#include "gameloader/loading/BarScreen.h"
#include "runtime/core/Dictionary.h"
#include "runtime/display/Stage.h"

namespace gameloader {

class GopherGame;
class HelpWindows;

/// What outlasts each main loading screen: `singleton<MaxLoadingStatics>()`.
class MaxLoadingStatics final : public rt::Object {
public:
    /// Whether a screen that is shown starts the gopher game.
    bool loadingSusliks = false;
};

/// The full-screen loading screen of a normal start: a picture, two bars, the notice and doctor windows, and
/// the gopher game.
class MaxLoading final : public BarScreen {
public:
    /// The game's one screen. After `hide` it is a new one.
    static rt::Ref<MaxLoading> Instance(rt::Domain& game);

    /// `target` holds "bg", the downloaded bitmap or null, and "url", the class of the picture that is used
    /// unless that one fits.
    void addBgToMc(const rt::Ref<rt::Dictionary>& target);
    void show(rt::Stage& stage);
    void hide() override;

    /// Stops the gopher game; the screen stays.
    void hideSusliksl();
    /// Exchanges the hammer for the system pointer, and switches the game off for later screens.
    void resetCursor();

private:
    void construct() override;
    void onClipBuilt() override;
    void onEnterFrame();
    void layOut();
    void updatePointer();

    rt::Ref<rt::Shape> backing_;
    rt::Ref<rt::Sprite> content_;
    rt::Ref<HelpWindows> windows_;
    rt::Ref<GopherGame> game_;
    rt::Weak<rt::Stage> stage_;
};

} // namespace gameloader
