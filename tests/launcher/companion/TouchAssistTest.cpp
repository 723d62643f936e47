#include "launcher/base/Geometria.h"
#include "launcher/companion/menu/Zoom.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/PointerRouter.h"
#include "tests/launcher/companion/TouchScene.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TouchAssistTest : public TouchScene {
protected:
    void playWithBag() {
        play();
        bag = open("openBag");
    }

    // Needs an open bag. The position is read from the game's own viewport, so it shows what the
    // list really did and not what the launcher believes.
    double scrolled() {
        return client.find("bagList")->get("viewPort").get("viewPosition").get("y").toNumber();
    }

    /// A drag that comes to rest before the finger lifts.
    void dragAndRest(QPointF from, QPointF way) {
        finger.press(from);
        finger.slideTo(from + way);
        // The rest takes the speed out of the gesture. Lifting at once would set off a flick, and
        // the list would run on past the distance being checked.
        rig.advance(150);
        finger.release();
        rig.advance(PAUSE);
    }

    // Weak, because several tests close the bag and then check that it is gone; a strong reference
    // here could keep it alive.
    rt::Weak<rt::Sprite> bag;
};

struct View {
    const char* name;
    // True for empty strips at the sides of the game, which shift it against the screen.
    bool strips;
    double zoom;
};

class TouchViewTest : public TouchAssistTest, public ::testing::WithParamInterface<View> {};

INSTANTIATE_TEST_SUITE_P(Views, TouchViewTest,
                         ::testing::Values(View{"plain", false, 1}, View{"zoomed", false, 1.5},
                                           View{"strips", true, 1}, View{"both", true, 1.5}),
                         [](const auto& view) { return view.param.name; });

// Zoom and side strips change the way from screen to stage. The same gestures must give the same
// results in all four combinations, or one of the conversions is missing.
TEST_P(TouchViewTest, ADragScrollsWithoutClickingAndATapBesideTheCloseButtonCloses) {
    const View& view = GetParam();
    if (view.strips)
        storeSetting("margen_borde", "libre");
    playWithBag();
    piece<launcher::Zoom>().ponerZoom(view.zoom, centreOf(bag.lock()));
    ASSERT_EQ(piece<launcher::Geometria>().marL > 0, view.strips);
    ASSERT_EQ(piece<launcher::Zoom>().ampliado(), view.zoom > 1);

    // The row follows the finger, which so lifts on the button on which it came down.
    dragAndRest(centreOf(client.find("row5")), {0, -100});
    // Half of the drag threshold is lost before the list begins to follow. With a threshold of 20,
    // a drag of 100 would scroll by 90.
    EXPECT_NEAR(scrolled(), 100 - piece<launcher::Tactil>().umbralArrastre() / 2, 1);
    EXPECT_THAT(client.takeTrace(), IsEmpty());
    tapAndWait("row5");
    EXPECT_THAT(client.takeTrace(), ElementsAre("click row5"));

    tapAndWait(leftOf("close", 8));
    EXPECT_FALSE(client.find("bagList"));
    EXPECT_THAT(summary(), HasText("arrastres 1, asistidos 1,"));
}

TEST_F(TouchAssistTest, ATapGoesToTheNearestEnabledButtonInReach) {
    playWithBag();
    // Both buttons are within reach of a tap between them, so the middle of the gap decides. With
    // a gap of 10, the first tap lies 3 from plus and 7 from minus, the second the other way
    // round.
    const double gap = boundsOf("plus").left() - boundsOf("minus").right();
    const std::pair<QPointF, QStringList> taps[] = {
        {leftOf("plus", gap / 2 - 2), {"click plus"}},
        {leftOf("plus", gap / 2 + 2), {"click minus"}},
        {leftOf("sell", 5), {}},
        {leftOf("close", 30), {}},
        // A scroll panel takes touches itself.
        {leftOf("row2", 4), {}},
    };
    for (const auto& [point, trace] : taps) {
        tapAndWait(point);
        EXPECT_EQ(client.takeTrace(), trace) << QDebug::toString(point);
    }
    // Only the taps on either side of the middle count as assisted. Those at the disabled button,
    // out of reach or on the list are left as they fell.
    EXPECT_THAT(summary(), HasText("asistidos 2,"));
    EXPECT_EQ(count("«plus»"), 1);
}

