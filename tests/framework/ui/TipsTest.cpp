/*
 * Moves a pointer over a target and checks where its tip lands, how the tip keeps up with the
 * target and what happens while its style is unknown. The fixture puts one 200 by 20 target on the
 * base layer; hover brings the pointer onto it and reads the tip back from the top layer, with
 * null for no tip.
 */
#include "framework/ui/ShowTipManager.h"
#include "tests/framework/ui/Bubble.h"
#include "tests/framework/ui/StyleTest.h"
#include "tests/support/Finger.h"
#include "tests/support/TestTransport.h"

namespace framework {
namespace {

using test::Bubble;

struct Tips : test::StyleTest {
    Tips() {
        singleton<ShowTipManager>().setup();
        target->setWidth(200);
        target->setHeight(20);
        target->setTipStyle("test.Bubble");
        target->setTipData("hello");
        layers().addToLayer(target, LayerManager::GAME_BASE_LAYER);
    }

    // Goes to an empty spot first, since a pointer already on the target would not enter it again.
    rt::Ref<Bubble> hover() {
        finger.moveTo({600, 400});
        finger.moveTo(test::centreOf(target));
        return shown();
    }

    rt::Ref<Bubble> shown() {
        const auto container = layers().getLayerByType(LayerManager::STAGE_TOP_LAYER);
        return container->numChildren() > 0 ? container->getChildAt(0).as<Bubble>() : nullptr;
    }

    test::Finger finger{rig};
    rt::Ref<Component> target = box<Component>(200, 20);
};

TEST_F(Tips, APlacedTipTakesTheFirstSideThatFitsOrTheCheapest) {
    struct Case {
        QPointF target;
        const char* directions;
        QPointF tip;
    };
    // The tip is 60 by 30. Above a target at 100,0 it is centred at 200 - 30 = 170 and stays at
    // -30, as no other side is allowed. To the right of it, 10 - 15 = -5 slides to 0. The first
    // case passes over side 1 and takes side 2, at 0 + 200.
    const Case cases[] = {
        {{0, 100}, "1,2", {200, 95}}, {{100, 0}, "0", {170, -30}},   {{100, 100}, "", {170, 70}},
        {{100, 0}, "2", {300, 0}},    {{-90, 100}, "4,3", {0, 120}}, {{100, 100}, "7", {300, 120}},
    };
    target->setIsFollowMouse(false);
    for (const Case& placed : cases) {
        target->setPosition(placed.target);
        target->setTipDirctions(placed.directions);
        EXPECT_EQ(hover()->position(), placed.tip) << placed.directions;
    }
}

TEST_F(Tips, AFollowingTipStaysOnTheStageAndGoesWithItsTarget) {
    target->move(1000, 580);
    // The pointer is at 1100,590. Across, 1100 + 60 still fits into 1200; down, the tip is held at
    // 600 - 30 = 570.
    EXPECT_EQ(hover()->position(), QPointF(1100, 570));
    target->setTipData("changed");
    // Read without another hover, as new data must reach a tip that is already up.
    EXPECT_EQ(shown()->data, "changed");
    target->dispose();
    EXPECT_FALSE(shown());
}

TEST_F(Tips, AnUnknownStyleFetchesTheTipResourcesOnce) {
    settings().RESOURCE_PATH = "http://resources.test/";
    target->setTipStyle("late");
    EXPECT_FALSE(hover());
    rig.advance(60'000);
    const auto requests = rig.transport().requests().size();
    EXPECT_GT(requests, 0u);

    // The style is still missing, but the second attempt must not send further requests.
    EXPECT_FALSE(hover());
    rig.advance(60'000);
    EXPECT_EQ(rig.transport().requests().size(), requests);
    addStyles(R"(<custom stylename="late" classname="test.Bubble"/>)");
    EXPECT_TRUE(hover());
}

} // namespace
} // namespace framework
