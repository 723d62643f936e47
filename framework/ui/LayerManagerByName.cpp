/*
 * Registers LayerManager for callers that reach it by name, as a singleton with its constants,
 * methods, fields and one property. The placing methods go through free functions that pack a flat
 * row of arguments into Placement or SidePlacement and forward to the member of the same name. The
 * other methods are bound to the members directly, and the settings map is turned into a list
 * whenever it is read.
 */
#include "framework/CodeUnit.h"
#include "framework/ui/LayerManager.h"
#include "runtime/core/DefineClass.h"
#include "runtime/display/Stage.h"

namespace framework {

namespace {

using Display = LayerManager::Display;

// Callers by name give a placement as a row of arguments, some of which have no effect.

void addToLayer(LayerManager& manager, const Display& source, int type, bool center, bool isAutoCenter,
                int blockBackgound, int containerType, bool constraintCenter, int animation) {
    // The values fill Placement by position, so their order must match its fields. Swapping two
    // neighbours of the same type, such as center and isAutoCenter, would still compile and change
    // the meaning.
    manager.addToLayer(source, type,
                       {center, isAutoCenter, blockBackgound, containerType, constraintCenter, animation});
}

// The unnamed flag only holds its place in the row, so that the arguments after it line up.
void addToSpecial(LayerManager& manager, const Display& source, int type, bool /*center*/, bool isAutoCenter,
                  std::optional<int> direction, double offsetX, double offsetY, int blockBackgound,
                  bool constraintCenter) {
    // A missing direction becomes -1, which leaves x as it is. Direction 1 with offsets 10 and 20
    // puts the display flush right, then 10 further right and 20 below the vertical middle.
    manager.addToSpecial(
        source, type,
        {isAutoCenter, direction.value_or(-1), {offsetX, offsetY}, blockBackgound, constraintCenter});
}

void addTolayerRelated(LayerManager& manager, const Display& source1, const Display& source2, int type,
                       bool /*center*/, bool /*isAutoCenter*/, int blockBackgound,
                       std::optional<double> diff) {
    // Only a missing gap becomes 35; a gap of 0 that is passed explicitly stays 0.
    manager.addTolayerRelated(source1, source2, type, blockBackgound,
                              diff.value_or(LayerManager::defaultPairGap));
}

/// Maps by name have texts for keys, so this one reads as a list of (display, flag) pairs.
rt::Ref<rt::List> settingPairs(LayerManager& manager) {
    // A new list is built at each read, so adding or removing pairs in it does not alter the
    // manager's own map.
    const auto pairs = rt::List::create();
    for (const auto& display : manager.settingMap().keys())
        pairs->items().emplace_back(rt::List::create({display, manager.settingMap()[*display]}));
    return pairs;
}

// The registration happens as a side effect of initialising this constant, which nothing else here
// reads. The strings are what callers by name use, so their spelling has to stay even where it
// looks odd. In the three placing entries, &addToLayer, &addToSpecial and &addTolayerRelated are
// the functions above; binding the members instead would change the arguments that callers must
// pass.
const auto registration = rt::defineClass<LayerManager>(codeUnit, "com.fennick.ui.LayerManager")
                              .singleton("Instance")
                              .constant("STAGE_TOP_LAYER", LayerManager::STAGE_TOP_LAYER)
                              .constant("STAGE_DYANMIC_LAYER", LayerManager::STAGE_DYANMIC_LAYER)
                              .constant("GAME_TOP_LAYER", LayerManager::GAME_TOP_LAYER)
                              .constant("GAME_DYNAMIC_LAYER", LayerManager::GAME_DYNAMIC_LAYER)
                              .constant("GAME_UI_LAYER", LayerManager::GAME_UI_LAYER)
                              .constant("GAME_BASE_LAYER", LayerManager::GAME_BASE_LAYER)
                              .constant("GAME_BOTTOM_LAYER", LayerManager::GAME_BOTTOM_LAYER)
                              .constant("GAME_MENU_LAYER", LayerManager::GAME_MENU_LAYER)
                              .constant("STAGE_BOTTOM_LAYER", LayerManager::STAGE_BOTTOM_LAYER)
                              .constant("GAME_DYNAMIC_LAYER2", LayerManager::GAME_DYNAMIC_LAYER2)
                              .constant("NONE_BLOCKGOUND", LayerManager::NONE_BLOCKGOUND)
                              .constant("BLCAK_BLOCKGOUND", LayerManager::BLCAK_BLOCKGOUND)
                              .constant("ALPHA_BLOCKGOUND", LayerManager::ALPHA_BLOCKGOUND)
                              .constant("SMALL_TO_BIG", LayerManager::SMALL_TO_BIG)
                              .method("setup", &LayerManager::setup)
                              .method("getLayerByType", &LayerManager::getLayerByType)
                              .method("cleanLayerByType", &LayerManager::cleanLayerByType)
                              .method("clearGameMenuLayer", &LayerManager::clearGameMenuLayer)
                              .method("clearnStageDynamic", &LayerManager::clearnStageDynamic)
                              .method("clearnGameDynamic", &LayerManager::clearnGameDynamic)
                              .method("cleanGameTop", &LayerManager::cleanGameTop)
                              .method("addToLayer", &addToLayer)
                              .method("addToSpecial", &addToSpecial)
                              .method("addTolayerRelated", &addTolayerRelated)
                              .field("mutiContainer", &LayerManager::mutiContainer)
                              .field("clickPos", &LayerManager::clickPos)
                              .property("settingMap", &settingPairs);

} // namespace

} // namespace framework
