/*
 * Runs tweens on a small object with two numeric members, moving time forward by hand and reading
 * the values between steps. The members are registered by name because tweens address them by
 * text. Values in mid-flight are compared with a tolerance, since the last tick may lie up to 50
 * ms back, while final values must be exact. A shared counter shows whether completion callbacks
 * ran.
 */
#include "runtime/tween/TweenEngine.h"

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

struct TweenEngineTest : testing::Test {
    Rig rig;
    rt::TweenEngine& tweens = rig.service<rt::TweenEngine>();
    rt::Ref<Dial> dial = rig.make<Dial>();
    int completions = 0;

    rt::Callback<void()> counted() {
        return {rig.observer(), [this] { ++completions; }};
    }
};

TEST_F(TweenEngineTest, StartsFromWhereTheDelayEndsAndLandsExactly) {
    dial->y = 7;
    tweens.start(
        dial,
        {.duration = 1000, .delay = 500, .from = {{"y", 0}}, .to = {{"x", 0.3}}, .onComplete = counted()});
    EXPECT_EQ(dial->y, 0);
    rig.advance(400);
    dial->x = 100;
    rig.advance(600);
    // The start value is the 100 set during the delay. Half-way, a quadratic ease-out has covered
    // three quarters: 100 - 99.7 * 0.75 is about 25; a tick 50 ms earlier gives about 30.5, still
    // within 6.
    EXPECT_NEAR(dial->x, 25, 6);
    EXPECT_EQ(completions, 0);

    rig.advance(500 + tick);
    EXPECT_EQ(dial->x, 0.3);
    EXPECT_EQ(dial->y, 7);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweenEngineTest, YoyoGoesOnUntilKilledAlongWithDelayedTweens) {
    tweens.start(dial, {.duration = 1000, .to = {{"x", 1}}, .easing = rt::Easing::SineOut, .yoyo = true});
    tweens.start(dial, {.duration = 10, .delay = 60'000, .to = {{"y", 1}}, .onComplete = counted()});
    // Half-way, a sine ease-out is at sin(45°), about 0.7. The way back mirrors the way out, so it
    // passes 0.7 again and not 0.3.
    for (const double expected : {0.7, 1.0, 0.7, 0.0, 0.7}) {
        rig.advance(500);
        EXPECT_NEAR(dial->x, expected, 0.08);
    }

    tweens.stopTweensOf(dial);
    EXPECT_FALSE(tweens.hasTweens(dial));
    const double stoppedAt = dial->x;
    // Long enough to pass the 60 second delay, so a delayed tween that had survived would show up
    // here.
    rig.advance(61'000);
    EXPECT_EQ(dial->x, stoppedAt);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenEngineTest, ANewerTweenTakesOverItsMembers) {
    tweens.start(dial, {.duration = 1000, .to = {{"x", 10}}, .onComplete = counted()});
    tweens.start(dial, {.duration = 1000, .to = {{"y", 10}}});
    rig.advance(200);
    tweens.start(dial, {.duration = 100, .to = {{"x", -1}}});
    rig.advance(1000);
    EXPECT_EQ(dial->x, -1);
    EXPECT_EQ(dial->y, 10);
    // The first tween lost its only member to the newer one, so it ends without reporting
    // completion.
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenEngineTest, HoldsItsTargetAndSurvivesWhatCallbacksDo) {
    EXPECT_THROW(tweens.start(dial, {.to = {{"z", 1}}}), rt::Error);
    tweens.start(dial, {.duration = 500, .onUpdate = {rig.observer(), [] { throw rt::Error("broken"); }}});

    const rt::Weak<Dial> unowned = dial;
    const auto chain = [&] {
        tweens.stopTweensOf(unowned.lock());
        tweens.start(unowned.lock(), {.duration = 100, .to = {{"y", 1}}, .onComplete = counted()});
    };
    // Hands over the test's only strong reference, so from here the tweens alone keep the object
    // alive.
    tweens.start(std::exchange(dial, nullptr), {.duration = 200, .onComplete = {rig.observer(), chain}});
    rig.advance(300 + 2 * tick);

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(unowned);
    EXPECT_THAT(rig.takeUncaughtErrors(), testing::ElementsAre(HasText("broken")));
}

TEST_F(TweenEngineTest, BlursADisplayObjectBesideItsOtherFilters) {
    const auto view = rig.make<rt::Sprite>();
    const auto glow = rig.make<rt::GlowFilter>();
    view->setFilters({glow});

    tweens.start(view, {.duration = 300, .to = {{"blurX", 25}, {"blurY", 5}, {"alpha", 0.2}}});
    rig.advance(300 + tick);
    ASSERT_EQ(view->filters().size(), 2u);
    EXPECT_EQ(view->filters().back().as<rt::BlurFilter>()->blurX, 25);
    EXPECT_EQ(view->filters().back().as<rt::BlurFilter>()->blurY, 5);

    tweens.start(view, {.duration = 300, .to = {{"blurX", 0}, {"blurY", 0}}});
    rig.advance(300 + tick);
    // A blur of zero in both directions removes the blur filter and leaves the glow.
    EXPECT_TRUE(view->filters() == rt::Filters{glow});
}

} // namespace
} // namespace test
