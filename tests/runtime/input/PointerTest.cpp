/*
 * Sends pointer movements, taps, drags and gestures through the finger and checks which events
 * come out, in what order and with which coordinates. Listeners on the stage often capture, so
 * that they also hear events that do not bubble. Positions given to the finger are stage
 * coordinates.
 */
#include "runtime/input/Gestures.h"
#include "runtime/input/Mouse.h"
#include "runtime/input/MouseEvent.h"
#include "tests/runtime/input/InputScene.h"

namespace {

using namespace rt;
using PointerInput = test::InputScene;

TEST_F(PointerInput, RollEventsSkipTheCommonAncestor) {
    const auto panel = addBox(stage, "panel", {0, 0, 300, 100});
    addBox(*panel, "a", {0, 0, 50, 50});
    addBox(*panel, "b", {100, 0, 50, 50});
    record(stage, {"mouseOver", "mouseOut", "rollOver", "rollOut"}, {.capture = true});

    finger.moveTo({10, 10});
    EXPECT_EQ(takeHeard(), "rollOver panel, rollOver a, mouseOver a");
    // The panel holds both boxes, so the pointer never leaves it and it gets no roll event.
    // Leaving runs from the inside out, entering from the outside in.
    finger.moveTo({110, 10});
    EXPECT_EQ(takeHeard(), "mouseOut a, rollOut a, rollOver b, mouseOver b");
    finger.moveTo({500, 500});
    EXPECT_EQ(takeHeard(), "mouseOut b, rollOut b, rollOut panel");
}

TEST_F(PointerInput, AClickNeedsPressAndReleaseOnOneTarget) {
    const auto box = addBox(stage, "box", {0, 0, 50, 50});
    record(stage, {"mouseDown", "mouseUp", "click"}, {.capture = true});
    finger.tap(box);
    EXPECT_EQ(takeHeard(), "mouseDown box, mouseUp box, click box");
    // Press and release have different targets here, the box and the stage, so no click follows.
    finger.drag({10, 10}, {200, 10});
    EXPECT_EQ(takeHeard(), "mouseDown box, mouseUp");
    finger.tap({200, 10});
    EXPECT_EQ(takeHeard(), "mouseDown, mouseUp, click");
}

TEST_F(PointerInput, OnlyAQuickSecondClickOnAWillingTargetIsDouble) {
    const auto box = addBox(stage, "box", {0, 0, 50, 50});
    record(stage, {"click", "doubleClick"});
    for (const auto& [enabled, pause, second] :
         {std::tuple{false, 100, "click"}, {true, 600, "click"}, {true, 100, "doubleClick"}}) {
        // Keeps the last click of one round from pairing with the first of the next.
        rig.advance(1000);
        box->setDoubleClickEnabled(enabled);
        finger.tap(box);
        rig.advance(pause);
        finger.tap(box);
        // The second tap arrives as doubleClick in place of click, not in addition to it.
        EXPECT_EQ(takeHeard(), format("click box, {} box", second));
    }
}

TEST_F(PointerInput, RealAndSyntheticEventsKnowBothPointsUnderASourceRectangle) {
    stage.setScaleMode(StageScaleMode::NoScale);
    stage.setFullScreenSourceRect(QRectF(100, 100, 300, 150));
    const auto box = addBox(stage, "box", {200, 150, 20, 20});
    // At scale 2 and position 200,150, stage point 210,170 is 5,10 inside the box. The synthetic
    // event is given just the local point and must work out the same stage point, unmoved by the
    // source rectangle's corner.
    box->setScale(2);
    box->addEventListener("click", {rig.observer(), [&](MouseEvent& event) {
                                        heard << format("{},{} {},{}", event.localX(), event.localY(),
                                                        event.stageX(), event.stageY());
                                    }});
    finger.tap({210, 170});
    box->dispatch<MouseEvent>("click", MouseState{.local = {5, 10}});
    EXPECT_EQ(takeHeard(), "5,10 210,170, 5,10 210,170");
}

TEST_F(PointerInput, ADraggedSpriteKeepsItsOffsetInAScaledParent) {
    const auto parent = stage.addNew<Sprite>();
    parent->setScale(2);
    const auto box = addBox(*parent, "box", {10, 10, 50, 50});
    box->addEventListener("mouseDown", {box.get(), &Sprite::startDrag});
    box->addEventListener("mouseUp", {box.get(), &Sprite::stopDrag});
    // In the parent's coordinates the press is at 15,15, which is 5,5 inside the box. The release
    // at 230,130 is 115,65 there, and less the offset this gives 110,60.
    finger.drag({30, 30}, {230, 130});
    // The drag ended with the release, so this move must not carry the box along.
    finger.moveTo({500, 500});
    EXPECT_EQ(box->position(), QPointF(110, 60));
}

TEST_F(PointerInput, ThePointerComesBackWhenTheGameThatHidItEndsInItsOwnHandler) {
    const Ref<Domain> game = rig.runtime().createDomain();
    const auto root = game->make<Sprite>();
    stage.addChild(root);
    addBox(*root, "button", {0, 0, 50, 50})->setButtonMode(true);
    finger.moveTo({10, 10});
    EXPECT_EQ(rig.device().pointer().shape, PointerShape::Hand);

    // The hiding is tied to the root, so it must end with the root's game, even though nobody asks
    // for the pointer back.
    rig.service<Mouse>().hide(*root);
    root->addEventListener("mouseDown", {root.get(), [&] { game->close(); }});
    finger.press({10, 10});
    // Right after the handler closed the game the pointer is still hidden; the arrow is checked
    // after a step and the release.
    EXPECT_EQ(rig.device().pointer().shape, PointerShape::Hidden);
    rig.advance();
    finger.release();
    EXPECT_EQ(rig.device().pointer().shape, PointerShape::Arrow);
}

TEST_F(PointerInput, GesturesArriveOnlyWhileEnabled) {
    record(stage, {GestureEvent::GESTURE_ZOOM, GestureEvent::GESTURE_PAN});
    // Gestures are still off, so this pinch leaves no trace in the result.
    finger.pinch({10, 10}, 2);
    rig.service<Gestures>().setEnabled(true);
    finger.pan({10, 10}, {5, 0});
    finger.pinch({10, 10}, 2);
    EXPECT_EQ(takeHeard(), "gesturePan, gestureZoom");
}

} // namespace
