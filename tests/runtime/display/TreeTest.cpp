/*
 * Checks the display tree: which events a change of parent sends, what the tree refuses, how
 * objects are measured, and which object a point hits. Most tests stack filled boxes on the stage,
 * later ones above earlier ones, and ask for bounds or targets in stage coordinates. Event order
 * is read from the labels in heard, as the stage's capturing listener runs before the child's own.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/SimpleButton.h"
#include "tests/runtime/display/StageFixture.h"

namespace {

using namespace rt;
using DisplayTree = test::StageFixture;
using testing::ElementsAre;

TEST_F(DisplayTree, StageEventsReachEveryDescendantAndReorderingSendsNone) {
    const auto parent = rig.make<Sprite>();
    const auto child = box(*parent, {0, 0, 10, 10});
    const auto sibling = box(stage, {0, 0, 10, 10});
    record(stage, Event::ADDED_TO_STAGE, "captured", {.capture = true});
    record(*child, Event::ADDED_TO_STAGE, "added");
    record(*child, Event::REMOVED_FROM_STAGE, "removed");

    // Both parent and child pass the stage's capturing listener, hence two captures for one call.
    stage.addChildAt(parent, 0);
    EXPECT_EQ(takeHeard(), "captured captured added");
    // Adding a child its parent already has just moves it to the top, so no events follow.
    stage.addChild(parent);
    EXPECT_THAT(stage.children(), ElementsAre(sibling, parent));
    EXPECT_EQ(takeHeard(), "");
    // A move between two parents on the stage counts as leaving and arriving again.
    sibling->addChild(child);
    EXPECT_EQ(takeHeard(), "removed captured added");
    EXPECT_EQ(parent->numChildren(), 0);
    sibling->removeFromParent();
    EXPECT_EQ(takeHeard(), "removed");
    EXPECT_FALSE(child->stage());
}

TEST_F(DisplayTree, ListenersMayRearrangeTheTree) {
    const auto parent = rig.make<Sprite>();
    const auto late = rig.make<Sprite>();
    record(*late, Event::ADDED_TO_STAGE, "added");
    record(*late, Event::REMOVED_FROM_STAGE, "removed");
    // Here the tree changes while the events of an earlier change are still being sent. The late
    // sprite joins a parent that is already on the stage and must hear of it once, not again from
    // the walk over the parent's children. The other listener removes a parent that is just being
    // removed.
    parent->addEventListener(Event::ADDED_TO_STAGE, {rig.observer(), [&] { parent->addChild(late); }});
    parent->addEventListener(Event::REMOVED_FROM_STAGE,
                             {rig.observer(), [&] { parent->removeFromParent(); }});

    stage.addChild(parent);
    stage.removeChild(parent);
    stage.addChild(parent);
    EXPECT_EQ(takeHeard(), "added removed added");
    EXPECT_EQ(stage.numChildren(), 1);
}

TEST_F(DisplayTree, RefusesWhatWouldBreakIt) {
    const auto parent = box(stage, {0, 0, 10, 10});
    const auto child = box(*parent, {0, 0, 10, 10});
    EXPECT_THROW(child->addChild(parent), Error);
    EXPECT_THROW(parent->addChild(nullptr), Error);
    // With one child, an insertion may go to index 0 or 1, while reading allows 0 alone.
    EXPECT_THROW(parent->addChildAt(rig.make<Sprite>(), 2), Error);
    EXPECT_THROW(parent->getChildAt(1), Error);
    EXPECT_THROW(stage.removeChild(child), Error);
    EXPECT_EQ(child->stage(), &stage);
}

TEST_F(DisplayTree, AClosedDomainsObjectsLeaveTheStage) {
    const auto game = rig.runtime().createDomain();
    const Weak<Sprite> sprite = stage.addChild(game->make<Sprite>()).as<Sprite>();
    // The child's mask is its own parent, so the two refer to each other. Closing the domain must
    // free them all the same, which the weak reference shows.
    sprite->addNew<Sprite>()->setMask(sprite.lock());
    game->close();
    rig.advance();
    EXPECT_FALSE(sprite);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(DisplayTree, MeasuresThroughScaleRotationAndStrokes) {
    const auto parent = box(stage, {100, 50, 30, 20});
    const auto line = parent->addNew<Shape>();
    // A stroke of 4 reaches 2 beyond the line, so the bounds run from -2 to 52. getRect leaves
    // strokes out and ends at 50.
    line->graphics().lineStyle(4).moveTo(0, 10).lineTo(50, 10);
    EXPECT_EQ(parent->getBounds(), QRectF(-2, 0, 54, 20));
    EXPECT_EQ(parent->getRect(&stage), QRectF(100, 50, 50, 20));

    line->removeFromParent();
    parent->set("width", "100");
    EXPECT_EQ(parent->width(), 100);
    // 450 degrees wrap to 90. The width seen is now the local height of 20, so a width of 40
    // doubles the vertical scale and leaves the 100 alone. The box turns about its corner at
    // 100,50 and therefore covers x 60 to 100 and y 50 to 150.
    parent->setRotation(450);
    parent->setWidth(40);
    EXPECT_EQ(parent->rotation(), 90);
    EXPECT_EQ(parent->getBounds(&stage), QRectF(60, 50, 40, 100));
    EXPECT_EQ(parent->globalToLocal({60, 150}), QPointF(30, 20));

    const auto empty = rig.make<Sprite>();
    // An empty sprite has no width to scale from, and a NaN position is ignored, so neither call
    // touches the matrix.
    empty->setWidth(10);
    empty->setX(std::nan(""));
    EXPECT_TRUE(empty->matrix().isIdentity());
}

TEST_F(DisplayTree, HitsFollowTheShapeWhateverItsOpacity) {
    const auto ring = rig.make<Sprite>();
    // The second circle cuts a hole of radius 20. Point 10,50 is 40 from the centre and hits the
    // ring; 2,2 is about 68 away and hits just the bounding box.
    ring->graphics().beginFill(0, 0).drawCircle(50, 50, 50).drawCircle(50, 50, 20);
    stage.addChild(ring);
    EXPECT_TRUE(ring->hitTestPoint(10, 50, true));
    EXPECT_FALSE(ring->hitTestPoint(50, 50, true));
    EXPECT_FALSE(ring->hitTestPoint(2, 2, true));
    EXPECT_TRUE(ring->hitTestPoint(2, 2));

    const auto cover = box(stage, {5, 40, 20, 20});
    box(stage, {0, 0, 100, 100})->setVisible(false);
    EXPECT_TRUE(ring->hitTestObject(cover));
    EXPECT_THAT(stage.getObjectsUnderPoint({10, 50}), ElementsAre(ring, cover));
}

TEST_F(DisplayTree, FindsWhoTakesTheMouse) {
    const auto back = box(stage, {0, 0, 200, 200});
    const auto panel = box(stage, {0, 0, 100, 100});
    const auto button = box(*panel, {10, 10, 20, 20});
    const auto label = box(*panel, {10, 10, 60, 20});
    // The label lies over the button but lets the mouse through: to the button at 15,15 and to the
    // panel at 50,15.
    label->setMouseEnabled(false);
    EXPECT_EQ(stage.mouseTargetAt({15, 15}), button);
    EXPECT_EQ(stage.mouseTargetAt({50, 15}), panel);
    EXPECT_EQ(stage.mouseTargetAt({300, 15}), &stage);

    panel->setMouseChildren(false);
    EXPECT_EQ(stage.mouseTargetAt({15, 15}), panel);
    panel->setMouseEnabled(false);
    EXPECT_EQ(stage.mouseTargetAt({15, 15}), back);
    // A panel that takes no mouse itself still lets its children take it.
    panel->setMouseChildren(true);
    EXPECT_EQ(stage.mouseTargetAt({15, 15}), button);

    // The scroll rectangle shows the panel's content from 10,10 at the panel's own corner, cut to
    // 10 by 10. Stage point 5,5 is thus content point 15,15, on the button, while stage point
    // 15,15 falls outside the panel.
    panel->setScrollRect(QRectF(10, 10, 10, 10));
    EXPECT_EQ(stage.mouseTargetAt({5, 5}), button);
    EXPECT_EQ(stage.mouseTargetAt({15, 15}), back);
    // The mask lies on top but is no target itself. The back is hit just where both overlap, from
    // 150 to 200.
    back->setMask(box(stage, {150, 150, 100, 100}));
    EXPECT_EQ(stage.mouseTargetAt({160, 160}), back);
    EXPECT_EQ(stage.mouseTargetAt({140, 160}), &stage);
    EXPECT_EQ(stage.mouseTargetAt({210, 210}), &stage);
}

TEST_F(DisplayTree, AHitAreaStandsInForTheShape) {
    const auto button = box(stage, {100, 100, 50, 50});
    button->setMouseChildren(false);
    // The hit area covers x 140 to 170 on the stage. It replaces the button's own shape, and works
    // although it is invisible.
    button->setHitArea(box(*button, {40, 0, 30, 30}));
    button->hitArea()->setVisible(false);
    EXPECT_EQ(stage.mouseTargetAt({160, 110}), button);
    EXPECT_EQ(stage.mouseTargetAt({110, 110}), &stage);
}

TEST_F(DisplayTree, ASimpleButtonSwapsItsPictures) {
    const auto picture = [&](int side) { return rig.make<Bitmap>(rig.make<BitmapData>(side, side)); };
    // The sides tell the pictures apart: up 10, over 20, no down picture, hit area 40. Point 30,30
    // is inside the hit area alone, and pressing without a down picture shows the up one.
    const auto button = rig.make<SimpleButton>(picture(10), picture(20), nullptr, picture(40));
    stage.addChild(button);
    EXPECT_EQ(stage.mouseTargetAt({30, 30}), button);
    EXPECT_THAT(stage.getObjectsUnderPoint({5, 5}), ElementsAre(button));
    button->dispatch("rollOver");
    EXPECT_EQ(button->width(), 20);
    button->dispatch("mouseDown");
    EXPECT_EQ(button->width(), 10);
}

} // namespace
