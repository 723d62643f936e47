/*
 * Checks the effects by the pixels they draw over a button, by what the mouse hits there and by
 * what is left behind once they end. The fixture shows one button and makes effects for it through
 * the domain's manager; the tests then move time on by frames or milliseconds and sample fixed
 * points. `shine` turns a sampled colour into a share of the full brightness, so that expectations
 * need no exact shades.
 */
#include "framework/effect/AddMovieEffect.h"
#include "framework/effect/EffectManager.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/framework/ui/Showroom.h"

namespace framework {
namespace {

struct Effects : test::Showroom {
    static constexpr QPointF middle{140, 120};
    /// The button's colour at the intensity 40.
    static constexpr unsigned brightened = 0x6BAEF1;

    EffectManager& manager() { return singleton<EffectManager>(); }

    rt::Ref<IEffect> play(int type, const rt::Dictionary::Entries& options) {
        const auto effect = manager().creatEffect(type, target, {rt::Dictionary::create(options)});
        effect->play();
        return effect;
    }

    /// How much of the way from the plain button to the brightened one its middle shows.
    double shine() {
        // Green alone is compared: the plain button gives 0, and the green of `brightened`, 0xAE
        // or 174, gives 1.
        return double(qGreen(colorAt(middle)) - qGreen(keyColor)) / (qGreen(brightened) - qGreen(keyColor));
    }

    rt::Ref<BaseButton> target = show("button");
};

TEST_F(Effects, MoviesStandBesideTheTargetAndLetTheMouseThrough) {
    const auto square = box(10, 10);
    const rt::Value byName = classNamed("com.fennick.effect.EffectManager").get("Instance");
    const auto effect =
        byName.call("creatEffect", {1, target, square, "art.Gem", rt::toValue(QPointF(35, 16))})
            .as<AddMovieEffect>();
    effect->play();
    // The offset (35, 16) counts from (100, 100). The square then covers x 135 to 145 and y 116 to
    // 126, so `middle` lies on it and (110, 110) does not.
    EXPECT_EQ(square->position(), QPointF(135, 116));
    EXPECT_EQ(colorAt(middle), 0x336699u);
    EXPECT_EQ(colorAt({110, 110}), 0xD02020u);
    // The square covers this point, yet the button must still get the mouse.
    EXPECT_EQ(stage().mouseTargetAt(middle), target);
    effect->stop();
    EXPECT_EQ(colorAt(middle), keyColor);
}

TEST_F(Effects, TheBandSweepsAcrossOnceOrAgainAndAgain) {
    // From -160 to 240 in steps of 15, the default that a speed of 0 keeps.
    constexpr int framesOfAPass = 28;
    for (const bool isLoop : {false, true}) {
        const auto effect =
            play(EffectTypes::SHINER_ANIMATION, {{"speed", 0}, {"intensity", 40}, {"isLoop", isLoop}});
        // The first pass shines in both cases, the second only when the effect loops.
        for (const bool shines : {true, isLoop}) {
            double brightest = 0;
            for (int frame = 0; frame < framesOfAPass; ++frame) {
                runFrames();
                // The band crosses the middle for a few frames only, so the peak of the whole pass
                // counts.
                brightest = std::max(brightest, shine());
            }
            EXPECT_NEAR(brightest, shines ? 1 : 0, 0.15);
            EXPECT_EQ(colorAt(middle), keyColor);
            // An effect that runs once must drop its frame listener after its pass; a looping one
            // needs it for the next.
            EXPECT_EQ(stage().hasEventListener(rt::Event::ENTER_FRAME), isLoop);
        }
        manager().removeEffect(effect);
    }
}

TEST_F(Effects, TheGlowPulsesUntilItIsStopped) {
    const QPointF beside(97, 120);
    const auto effect = play(EffectTypes::ALPHA_SHINER_ANIMATION,
                             {{"color", "gold"}, {"speed", 0.4}, {"blurWidth", 10}, {"intensity", 40}});
    EXPECT_EQ(colorAt(middle), keyColor);
    // A speed of 0.4 means 400 ms from plain to full glow, and as long back again.
    rig.advance(400);
    // Playing a running effect must not start the pulse over: it is still at its peak here and
    // back near 0 after another 400 ms.
    effect->play();
    EXPECT_NEAR(shine(), 1, 0.05);
    EXPECT_GT(qRed(colorAt(beside)), qBlue(colorAt(beside)) + 100);
    EXPECT_EQ(stage().mouseTargetAt(beside), &stage());
    rig.advance(400);
    EXPECT_NEAR(shine(), 0, 0.15);
    rig.advance(400);
    EXPECT_NEAR(shine(), 1, 0.05);

    effect->stop();
    EXPECT_EQ(colorAt(middle), keyColor);
    EXPECT_EQ(colorAt(beside), 0xFFFFFFu);
    // A tween left over would keep running for an effect that has stopped.
    EXPECT_EQ(rig.service<rt::TweenEngine>().count(), 0);
}

TEST_F(Effects, TheManagerKeepsOnlyWhatCouldBeMade) {
    const auto empty = rig.make<rt::Sprite>();
    EXPECT_FALSE(manager().creatEffect(9, target));
    // The sprite has nothing drawn in it. The throw must leave no entry behind, as the next line
    // checks.
    EXPECT_THROW(manager().creatEffect(EffectTypes::SHINER_ANIMATION, empty), rt::Error);
    EXPECT_FALSE(manager().getEffectByTarget(empty));

    for (const int type : {1, 2, 3}) {
        const auto effect = manager().creatEffect(type, target, {"art.Gem"});
        EXPECT_EQ(effect->id(), type);
        EXPECT_EQ(manager().getEffectByTarget(target), effect);
        manager().removeEffect(effect);
        // Calls on an effect already removed must neither throw nor register it again.
        effect->play();
        effect->stop();
        effect->dispose();
        EXPECT_FALSE(manager().getEffectByTarget(target));
    }
}

} // namespace
} // namespace framework
