#pragma once

#include "framework/ui/core/Component.h"
#include "framework/ui/core/SpriteLayer.h"
#include "runtime/core/WeakMap.h"

#include <array>

namespace rt {
class MouseEvent;
}

namespace framework {

/// How `LayerManager::addToLayer` places a display.
struct Placement {
    bool center = false;
    /// Centre it again at every resize of the stage.
    bool isAutoCenter = false;
    int blockBackgound = 0;
    /// The side container, on the UI layer.
    int containerType = 0;
    /// Centre by the visible pixels in place of the bounds.
    bool constraintCenter = false;
    int animation = 0;
};

/// How `LayerManager::addToSpecial` places a display, which it always centres vertically.
struct SidePlacement {
    static constexpr int centred = 0;
    static constexpr int flushRight = 1;

    bool isAutoCenter = false;
    /// Any other value leaves x as it is.
    int direction = -1;
    QPointF offset;
    int blockBackgound = 0;
    bool constraintCenter = false;
};

/// Builds the game's ten display layers and places displays on them: `singleton<LayerManager>()`. A layer
/// code that does not exist places and clears nothing.
class LayerManager final : public rt::Object {
public:
    using Display = rt::Ref<rt::DisplayObject>;

    static constexpr int STAGE_TOP_LAYER = 0;
    static constexpr int STAGE_DYANMIC_LAYER = 1;
    static constexpr int GAME_TOP_LAYER = 2;
    static constexpr int GAME_DYNAMIC_LAYER = 3;
    static constexpr int GAME_UI_LAYER = 4;
    static constexpr int GAME_BASE_LAYER = 5;
    static constexpr int GAME_BOTTOM_LAYER = 6;
    static constexpr int GAME_MENU_LAYER = 7;
    static constexpr int STAGE_BOTTOM_LAYER = 8;
    static constexpr int GAME_DYNAMIC_LAYER2 = 9;

    static constexpr int NONE_BLOCKGOUND = 0;
    static constexpr int BLCAK_BLOCKGOUND = 1;
    static constexpr int ALPHA_BLOCKGOUND = 2;

    /// The animation that fades a display in, as every window does.
    static constexpr int SMALL_TO_BIG = 1;
    static constexpr double defaultPairGap = 35;

    /// Both are the game client's to use.
    rt::Ref<Component> mutiContainer;
    std::optional<QPointF> clickPos;

    void setup(const rt::Ref<rt::Stage>& stage);

    /// Asking for the menu layer closes the menus on it.
    rt::Ref<SpriteLayer> getLayerByType(int type);
    /// These dispose of a layer's children.
    void cleanLayerByType(int type);
    void clearGameMenuLayer() { cleanLayerByType(GAME_MENU_LAYER); }
    void clearnStageDynamic() { cleanLayerByType(STAGE_DYANMIC_LAYER); }
    void clearnGameDynamic();
    void cleanGameTop() { cleanLayerByType(GAME_TOP_LAYER); }

    void addToLayer(const Display& source, int type, const Placement& placement = {});
    void addToSpecial(const Display& source, int type, const SidePlacement& placement = {});
    /// Two displays side by side around the middle of the stage. The background is the first one's.
    void addTolayerRelated(const Display& source1, const Display& source2, int type,
                           int blockBackgound = NONE_BLOCKGOUND, double diff = defaultPairGap);

    /// For each placed display, whether it is centred at every resize.
    rt::WeakMap<rt::DisplayObject, bool>& settingMap() { return settingMap_; }

private:
    rt::Ref<SpriteLayer> layerOf(int type) const;
    QSizeF gameSize() const;
    QSizeF roomBeside(const rt::DisplayObject& source, bool byVisibleSize) const;
    void centre(rt::DisplayObject& source, bool byVisibleSize) const;
    void centreAsRemembered(rt::DisplayObject& source);
    void onCentredSourceAdded(rt::Event& event);
    void onResizeWhileWaiting();
    void openAsMenu(const Display& source);
    void closeMenusOutside(rt::MouseEvent& press);
    void fadeIn(const Display& source);
    void onFadingSourceDisposed(rt::Event& event);

    std::array<rt::Ref<SpriteLayer>, 10> layers_;
    rt::WeakMap<rt::DisplayObject, bool> settingMap_;
    /// The `constraintCenter` of each centring that is still to come.
    rt::WeakMap<rt::DisplayObject, bool> pendingCentring_;
    /// Displays that reached the stage before it had a size.
    std::vector<Display> waitingForSize_;
};

} // namespace framework
