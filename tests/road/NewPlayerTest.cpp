/*
 * Takes an account without a character from the sign-in through the choice of a role and the
 * typing of a name into the game. The helpers follow the order of the screens: open the choice,
 * confirm the role, type the name. They look the views up afresh in the loader's domain at each
 * use, so a view that has gone is simply not found. One test runs for both settings of the text
 * box, the other adds a long wait and an outage.
 */
#include "gameloader/register/MainFigureView.h"
#include "tests/road/RoadTest.h"

namespace test {
namespace {

/// The account without a character, on a phone: there are only taps, and all typing is done in the text bar.
class NewPlayerRoadTest : public RoadTest {
protected:
    // The window is set in the constructor, so it holds before any test calls `start()`.
    NewPlayerRoadTest() { window = {2160, 1080}; }

    // Returns the first object of the loader's domain that casts to T, or null when there is none.
    // The tests use the null both to wait for a view and to check that it has gone.
    template <class T>
    rt::Ref<T> find() {
        for (const auto& object : gameClass("Loading")->domain().objects()) {
            if (const auto found = object.as<T>())
                return found;
        }
        return nullptr;
    }
    auto choice() { return find<gameloader::ChooseView>(); }
    auto nameView() { return find<gameloader::InputNameView>(); }
    const standin::Account& account() { return *server.accounts().named(standin::demo::WITHOUT_CHARACTER); }

    // The finger stays down for 80 ms before it lifts, and a second passes for the screen to
    // react.
    void tapAndWait(const rt::Ref<rt::DisplayObject>& object) {
        finger.press(centreOf(object));
        rig.advance(80);
        finger.release();
        rig.advance(1'000);
    }

    // An ASSERT leaves only the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void openChoice() {
        start();
        signIn(standin::demo::WITHOUT_CHARACTER);
        ASSERT_TRUE(
            rig.advanceUntil([this] { return transport.count("mainloadingii.swf") > 0 && choice(); }));
        rig.advance(1'000);
    }

    // The confirm button is found by position, as the last child of the choice view.
    void confirmRole() { tapAndWait(choice()->children().back()); }

    void typeName(const QString& name) {
        tapAndWait(nameView()->inputTxt());
        ASSERT_TRUE(shows("Escribir — «Hecho»"));
        // The length is read once, before the first key, so a name of seven letters gets seven
        // presses and the loop ends even if the field does not change.
        for (qsizetype left = nameView()->nickName().size(); left > 0; --left)
            keyboard.press(rt::keys::BACKSPACE);
        keyboard.type(name);
        rig.advance(1'000);
    }
};

class NewPlayerBoxTest : public NewPlayerRoadTest, public ::testing::WithParamInterface<const char*> {};

// The parameter doubles as the suffix of the test name, so a new value must be letters and digits.
INSTANTIATE_TEST_SUITE_P(Boxes, NewPlayerBoxTest, ::testing::Values("nativo", "caja"),
                         [](const auto& box) { return box.param; });

TEST_P(NewPlayerBoxTest, CreatesACharacterThroughTheTextBarAndEntersTheGame) {
    storeSetting("escribir", GetParam());
    transport.setLatency(200);
    ASSERT_NO_FATAL_FAILURE(openChoice());
    tapAndWait(choice()->getChildAt(3).as<rt::Sprite>()->getChildAt(0));
    screenshot(rig, "road-roles");
    confirmRole();

    typeName("Anariel\n");
    EXPECT_TRUE(shows("That name is taken."));
    typeName("Clara de Quenfield");
    screenshot(rig, "road-name");
    // The blanks are dropped and the rest is cut at twelve letters: "ClaradeQuenfield" has sixteen
    // and loses "ield".
    EXPECT_EQ(nameView()->nickName(), "ClaradeQuenf");
    tap("Aceptar");
    rig.advance(1'000);
    EXPECT_EQ(nameView()->nickName(), "ClaradeQuenf");
    EXPECT_FALSE(marcha().juegoArrancado);

    finger.tap(nameView()->enterGame());
    ASSERT_TRUE(rig.advanceUntil([this] { return shows("Total Progress"); }));
    screenshot(rig, "road-bars");
    ASSERT_TRUE(waitForLine("JUEGO ARRANCADO"));
    rig.advance(5'000);

    EXPECT_TRUE(client.isUp());
    EXPECT_EQ(account().character, "ClaradeQuenf");
    EXPECT_EQ(transport.count("visualizeregister"), 2);
    EXPECT_EQ(transport.requests("visualizeregister").back().field("icon"), "3");
    EXPECT_FALSE(choice() || nameView());
    expectNoSecrets();
}

TEST_F(NewPlayerRoadTest, MayTakeMinutesAndOutlastAnOutage) {
    ASSERT_NO_FATAL_FAILURE(openChoice());
    // Five minutes on the choice screen.
    rig.advance(300'000);
    // The launcher takes a long stay on a screen of so few objects for a stuck load, and opens its diagnostic
    // panel.
    EXPECT_TRUE(logged("el juego no ha arrancado"));
    screenshot(rig, "road-slow");
    keyboard.press(rt::keys::BACK);
    rig.advance(1'000);
    confirmRole();

    transport.inject("visualizeregister", Fault::Unreachable);
    typeName("Clara\n");
    // The button must become enabled while the fault is still in place; only then is the network
    // restored and the button tapped.
    ASSERT_TRUE(rig.advanceUntil([this] { return nameView()->enterGame()->enable(); }));
    transport.clearFaults();
    finger.tap(nameView()->enterGame());

    EXPECT_TRUE(rig.advanceUntil([this] { return client.isUp() && marcha().juegoArrancado; }));
    EXPECT_EQ(account().character, "Clara");
    // A single ticket shows that the wait and the outage were survived within one start, without a
    // reload.
    EXPECT_EQ(transport.count("/ticket"), 1);
    expectNoSecrets();
}

} // namespace
} // namespace test
