/*
 * Checks the main loading screen: its progress texts and bars, its background, the gopher game and
 * the two windows opened by its buttons. The screen's parts come from a movie that is loaded after
 * `show`, and the windows from a second one, requested on a click, so several tests deal with a
 * module that comes late or not at all. Most tests call the fixture's `show`, which waits for the
 * first movie, then act through `finger` and look objects up by name on the stage.
 */
#include "gameloader/loading/MaxLoading.h"

#include "framework/effect/EffectManager.h"
#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"
#include "runtime/input/Mouse.h"
#include "tests/gameloader/loading/ScreenTest.h"
#include "tests/support/Finger.h"
#include "tests/support/Movies.h"

namespace gameloader {
namespace {

class MaxLoadingTest : public test::ScreenTest {
protected:
    MaxLoadingTest() {
        server().serve("mainloading.swf", builtResource("ui/en_us/swf/mainloading.swf"));
        server().serve("18.png", builtResource("18.png"));
        // A fixed seed makes the gophers appear in the same places at the same times in every run.
        rig.service<rt::Random>().seed(3);
    }

    rt::Ref<MaxLoading> screen() { return MaxLoading::Instance(rig.domain()); }
    bool& gameIsOn() { return singleton<MaxLoadingStatics>().loadingSusliks; }
    bool pointerIsHidden() { return rig.service<rt::Mouse>().isHidden(); }

    void setBackground(const rt::Ref<rt::Bitmap>& picture) {
        screen()->addBgToMc(
            rt::Dictionary::create({{"url", "asset.loading.MainLoadingBg"}, {"bg", picture}}));
    }

    /// The module arrives only after `show`.
    void show(bool withGame = false) {
        // The flag is shared by the whole run and has to be set before the screen is shown.
        gameIsOn() = withGame;
        screen()->show(stage());
        ASSERT_TRUE(rig.advanceUntil([&] { return find("MainLoadingAsset") != nullptr; }));
        setBackground(nullptr);
    }

    // Waits for an exact frame, because the frame decides whether a gopher can be hit. If the wait
    // fails, the result may be null.
    rt::Ref<rt::MovieClip> awaitGopherAt(int frame) {
        rt::Ref<rt::MovieClip> gopher;
        EXPECT_TRUE(rig.advanceUntil([&] {
            gopher = find("susliksAsset1");
            return gopher && gopher->currentFrame() == frame;
        }));
        return gopher;
    }

    void aimAt(QPointF point) {
        finger.moveTo(point);
        runFrames();
    }

    // Five frames are 200 ms at the 25 frames a second set by the base fixture, time enough for
    // the window's module to load and the window to open.
    void click(const QString& name) {
        finger.tap(find<rt::DisplayObject>(name));
        runFrames(5);
    }

    rt::Ref<rt::Sprite> noticeWindow() { return find<rt::Sprite>("NoticeFrame"); }
    rt::Ref<rt::Sprite> doctorWindow() { return find<rt::Sprite>("HelpFrame"); }