TEST_F(TouchAssistTest, AnAssistedPressIsAllThatTheGameSeesAndClicksNothingOnceItWanders) {
    using rt::MouseEvent;
    playWithBag();
    QStringList seen;
    // Heard on the bag, which the events of its children reach by bubbling, so the target's name
    // tells which control was really pressed.
    for (const char* type :
         {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        bag->addEventListener(type, {rig.observer(), [&](rt::Event& event) {
                                         seen << event.type() + ' ' +
                                                     event.targetAs<rt::DisplayObject>()->name();
                                     }});
    finger.drag(leftOf("close", 6), leftOf("close", 60));
    rig.advance(PAUSE);
    // The press is moved onto the button, the wandering is kept from the game, and the release
    // comes without a click because the finger ended 60 units away.
    EXPECT_THAT(seen, ElementsAre("mouseDown close", "mouseUp close"));
    EXPECT_TRUE(client.find("bagList"));
}

TEST_F(TouchAssistTest, APressThatASecondFingerInterruptsIsNoTap) {
    playWithBag();
    // One point would be an assisted tap on the game's button, the other a tap on the launcher's
    // own layer. Both have to forget the press when it is cancelled.
    for (const QPointF point : {leftOf("close", 6), centreOf(layers().capaHud.get())}) {
        finger.press(point);
        rig.service<rt::PointerRouter>().cancelPress();
        rig.advance(PAUSE);
    }
    EXPECT_TRUE(client.find("bagList"));
    EXPECT_FALSE(layers().capaOpc);
}

// The setting turns off only the help for near misses. The tap leaves the bag open, which the drag
// that follows needs.
TEST_F(TouchAssistTest, SwitchedOffItStillScrolls) {
    storeSetting("asistido", "0");
    playWithBag();
    tapAndWait(leftOf("close", 8));
    dragAndRest(centreOf(client.find("row5")), {0, -100});
    EXPECT_THAT(summary(), HasText("arrastres 1, asistidos 0 (apagado), dobles 0, atrás 0, qte 0/0, topo 0"));
}

TEST_F(TouchAssistTest, OnlyAVerticalDragOnTheContentScrolls) {
    playWithBag();
    const QPointF row = leftOf("row5", 30);
    const QRectF list = boundsOf("bagList");
    // In order: too short, too slanted, on an item that the game drags itself, and at the list's
    // right edge beside its content.
    const std::pair<QPointF, QPointF> drags[] = {
        {row, {0, -15}},
        {row, {-60, -65}},
        {centreOf(client.find("item")), {0, 80}},
        {{list.right() - 5, list.top() + 2}, {0, 80}},
    };
    for (const auto& [from, way] : drags)
        dragAndRest(from, way);
    EXPECT_THAT(summary(), HasText("arrastres 0,"));
    EXPECT_THAT(client.takeTrace(), ElementsAre("drop item"));

    const auto lore = client.find<rt::TextField>("lore");
    dragAndRest(centreOf(lore), {0, -4.5 * lore->textHeight() / lore->numLines() - 10});
    EXPECT_EQ(lore->scrollV(), 5);
    EXPECT_TRUE(logged("arrastrar: se desplaza un texto con el dedo"));
}

TEST_F(TouchAssistTest, AFlickRunsOnUntilItFadesOrIsTouched) {
    playWithBag();
    const QPointF start = leftOf("row5", 30);
    const auto flick = [&] {
        // Eighty units in 100 ms, lifted while still moving, which is what sets it apart from
        // dragAndRest().
        finger.drag(start, start - QPointF(0, 80), 100);
        return scrolled();
    };
    double atRelease = flick();
    rig.advance(3000);
    const double atRest = scrolled();
    EXPECT_GT(atRest, atRelease + 100);
    rig.advance(1000);
    EXPECT_EQ(scrolled(), atRest);

    atRelease = flick();
    // A touch stops the list at once, and neither holding nor lifting the finger may set it going
    // again.
    finger.press(start);
    rig.advance(1000);
    finger.release();
    EXPECT_EQ(scrolled(), atRelease);
}

// The third tap must start afresh and not pair with the second, even where those two share a spot,
// as in the last series.
TEST_F(TouchAssistTest, ThreeQuickTapsMakeOneDoubleClick) {
    playWithBag();
    // Taps on the very same spot are paired by the runtime itself, which knows nothing of the other pairs.
    const std::vector<double> series[] = {{0, 10, 0}, {0, 0, 0}, {0, 10, 10}};
    for (const auto& offsets : series) {
        for (const double offset : offsets) {
            finger.tap(centreOf(client.find("chest")) + QPointF(offset, 0));
            rig.advance(150);
        }
        EXPECT_THAT(client.takeTrace(), ElementsAre("click chest", "doubleClick chest", "click chest"))
            << testing::PrintToString(offsets);
        rig.advance(PAUSE);
    }
    // The series on one spot is missing from the count, since there the launcher had nothing to
    // add.
    EXPECT_THAT(summary(), HasText("dobles 2,"));
}

TEST_F(TouchAssistTest, TheArrowPadPlaysTheQuickTimeGameAndGoesWithIt) {
    play();
    rig.advance(2000);
    // Kept as a strong reference, so that the board can still be asked for its stage after the
    // game has removed it.
    const auto board = open("startQuickTime");
    ASSERT_TRUE(layers().capaQte);
    screenshot(rig, "arrow-pad");
    EXPECT_EQ(layers().capaQte->position(), QPointF(1025, 196));

    for (const char* letter : {"A", "W", "D", "S"})
        tap(letter);
    // The letters stand for left, up, right and down, in the order in which they are tapped.
    EXPECT_THAT(client.takeTrace(), ElementsAre("key 37", "key 38", "key 39", "key 40"));
    rig.advance(100);
    EXPECT_FALSE(board->stage() || layers().capaQte);

    // Made transparent but not removed. The pad is still there right after and gone 100 ms later,
    // so it also has to watch whether the board can be seen.
    open("startQuickTime")->parent()->setAlpha(0);
    EXPECT_TRUE(layers().capaQte);
    rig.advance(100);
    EXPECT_FALSE(layers().capaQte);
    EXPECT_THAT(summary(), HasText("qte 2/4"));
}

// A finger does not hover as a mouse does, so the launcher has to bring the hammer to the spot
// before it passes the press on. In the other order the blow would miss.
TEST_F(TouchAssistTest, TheHammerIsUnderTheFingerBeforeTheGameSeesThePress) {
    play();
    rig.advance(2000);
    open("startHamsters");
    tapAndWait("hamster");
    EXPECT_THAT(client.takeTrace(), ElementsAre("hit hamster"));
    EXPECT_THAT(summary(), HasText("topo 1"));
}

TEST_F(TouchAssistTest, BackClosesTheTopmostVisibleWindowByButtonOrEscapeOrElseOpensTheMenu) {
    playWithBag();
    const auto back = [&] {
        keyboard.press(rt::keys::BACK);
        rig.advance(PAUSE);
    };
    // Rules out the button for the bag, which leaves Escape as the way to close it.
    bag->get("closeButton").set("enable", false);
    const auto settings = open("openSettings");
    const auto hidden = open("openGuildChat");
    // Opened last and so on top, but invisible: Back has to pass over it and leave it on the
    // stage.
    hidden->setVisible(false);

    back();
    EXPECT_TRUE(!settings->stage() && client.find("bagList") && hidden->stage());
    back();
    EXPECT_FALSE(client.find("bagList") || layers().menu);
    EXPECT_THAT(journal("Atrás: ventana"), ElementsAre(HasText("SettingsFrame cerrada con su botón"),
                                                       HasText("BagFrame cerrada con Esc")));

    hidden->setVisible(true);
    // With neither its button nor Escape, the window cannot be closed, so Back opens the menu
    // instead. The counter stays at 2 because only closed windows count.
    hidden->get("closeButton").set("visible", false);
    hidden->set("escEnable", false);
    back();
    EXPECT_TRUE(hidden->stage() && layers().menu);
    EXPECT_THAT(summary(), HasText("atrás 2,"));
}

} // namespace
} // namespace test
