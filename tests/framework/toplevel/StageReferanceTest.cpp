/*
 * Checks how size changes become resize announcements. The fixture attaches a counting listener
 * through the script-side class, while results are read through the C++ singleton, so both must
 * share one state. Sizes change either through the window or by setting stageWidth and then
 * calling commit.
 */
#include "runtime/core/Function.h"
#include "tests/framework/FrameworkTest.h"

namespace framework {
namespace {

struct StageReferanceTest : test::FrameworkTest {
    StageReferanceTest() {
        // Frames run before the counter is attached, so whatever they announce is not counted.
        runFrames();
        byName().call("addEventListener", {"resize", counter()});
    }

    rt::Value byName() { return classNamed("com.fennick.toplevel.StageReferance"); }
    StageReferance& reference() { return singleton<StageReferance>(); }

    rt::Ref<rt::Function> counter() {
        return rt::Function::create([this](const rt::Arguments&) { return ++resizes; });
    }

    int resizes = 0;
};

TEST_F(StageReferanceTest, FollowsTheStageAndAnnouncesOnceMoreAtTheFrameEnd) {
    stage().setWindowSize({900, 400});
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(reference().stageHeight(), 400);
    EXPECT_EQ(reference().gameStageHeight(), 480);
    EXPECT_DOUBLE_EQ(reference().gameScaleX(), 0.9);
    EXPECT_DOUBLE_EQ(reference().gameScaleY(), 0.8);

    // Three frames add one announcement, not three: the total goes from 1 to 2.
    runFrames(3);
    EXPECT_EQ(resizes, 2);
}

TEST_F(StageReferanceTest, CommitAnnouncesAnyChangeOnTheWayExactlyOnce) {
    const int width = reference().stageWidth();
    byName().set("stageWidth", width);
    byName().call("commit");
    EXPECT_EQ(resizes, 0);

    // Setting the width back does not cancel the change. The first commit reports it and leaves
    // nothing for the second.
    byName().set("stageWidth", width + 1);
    byName().set("stageWidth", width);
    byName().call("commit");
    byName().call("commit");
    EXPECT_EQ(resizes, 1);
}

TEST_F(StageReferanceTest, AFunctionListensOnceByNameAndIsReleasedWhenItIsRemoved) {
    const rt::Value byName = classNamed("com.fennick.toplevel.StageReferance");
    int calls = 0;
    auto function = rt::Function::create([&](const rt::Arguments&) -> rt::Value { return ++calls; });
    byName.call("addEventListener", {"resize", function});
    byName.call("addEventListener", {"resize", function});
    byName.set("stageWidth", 1);
    byName.call("commit");
    EXPECT_EQ(calls, 1);

    const rt::Weak<rt::Function> watched = function;
    // The exchange gives up the test's own strong reference, so the weak one empties only if no
    // listener entry still holds the function.
    byName.call("removeEventListener", {"resize", std::exchange(function, nullptr)});
    EXPECT_FALSE(watched);
}

TEST_F(StageReferanceTest, AHostAtLowerPrioritiesHasTheLastWord) {
    // Without this overwrite the width would follow the window to 900. Reading 1111 shows that the
    // reference's own handlers run before both of these priorities.
    const rt::Listener overwrite(rig.observer(), [&] { reference().setStageWidth(1111); });
    stage().addEventListener(rt::Event::RESIZE, overwrite, {.priority = 99});
    stage().addEventListener(rt::Event::EXIT_FRAME, overwrite, {.priority = -1000});

    stage().setWindowSize({900, 400});
    EXPECT_EQ(reference().stageWidth(), 1111);
    runFrames();
    EXPECT_EQ(reference().stageWidth(), 1111);
}

} // namespace
} // namespace framework
