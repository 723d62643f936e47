/*
 * Runs a whole window through real pointer and key input and checks its looks, its answers, its
 * dragging and its end. Tests open it through the showroom, and furnish fills it with buttons, an
 * input, a tip and running effects where a test needs a busy window. The last test closes such a
 * window in the middle of a press, several times over, and compares what is left with the first
 * round.
 */
#include "framework/effect/EffectManager.h"
#include "framework/ui/text/FilterFrameText.h"
#include "runtime/tween/TweenEngine.h"
#include "tests/framework/ui/Showroom.h"

namespace framework {
namespace {

using rt::MouseEvent;
using testing::ElementsAre;

struct Window : test::Showroom {
    // 60,25 from the window's corner at 400,150, which is inside its 44 pixel high drag strip.
    static constexpr QPointF titleBar{460, 175};

    /// Gives the window one of everything, with the effects playing and the pointer on a tip's target.
    std::vector<rt::Ref<IEffect>> furnish(Frame& window) {
        // Positions count from the content's origin, 30,60 inside the window. The repeater at 0,80
        // thus covers 430,290 to 510,330 on the stage.
        const auto put = [&](const char* stylename, double x, double y) {
            const auto display = create<rt::DisplayObject>(stylename);
            display->setPosition(x, y);
            window.addToContent(display);
            return display;
        };
        put("textButton", 0, 0);
        put("iconButton", 120, 0).as<BaseButton>()->setEnable(false);
        put("input", 0, 180).as<FilterFrameText>()->setText("Type here");
        const auto tipped = put("tipped", 240, 170);

        auto& manager = singleton<EffectManager>();
        const auto gold = rt::Dictionary::create({{"color", "gold"}, {"blurWidth", 10}});
        const std::vector effects{
            manager.creatEffect(1, put("repeater", 0, 80), {"art.Gem"}),
            manager.creatEffect(2, put("button", 120, 80), {rt::Dictionary::create({{"speed", 10}})}),
            manager.creatEffect(3, put("button", 240, 80), {gold})};
        for (const auto& effect : effects)
            effect->play();
        finger.moveTo(test::centreOf(tipped));
        return effects;
    }
};

TEST_F(Window, FadesInOverItsBlackBackgroundAndKeepsItsCorners) {
    const auto beneath = show("button");
    count(*beneath, MouseEvent::CLICK);
    const auto window = openWindow();
    const QPointF middle(600, 280);
    EXPECT_EQ(window->position(), QPointF(400, 150));
    // Black at 60 percent leaves 0.4 of the white, 255 * 0.4 = 0x66. The window is still fully
    // transparent, so its middle shows the same.
    EXPECT_EQ(colorAt({10, 10}), 0x666666u);
    EXPECT_EQ(colorAt(middle), 0x666666u);
    rig.advance(150);
    // The colours are compared as whole numbers, so the red byte weighs most: it is on its way
    // from 0x66 to 0x20.
    EXPECT_THAT(colorAt(middle), testing::AllOf(testing::Lt(0x666666u), testing::Gt(panelColor)));
    rig.advance(400);
    EXPECT_EQ(colorAt(middle), panelColor);

    // These points touch the borders between cells: the art's 10 pixel corners must keep their
    // size while 30 by 30 is stretched to 400 by 300.
    for (const QPointF corner : {QPointF(400, 150), {409, 159}, {790, 150}, {400, 440}, {799, 449}})
        EXPECT_EQ(colorAt(corner), cornerColor);
    for (const QPointF edge : {QPointF(410, 159), {409, 160}, {789, 150}, {799, 439}})
        EXPECT_EQ(colorAt(edge), edgeColor);
    // The 20 wide button ends 14 before the right edge: 400 - 14 - 20 = 366.
    EXPECT_EQ(window->closeButton()->getBounds(window), QRectF(366, 14, 20, 20));

    // The background takes this tap, so the button beneath hears no click and the window gets the
    // focus.
    finger.tap(beneath);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(stage().focus(), window);

    furnish(*window);
    runFrames(17);
    test::screenshot(rig, "showroom");
}

TEST_F(Window, AnswersItsCloseButtonEscapeAndEnter) {
    const auto window = openWindow();
    QStringList sounds;
    // Pressed while no sound function is set, so the four responses below come with only three
    // sounds.
    keyboard.press(rt::keys::ESCAPE);
    singleton<FrameStatics>().closeSoundFunc = {rig.observer(), [&] { sounds << "close"; }};
    singleton<FrameStatics>().submitSoundFunc = {rig.observer(), [&] { sounds << "submit"; }};
    count(stage(), rt::KeyboardEvent::KEY_DOWN);
    finger.tap(window->closeButton());
    keyboard.press(rt::keys::ENTER);
    keyboard.press(rt::keys::ESCAPE);
    EXPECT_THAT(responses, ElementsAre(1, 0, 2, 1));
    EXPECT_THAT(sounds, ElementsAre("close", "submit", "close"));
    // Keys that the window answers do not get through to listeners on the stage.
    EXPECT_EQ(heard, 0);

    responses.clear();
    sounds.clear();
    const auto input = create<FilterFrameText>("input");
    window->addToContent(input);
    finger.tap(input);
    keyboard.press(rt::keys::ENTER);
    window->setEscEnable(false);
    keyboard.press(rt::keys::ESCAPE);
    singleton<StageReferance>().keyBoardEnable = false;
    keyboard.press(rt::keys::ENTER);
    window->setCloseButtonEnable(false);
    finger.tap(window->closeButton());
    EXPECT_THAT(responses, ElementsAre());
    EXPECT_THAT(sounds, ElementsAre("submit"));
    // All three keys reach the stage because none was answered: the first was typed into the
    // input, then escape was off, then the keyboard was. The submit sound is heard even so, which
    // shows that a sound does not imply a response.
    EXPECT_EQ(heard, 3);
}

TEST_F(Window, CanBeClosedByNameAsTheLauncherDoes) {
    const rt::Value window = openWindow();
    EXPECT_TRUE(classNamed("com.fennick.ui.controls.Frame").as<rt::Class>()->isInstance(window));
    EXPECT_EQ(window.get("escEnable"), true);
    const rt::Value button = window.get("closeButton");
    EXPECT_EQ(button.typeName(), "com.fennick.ui.controls::BaseButton");
    // Sent straight to the button, without a pointer. The same event after enable is false must
    // add no second response.
    button.as<rt::Sprite>()->dispatch<MouseEvent>(MouseEvent::CLICK);
    button.set("enable", false);
    button.as<rt::Sprite>()->dispatch<MouseEvent>(MouseEvent::CLICK);
    EXPECT_THAT(responses, ElementsAre(0));
}

TEST_F(Window, IsDraggedByItsTitleBarUntilThePointerLiftsOrLeavesTheStage) {
    const auto window = openWindow();
    count(*window, ComponentEvent::FRAME_MOVE_COMPLETE);
    // Starts 150 below the window's top, outside the drag strip, so nothing moves.
    finger.drag({600, 300}, {650, 350});
    EXPECT_EQ(window->position(), QPointF(400, 150));

    finger.drag(titleBar, titleBar + QPointF(300, 100));
    finger.moveTo({50, 50});
    EXPECT_EQ(window->position(), QPointF(700, 250));
    EXPECT_EQ(heard, 1);

    finger.press({760, 275});
    finger.moveTo({760, -5});
    // Leaving the stage completes the move, at 250 + (-5 - 275) = -30. The later move and release
    // must change nothing.
    EXPECT_EQ(heard, 2);
    finger.moveTo({100, 300});
    finger.release();
    EXPECT_EQ(window->position(), QPointF(700, -30));
    EXPECT_EQ(heard, 2);
}

TEST_F(Window, IsCountedOnceAndCanLeaveItsContentToItsOwner) {
    const auto first = openWindow();
    const auto second = openWindow();
    const auto content = create("button");
    first->addToContent(content);
    first->setDisposeChildren(false);
    first->dispose();
    // Were the second dispose counted too, the two open windows would already be down to none and
    // hasOpenFrame would be false.
    first->dispose();
    EXPECT_FALSE(content->isDie);
    EXPECT_TRUE(singleton<FrameStatics>().hasOpenFrame());
    second->dispose();
    EXPECT_FALSE(singleton<FrameStatics>().hasOpenFrame());
}

TEST_F(Window, LeavesNothingBehindWhenItIsClosedInTheMiddleOfEverything) {
    // One full round, with the pointer still down when escape closes the window. The window and
    // its effects are locals, so this function no longer holds them when the caller lists the
    // living objects.
    const auto useAndClose = [&](QPointF pressed) {
        const int firstId = factory().componentID();
        const auto window = openWindow();
        const auto effects = furnish(*window);
        window->addEventListener(FrameEvent::RESPONSE, {window.get(), &Frame::dispose});
        finger.press(pressed);
        rig.advance(100);
        keyboard.press(rt::keys::ESCAPE);
        EXPECT_TRUE(window->isDie);
        for (const auto& effect : effects)
            singleton<EffectManager>().removeEffect(effect);
        EXPECT_EQ(rig.service<rt::TweenEngine>().count(), 0);
        runFrames();

        // Asked while the window is still held, as its listeners would otherwise end with it.
        for (const char* type : {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, rt::Event::ENTER_FRAME})
            EXPECT_FALSE(stage().hasEventListener(type)) << type;
        // The ids taken during the round form a half-open range: from 40 up to 55 it asks for 40
        // to 54. None may still lead to a component.
        for (int id = firstId, lastId = factory().componentID(); id < lastId; ++id)
            EXPECT_FALSE(factory().getComponentByID(id)) << id;
        EXPECT_FALSE(stage().focus());
        // Released only after the checks, since lifting the pointer could itself end a drag and
        // hide a listener left behind.
        finger.release();
    };
    // Keeps duplicates, so one more instance of a class that already lasts changes the list.
    const auto livingObjects = [&] {
        QStringList names;
        for (const auto& object : rig.domain().objects())
            names << object->qualifiedClassName();
        return names;
    };

    // The first round makes what stays for the whole game: the managers and the tip's view.
    const QImage before = test::screenshot(rig);
    // This press falls on bare panel; the later ones interrupt a drag, a held repeater and a
    // button with a tip.
    useAndClose({600, 280});
    const QStringList lasting = livingObjects();
    const QPointF repeater(470, 315);
    const QPointF tipped(700, 400);
    for (const QPointF pressed : {titleBar, repeater, tipped}) {
        useAndClose(pressed);
        EXPECT_EQ(livingObjects(), lasting);
    }
    // Comparing rounds cannot show what the first one left behind, so its list is searched for
    // controls as well.
    EXPECT_THAT(lasting, testing::Not(testing::Contains(test::HasText("controls"))));
    EXPECT_TRUE(test::screenshot(rig) == before);
}

} // namespace
} // namespace framework
