/*
 * Exercises the tweener on an object with two registered numbers: each test starts tweens,
 * advances the rig's clock and compares the members with what the elapsed time should give. Checks
 * made while a tween runs allow for the tick interval; checks of an end value add at least one
 * tick to the duration. Completions are counted in the fixture, so a count of zero proves that a
 * stopped or replaced tween stayed silent.
 */
#include "runtime/tween/Tweener.h"

#include "runtime/core/DefineClass.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Sprite.h"
#include "tests/support/Testing.h"

namespace test {
namespace {

/// The longest wait for the next tick.
constexpr rt::Millis tick = 50;

struct Dial : rt::Object {
    double x = 0;
    double y = 0;
};

const auto registration =
    rt::defineClass<Dial>("tweenTest", "test.Dial").field("x", &Dial::x).field("y", &Dial::y);

struct TweenerTest : testing::Test {
    Rig rig;
    rt::Tweener& tweener = rig.service<rt::Tweener>();
    rt::Ref<Dial> dial = rig.make<Dial>();
    int completions = 0;

    rt::Callback<void()> counted() {
        return {rig.observer(), [this] { ++completions; }};
    }
};

TEST_F(TweenerTest, StartsFromWhereTheDelayEndsAndLandsExactly) {
    dial->y = 7;
    tweener.start(
        dial,
        {.duration = 1000, .delay = 500, .from = {{"y", 0}}, .to = {{"x", 0.3}}, .onComplete = counted()});
    // A from value is applied at once, even though the tween itself waits 500 ms; its goal is then
    // the 7 that the member held before.
    EXPECT_EQ(dial->y, 0);
    rig.advance(400);
    dial->x = 100;
    rig.advance(600);
    EXPECT_NEAR(dial->x, 25, 6);
    EXPECT_EQ(completions, 0);

    rig.advance(500 + tick);
    // The end value is compared exactly, so it must be the given 0.3 and not a sum with a rounding
    // error.
    EXPECT_EQ(dial->x, 0.3);
    EXPECT_EQ(dial->y, 7);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweener.count(), 0);
}

TEST_F(TweenerTest, YoyoGoesOnUntilKilledAlongWithDelayedTweens) {
    tweener.start(dial, {.duration = 1000, .to = {{"x", 1}}, .easing = rt::Easing::SineOut, .yoyo = true});
    tweener.start(dial, {.duration = 10, .delay = 60'000, .to = {{"y", 1}}, .onComplete = counted()});
    for (const double expected : {0.7, 1.0, 0.7, 0.0, 0.7}) {
        rig.advance(500);
        EXPECT_NEAR(dial->x, expected, 0.08);
    }

    tweener.killTweensOf(dial);
    EXPECT_FALSE(tweener.isTweening(dial));
    const double stoppedAt = dial->x;
    rig.advance(61'000);
    EXPECT_EQ(dial->x, stoppedAt);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenerTest, ANewerTweenTakesOverItsMembers) {
    tweener.start(dial, {.duration = 1000, .to = {{"x", 10}}, .onComplete = counted()});
    tweener.start(dial, {.duration = 1000, .to = {{"y", 10}}});
    rig.advance(200);
    // Only x is taken over; the tween on y, started separately, runs on to 10.
    tweener.start(dial, {.duration = 100, .to = {{"x", -1}}});
    rig.advance(1000);
    EXPECT_EQ(dial->x, -1);
    EXPECT_EQ(dial->y, 10);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenerTest, HoldsItsTargetAndSurvivesWhatCallbacksDo) {
    // A member name that the object does not have is refused at the start and not at the first
    // tick.
    EXPECT_THROW(tweener.start(dial, {.to = {{"z", 1}}}), rt::Error);
    tweener.start(dial, {.duration = 500, .onUpdate = {rig.observer(), [] { throw rt::Error("broken"); }}});

    const rt::Weak<Dial> unowned = dial;
    const auto chain = [&] {
        // Called from within the completion of a tween on the same object, so the tweener must
        // bear having its tweens removed and added while it is going through them.
        tweener.killTweensOf(unowned.lock());
        tweener.start(unowned.lock(), {.duration = 100, .to = {{"y", 1}}, .onComplete = counted()});
    };
    tweener.start(std::exchange(dial, nullptr), {.duration = 200, .onComplete = {rig.observer(), chain}});
    rig.advance(300 + 2 * tick);

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(unowned);
    // A single error is expected although several ticks pass, so a tween whose callback throws is
    // not called again.
    EXPECT_THAT(rig.takeUncaughtErrors(), testing::ElementsAre(HasText("broken")));
}

TEST_F(TweenerTest, BlursADisplayObjectBesideItsOtherFilters) {
    const auto view = rig.make<rt::Sprite>();
    const auto glow = rig.make<rt::GlowFilter>();
    view->setFilters({glow});

    // Blur is not a member of the sprite but is kept in a filter, added after the glow, while
    // alpha is tweened beside it.
    tweener.start(view, {.duration = 300, .to = {{"blurX", 25}, {"blurY", 5}, {"alpha", 0.2}}});
    rig.advance(300 + tick);
    ASSERT_EQ(view->filters().size(), 2u);
    EXPECT_EQ(view->filters().back().as<rt::BlurFilter>()->blurX, 25);
    EXPECT_EQ(view->filters().back().as<rt::BlurFilter>()->blurY, 5);

    tweener.start(view, {.duration = 300, .to = {{"blurX", 0}, {"blurY", 0}}});
    rig.advance(300 + tick);
    EXPECT_TRUE(view->filters() == rt::Filters{glow});
}

} // namespace
} // namespace test
