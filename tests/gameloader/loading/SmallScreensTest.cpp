/*
 * Checks the three smaller loading screens: the percentage with its optional logo, the panel shown
 * during character creation, and the creation bars placed in a container. They share a pattern:
 * show, report progress, then leave by `exit` or `hide`, after which nothing stays on display.
 * `recordExit` notes the argument handed to the exit callback, so a test can tell when a screen
 * has ended and with what. Exact times rest on the base fixture's 25 frames a second, that is 40
 * ms a frame.
 */
#include "framework/ui/LayerManager.h"
#include "gameloader/loading/MaxLoadingII.h"
#include "gameloader/loading/RegisterLoading.h"
#include "gameloader/loading/SmallLoading.h"
#include "runtime/movie/MovieFile.h"
#include "tests/gameloader/loading/ScreenTest.h"
#include "tests/support/Finger.h"
#include "tests/support/Movies.h"

namespace gameloader {
namespace {

class SmallScreensTest : public test::ScreenTest {
protected:
    /// Defines the loader movie's symbols without starting its root.
    SmallScreensTest() {
        auto movie = rt::movie::readMovie(builtResource("LoadingAir.swf"));
        movie.manifest.rootClass.clear();
        test::loadMovie(rig, rt::movie::writeMovie(movie));
    }

    SmallLoading& small() { return singleton<SmallLoading>(); }
    PercentScreen::ExitCallback recordExit() {
        return {rig.observer(), [this](const rt::Value& argument) { exits << rt::toText(argument); }};
    }

    QStringList exits;
};

TEST_F(SmallScreensTest, WithoutTheLogoThePercentageShowsAndEndsAtOnce) {
    // Progress reported before `show` is lost: the text starts at 1, not at 40.
    small().setProgress(40);
    small().show();
    EXPECT_EQ(textOf("txtPercent"), "1");
    small().setProgress(57);
    EXPECT_EQ(textOf("txtPercent"), "57");

    small().exit(recordExit(), "next");
    // Progress that comes after the end must be harmless.
    small().setProgress(58);
    EXPECT_EQ(exits, QStringList{"next"});
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(SmallScreensTest, TheLogoPlaysOutBeforeTheEnd) {
    small().show(true);
    runFrames(10);
    const auto logo = find("LogoAsset");
    small().exit(recordExit(), "next");
    // Waits for the remaining frames less one millisecond. With 20 frames left that would be 799
    // ms, and the next millisecond ends the logo.
    rig.advance((logo->totalFrames() - logo->currentFrame()) * 40 - 1);
    EXPECT_TRUE(exits.isEmpty());
    rig.advance(1);
    EXPECT_EQ(exits, QStringList{"next"});
    rig.advance(10'000);
    EXPECT_EQ(small().numChildren(), 0);
}

TEST_F(SmallScreensTest, ThePercentageJoinsTheLogoAfterSevenSecondsAndBothFollowTheStage) {
    small().show(true);
    small().setProgress(100);
    rig.advance(6999);
    EXPECT_FALSE(find("PercentageMc"));
    rig.advance(1);
    EXPECT_TRUE(find("PercentageMc")->visible());
    test::screenshot(rig, "loading-logo");

    stage().setWindowSize({1400, 800});
    // The logo goes to the middle of the new size and its background fills it. The percentage
    // keeps its distance from the middle, 245 to the right and 105 down: 700 + 245 = 945 and 400 +
    // 105 = 505.
    EXPECT_EQ(find("LogoAsset")->position(), QPointF(700, 400));
    EXPECT_EQ(find("LogoBgAsset")->getBounds(&stage()), QRectF(0, 0, 1400, 800));
    EXPECT_EQ(test::centreOf(find("SmallLoadingAsset")), QPointF(945, 505));
    small().exit(recordExit());
    // At this point the screen ends at once, and the callback also runs when no argument is given.
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(SmallScreensTest, TheCreationPanelShowsAFrameForEachPerCent) {
    singleton<framework::LayerManager>().setup(&stage());
    const auto screen = RegisterLoading::instance(rig.domain());
    screen->show();
    // A hidden panel can be shown again, and must then work as before.
    screen->hide();
    screen->show();
    screen->setProgress(57);
    runFrames(5);
    EXPECT_EQ(find("RegisterLoadingMc")->currentFrame(), 57);
    EXPECT_EQ(find("bg2")->currentLabel(), "kodvai");
    EXPECT_EQ(test::centreOf(screen).toPoint(), QPoint(600, 300));
    // While the panel is up, something other than the bare stage takes the mouse even in the
    // corner, so clicks don't reach what lies below. After the exit the corner belongs to the
    // stage again.
    EXPECT_NE(stage().mouseTargetAt({5, 5}), &stage());
    test::screenshot(rig, "loading-register");

    screen->exit(recordExit(), "view");
    screen->setProgress(58);
    EXPECT_EQ(exits, QStringList{"view"});
    EXPECT_EQ(stage().mouseTargetAt({5, 5}), &stage());
    EXPECT_NE(RegisterLoading::instance(rig.domain()), screen);
}

TEST_F(SmallScreensTest, TheCreationBarsAppearInTheirContainerOnceTheirModuleIsIn) {
    // The movie needs the class and the instance names that the screen looks up; each bar holds a
    // clip "pro" with one frame for each per cent.
    server().serve("mainloadingii.swf", test::packMovie(R"(<movie>
        <clip id="bar"><clip name="pro" frames="100"/></clip>
        <clip class="asset.loading.MainLoadingAssetII">
            <field name="loadPro" width="300" height="20"/><place symbol="bar" name="progressBarMc"/>
            <field name="childLoadPro" width="300" height="20"/><place symbol="bar" name="childProgressBarMc"/>
        </clip></movie>)"));
    const auto view = rig.make<rt::Sprite>();
    stage().addChild(view);
    const auto bars = MaxLoadingII::Instance(rig.domain());
    bars->show(view);
    // The module isn't in yet, so this value has nowhere to go, and the text below still starts at
    // 1%.
    bars->setProgress(9);
    settle();
    EXPECT_EQ(view->getChildAt(0)->position(), QPointF(173, -248));
    EXPECT_EQ(textOf("loadPro"), "Total Progress   1%");

    bars->hide();
    EXPECT_EQ(view->numChildren(), 0);
    // The ended bars are not handed out again; the next caller gets a new object.
    EXPECT_NE(MaxLoadingII::Instance(rig.domain()), bars);
}

} // namespace
} // namespace gameloader
