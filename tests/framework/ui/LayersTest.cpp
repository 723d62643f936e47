/*
 * Checks where the layer manager puts displays and when it takes them away: the stacking of
 * layers, the modal background, menus, centring, and side and pair placement. The expected
 * positions follow from the stage size, which is 1200 by 600 unless a test sets its own.
 */
#include "framework/ui/core/UISpriteLayer.h"
#include "tests/framework/ui/StyleTest.h"
#include "tests/support/Finger.h"

namespace framework {
namespace {

using Layers = test::StyleTest;
using testing::ElementsAre;

TEST_F(Layers, StandInTheirFixedOrder) {
    const auto layer = [&](int type) { return layers().getLayerByType(type); };
    // Layer 8 is a group that holds seven other layers, so only three are direct children of the
    // stage.
    EXPECT_THAT(stage().children(), ElementsAre(layer(8), layer(1), layer(0)));
    EXPECT_THAT(layer(8)->children(),
                ElementsAre(layer(6), layer(5), layer(4), layer(3), layer(9), layer(7), layer(2)));
    EXPECT_EQ(layer(4)->qualifiedClassName(), "com.fennick.ui.core::UISpriteLayer");
    EXPECT_FALSE(layer(10));
}

TEST_F(Layers, ABackgroundStaysUnderTheNewestChildThatAskedForIt) {
    const auto older = box(50, 50);
    const auto newer = box(50, 50);
    const Placement modal{.blockBackgound = LayerManager::BLCAK_BLOCKGOUND, .containerType = 1};
    layers().addToLayer(older, LayerManager::GAME_UI_LAYER, modal);
    layers().addToLayer(newer, LayerManager::GAME_UI_LAYER, modal);

    const auto side = layers().getLayerByType(4).as<UISpriteLayer>()->getContainerByType(1);
    const auto background = side->getChildAt(1);
    EXPECT_THAT(side->children(), ElementsAre(older, background, newer));
    // The stage plus a margin of 1000 left and right and 500 above and below: 1000 + 1200 + 1000 =
    // 3200.
    EXPECT_EQ(background->getBounds(), QRectF(-1000, -500, 3200, 1600));
    // The tap lands beside both boxes, on the background, and the focus goes to the box above it.
    test::Finger(rig).tap(QPointF(900, 300));
    EXPECT_EQ(stage().focus(), newer);

    newer->removeFromParent();
    EXPECT_THAT(side->children(), ElementsAre(background, older));
    older->removeFromParent();
    EXPECT_EQ(side->numChildren(), 0);
}

TEST_F(Layers, AMenuStaysOnScreenAndClosesOnAPressOutside) {
    const auto menu = box<Component>(300, 100);
    menu->setWidth(300);
    menu->setX(1100);
    layers().addToLayer(menu, LayerManager::GAME_MENU_LAYER);
    // At 1100 the 300 wide menu would end at 1400, so it is pulled back to 1200 - 300.
    EXPECT_EQ(menu->x(), 900);

    test::Finger(rig).tap(menu);
    EXPECT_FALSE(menu->isDie);
    test::Finger(rig).tap(QPointF(10, 10));
    EXPECT_TRUE(menu->isDie);
}

TEST_F(Layers, CentringUsesTheFlooredSizeAndRecentringTheRealOne) {
    stage().setWindowSize({700, 400});
    const auto display = box(300, 200);
    classNamed("com.fennick.ui.LayerManager").get("Instance").call("addToLayer", {display, 3, true, true});
    // The first centring counts the window as 800 by 480: (800 - 300) / 2 = 250 and (480 - 200) /
    // 2 = 140. After the resize event the real 700 by 400 gives 200 and 100.
    EXPECT_EQ(display->position(), QPointF(250, 140));
    stage().dispatch(rt::Event::RESIZE);
    EXPECT_EQ(display->position(), QPointF(200, 100));
}

TEST_F(Layers, PlaceAtTheSideAndInPairsAndRaiseWhatIsPressed) {
    stage().setWindowSize({1000, 600});
    const auto first = box(400, 100);
    const auto second = box(200, 100);
    layers().addTolayerRelated(first, second, LayerManager::GAME_DYNAMIC_LAYER);
    // The widths alone are centred, (1000 - 400 - 200) / 2 = 200. The gap of 35 comes on top: 200
    // + 400 + 35 = 635.
    EXPECT_EQ(first->x(), 200);
    EXPECT_EQ(second->x(), 635);
    test::Finger(rig).tap(first);
    EXPECT_THAT(first->parent()->children(), ElementsAre(second, first));

    layers().addToSpecial(second, 2, {.direction = SidePlacement::flushRight, .offset = {-5, 10}});
    // Across, 1000 - 200 - 5 = 795. Down, the middle (600 - 100) / 2 = 250 plus the offset of 10.
    EXPECT_EQ(second->position(), QPointF(795, 260));
}

} // namespace
} // namespace framework
