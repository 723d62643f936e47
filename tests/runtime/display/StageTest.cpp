/*
 * Drives a stage and a movie clip through window sizes, focus, frames and scripts. A test acts,
 * lets time pass with rig.advance where frames matter, then compares the labels that record
 * gathered in heard. takeHeard empties that list, so the next check starts afresh.
 */
#include "runtime/display/FocusEvent.h"
#include "runtime/display/MovieClip.h"
#include "tests/runtime/display/StageFixture.h"

namespace {

using namespace rt;
using TheStage = test::StageFixture;

// The 1200 by 600 stage is fitted into the window first: the smaller of 2400/1200 and 1080/600
// gives scale 1.8, a picture 2160 wide and a margin of 120 on each side. Aligned top left, the
// margin is gone and 180,900 divides to 100,500.
TEST_F(TheStage, ReportsTheWindowOnlyWhileUnscaled) {
    record(stage, Event::RESIZE, "resize");
    stage.setWindowSize({2400, 1080});
    EXPECT_EQ(stage.stageSize(), QSize(1200, 600));
    EXPECT_EQ(stage.stageToWindow().map(QPointF(0, 600)), QPointF(120, 1080));
    stage.setAlign(StageAlign::TopLeft);
    EXPECT_EQ(stage.windowToStage().map(QPointF(180, 900)), QPointF(100, 500));
    EXPECT_EQ(takeHeard(), "");

    stage.set("scaleMode", "noScale");
    EXPECT_EQ(takeHeard(), "resize");
    EXPECT_EQ(stage.stageSize(), QSize(2400, 1080));

    // The rectangle fills the window at scale 2, so window point 100,100 is 50,50 from its corner,
    // which is 10,50 on the stage.
    stage.setFullScreenSourceRect(QRectF(-40, 0, 1200, 540));
    EXPECT_EQ(takeHeard(), "resize");
    EXPECT_EQ(stage.stageSize(), QSize(1200, 540));
    EXPECT_EQ(stage.windowToStage().map(QPointF(100, 100)), QPointF(10, 50));
    EXPECT_THROW(stage.setFullScreenSourceRect(QRectF(0, 0, 0, 600)), Error);

    // Repeating the size keeps the source rectangle; a new size drops it and sends the one resize
    // heard.
    stage.setWindowSize({2400, 1080});
    EXPECT_EQ(stage.stageSize(), QSize(1200, 540));
    stage.setWindowSize({1600, 900});
    EXPECT_EQ(takeHeard(), "resize");
    EXPECT_EQ(stage.stageSize(), QSize(1600, 900));
}

TEST_F(TheStage, FocusMovesWithEventsAndLeavesWithItsObject) {
    const auto first = box(stage, {0, 0, 10, 10});
    const auto second = box(*box(stage, {0, 0, 10, 10}), {0, 0, 10, 10});
    record(stage, FocusEvent::FOCUS_IN, "in");
    record(stage, FocusEvent::FOCUS_OUT, "out");
    stage.setFocus(first);
    stage.setFocus(second);
    stage.setFocus(second);
    EXPECT_EQ(takeHeard(), "in out in");
    stage.removeChild(second->parent());
    EXPECT_EQ(takeHeard(), "out");
    EXPECT_FALSE(stage.focus());
}

TEST_F(TheStage, FramesKeepTheRateAndReachObjectsOffTheStage) {
    auto loose = rig.make<Shape>();
    record(*loose, Event::ENTER_FRAME, "frame");
    rig.advance(1000);
    EXPECT_EQ(heard.size(), 30);
    stage.setFrameRate(60);
    rig.advance(1000);
    EXPECT_EQ(heard.size(), 90);
    // The listener does not keep the shape alive, so dropping this reference ends its frames.
    loose = nullptr;
    rig.advance(1000);
    EXPECT_EQ(heard.size(), 90);
}

/// Four frames, which show as the clip's x.
struct Slide final : Timeline {
    int totalFrames() const override { return 4; }
    std::vector<FrameLabel> labels() const override { return {{"middle", 3}}; }
    void showFrame(MovieClip& clip, int frame) override { clip.setX(frame); }
};

class Clips : public test::StageFixture {
protected:
    Clips() {
        stage.setFrameRate(10);
        clip->setTimeline(std::make_shared<Slide>());
    }

    // Relies on the constructor's rate of 10, at which a frame lasts 100 ms.
    void runFrames(int count) { rig.advance(count * 100); }

    Ref<MovieClip> clip = rig.make<MovieClip>();
};

TEST_F(Clips, LoopJumpAndStop) {
    // Five steps from frame 1 show 2, 3, 4, 1, 2.
    runFrames(5);
    EXPECT_EQ(clip->x(), 2);
    // Numbers are clamped to 1 through 4, and frame 4 still reports the label set at 3.
    clip->gotoAndStop(142);
    runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(clip->currentLabel(), "middle");
    clip->gotoAndStop(0);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->call("gotoAndPlay", {"middle"});
    runFrames(1);
    EXPECT_EQ(clip->x(), 4);
    EXPECT_THROW(clip->gotoAndStop("nowhere"), Error);
}

TEST_F(Clips, ScriptsRunBetweenTheFrameEventsAndMayThrow) {
    record(stage, Event::ENTER_FRAME, "enter");
    record(stage, Event::EXIT_FRAME, "exit");
    clip->setFrameScript(2, [&] {
        heard << "script";
        throw Error("broken");
    });
    clip->setFrameScript(3, [&] { clip->stop(); });
    // Frame 2 throws yet still gets its exit event. Frame 3 stops the clip, so the third step has
    // events but no new frame.
    runFrames(3);
    EXPECT_EQ(takeHeard(), "enter script exit enter exit enter exit");
    EXPECT_EQ(rig.takeUncaughtErrors().size(), 1);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(Clips, NamedChildrenAndLoosePropertiesAreMembers) {
    box(*clip, {7, 0, 10, 10})->setName("bar");
    clip->set("score", 100);
    EXPECT_EQ(clip->get("bar").get("x"), Value(7));
    EXPECT_EQ(clip->get("score"), Value(100));
    EXPECT_FALSE(clip->has("other"));
}

} // namespace