    test::Finger finger{rig};
};

TEST_F(MaxLoadingTest, ShowsProgressInTheMiddleOfTheStage) {
    show();
    const auto frameOf = [&](const char* bar) { return find(bar)->child("pro")->currentFrame(); };
    EXPECT_EQ(textOf("loadPro"), "Total Progress   1%");
    EXPECT_EQ(textOf("childLoadPro"), "  Progress  0%");

    // A total above 100 is printed as it is, while the bar stops at its frame 100. The share of
    // the item is cut, not rounded: 0.999 gives 99%.
    screen()->setProgress(142);
    screen()->setItemLoaderInfo(0.999, "a");
    stage().setWindowSize({1400, 800});
    runFrames(3);
    EXPECT_EQ(textOf("loadPro"), "Total Progress   142%");
    EXPECT_EQ(textOf("childLoadPro"), "a  Progress  99%");
    EXPECT_EQ(frameOf("progressBarMc"), 100);
    EXPECT_EQ(frameOf("childProgressBarMc"), 99);
    // The screen is centred as an area of 1000 by 600: (1400 - 1000) / 2 = 200 and (800 - 600) / 2
    // = 100.
    EXPECT_EQ(find("MainLoadingAsset")->localToGlobal({}), QPointF(200, 100));
    EXPECT_FALSE(find("stickAsset"));
}

TEST_F(MaxLoadingTest, UsesADownloadedPictureOnlyWhenItFits) {
    show();
    // Both limits are inclusive, 900 to 1000 wide and 500 to 600 high, and each refused size is
    // one pixel outside.
    const std::pair<QSize, bool> cases[] = {{{900, 500}, true},  {{1000, 600}, true},  {{1001, 600}, false},
                                            {{899, 500}, false}, {{1000, 601}, false}, {{900, 499}, false}};
    for (const auto& [size, fits] : cases) {
        // Without this the picture of the previous round would still be the first child.
        find("maxLoadingBg")->removeChildren();
        const auto picture = rig.make<rt::Bitmap>(rig.make<rt::BitmapData>(size.width(), size.height()));
        setBackground(picture);
        EXPECT_EQ(find("maxLoadingBg")->getChildAt(0) == picture, fits)
            << size.width() << "x" << size.height();
    }
}

TEST_F(MaxLoadingTest, ShowsNothingWhenItsModuleFailsOrComesTooLate) {
    screen()->show(stage());
    // The end comes before the module does, so its later arrival must not put anything on the
    // stage.
    screen()->hide();
    settle();
    EXPECT_EQ(stage().numChildren(), 0);

    nextRun();
    server().serve("mainloading.swf", test::Answer{.status = 404});
    screen()->show(stage());
    rig.advance(60'000);
    // These calls reach a screen whose module never came, and must do nothing.
    screen()->setProgress(5);
    setBackground(nullptr);
    EXPECT_EQ(stage().numChildren(), 0);
    screen()->hide();
}

TEST_F(MaxLoadingTest, TheHammerScoresOnceForEachGopherThatItHits) {
    show(true);
    screen()->setProgress(62);
    screen()->setItemLoaderInfo(0.4, "Uploading... 2.png");
    const auto gopher = awaitGopherAt(5);
    const QPointF head = gopher->position() - QPointF(0, 50);

    aimAt(head + QPointF(150, 0));
    test::screenshot(rig, "loading-gopher");
    // A blow 150 pixels to the side is a miss.
    finger.tap(head + QPointF(150, 0));
    EXPECT_EQ(textOf("txt"), "0");

    aimAt(head);
    EXPECT_TRUE(pointerIsHidden());
    finger.press(head);
    EXPECT_EQ(gopher->currentFrame(), 21);
    EXPECT_EQ(find("stickAsset")->currentFrame(), 2);
    runFrames();
    test::screenshot(rig, "loading-hit");
    finger.release();
    EXPECT_EQ(find("stickAsset")->currentFrame(), 1);
    // The gopher is still in its hit frames, so the second blow adds nothing to the first 100.
    finger.tap(head);
    EXPECT_EQ(textOf("txt"), "100");

    std::vector<rt::Ref<rt::MovieClip>> gophers;
    // Both gophers have to be below frame 20, where they can still be hit. They are then moved to
    // one spot, so that a single tap scores for both: 100 + 2 * 100 = 300.
    ASSERT_TRUE(rig.advanceUntil([&] {
        gophers = findAll("susliksAsset1");
        return gophers.size() == 2 && gophers[0]->currentFrame() < 20 && gophers[1]->currentFrame() < 20;
    }));
    for (const auto& each : gophers)
        each->setPosition(head);
    finger.tap(head);
    EXPECT_EQ(textOf("txt"), "300");
}

TEST_F(MaxLoadingTest, AGopherThatHasGoneDownCannotBeHitAndComesBack) {
    show(true);
    const auto gopher = awaitGopherAt(10);
    aimAt(gopher->position());
    gopher->gotoAndStop(20);
    finger.tap(gopher->position());
    EXPECT_EQ(textOf("txt"), "0");

    ASSERT_TRUE(rig.advanceUntil([&] { return !gopher->parent(); }));
    // The gopher stays away for at least 1099 ms and is back by 1299.
    rig.advance(1099);
    EXPECT_FALSE(gopher->parent());
    rig.advance(200);
    EXPECT_TRUE(gopher->parent());
    EXPECT_TRUE(QRectF(300, 150, 600, 300).contains(gopher->position()));
    // The last child is drawn in front, so the hammer stays above a gopher that has been added
    // again.
    EXPECT_EQ(screen()->children().back(), find("stickAsset"));
}

TEST_F(MaxLoadingTest, HidingEndsTheGameForGood) {
    show(true);
    awaitGopherAt(3);
    click("notice");
    aimAt({150, 100});
    ASSERT_TRUE(pointerIsHidden());
    // A weak reference, since a strong one would itself keep the screen alive and defeat the check
    // below.
    const rt::Weak ended = screen();
    screen()->hide();

    EXPECT_FALSE(ended);
    EXPECT_FALSE(pointerIsHidden());
    EXPECT_FALSE(gameIsOn());
    // The tap falls where the window was, and the five seconds would let any timer left from the
    // game show itself.
    finger.tap({600, 300});
    rig.advance(5000);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(MaxLoadingTest, OneWindowIsOpenAtATimeAndTheHammerKeepsOffIt) {
    show(true);
    // The second click follows without a frame in between, and still only one window may open.
    finger.tap(find("notice"));
    click("notice");
    ASSERT_EQ(findAll<rt::Sprite>("NoticeFrame").size(), 1U);
    EXPECT_EQ(noticeWindow()->position(), QPointF(303, 87));
    EXPECT_FALSE(textOf("body").isEmpty());
    // The point lies inside the window, so the ordinary pointer takes the hammer's place.
    aimAt({600, 300});
    EXPECT_FALSE(find("stickAsset")->visible());
    EXPECT_FALSE(pointerIsHidden());
    test::screenshot(rig, "loading-notice");

    click("doctor");
    EXPECT_FALSE(noticeWindow());
    EXPECT_EQ(doctorWindow()->position(), QPointF(347, 95));
    test::screenshot(rig, "loading-doctor");

    click("close");
    EXPECT_FALSE(doctorWindow());
    EXPECT_TRUE(find("stickAsset")->visible());
    click("doctor");
    EXPECT_TRUE(doctorWindow());
}

TEST_F(MaxLoadingTest, AMinimisedWindowsButtonGlowsForThreeSeconds) {
    show();
    // The button is kept here because it can't be found on the stage once the screen is hidden.
    const auto button = find("notice");
    const auto glows = [&] {
        return singleton<framework::EffectManager>().getEffectByTarget(button) != nullptr;
    };
    click("notice");
    const auto window = noticeWindow();
    click("minimise");
    EXPECT_FALSE(window->visible());
    rig.advance(1000);
    test::screenshot(rig, "loading-glow");

    click("notice");
    // Minimising only hides the window: the same object is shown again.
    EXPECT_TRUE(window->visible());
    finger.tap(find<rt::DisplayObject>("minimise"));
    // The glow is counted from the second minimising and outlives the screen: 1000 + 1999 ms is
    // one short of three seconds.
    rig.advance(1000);
    screen()->hide();
    rig.advance(1999);
    EXPECT_TRUE(glows());
    rig.advance(1);
    EXPECT_FALSE(glows());
}

TEST_F(MaxLoadingTest, AModuleThatArrivesAfterTheEndOpensNoWindow) {
    show();
    const auto ended = screen();
    // No frame passes between the tap and the end, so the module is requested but arrives at a
    // screen already closed.
    finger.tap(find("notice"));
    ended->hide();
    settle();
    EXPECT_EQ(server().count("18.png"), 1);
    EXPECT_EQ(ended->numChildren(), 0);
}

TEST_F(MaxLoadingTest, AModuleWithoutTheWindowsOpensNone) {
    server().serve("18.png", test::packMovie("<movie/>"));
    show();
    const int children = screen()->numChildren();
    click("doctor");
    // A second click shows that the first one's failure to find a window leaves the button
    // harmless.
    click("doctor");
    EXPECT_EQ(screen()->numChildren(), children);
}

} // namespace
} // namespace gameloader
