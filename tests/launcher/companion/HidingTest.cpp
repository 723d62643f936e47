/*
 * Checks that panels and other players' figures disappear when their option is on and come back as
 * they were when it is off. Choices arrive through the option rows, the stored settings or the
 * game's own minimap button, and the launcher has to keep imposing them while the game shows
 * things again, reloads or changes scene. The tests change one side, advance simulated time and
 * then read the game's display objects, the log and the stored values.
 */
#include "launcher/base/Opciones.h"
#include "launcher/companion/ocultos/Ocultos.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "runtime/core/Dictionary.h"
#include "tests/launcher/companion/OptionsFixture.h"

namespace test {
namespace {

using launcher::Grupo;

// The three waits differ in what they give time for: FRAME for hiding again a panel that is
// already known, PASS for picking up a changed option or game state, and SEARCH for finding a
// panel added later.
constexpr rt::Millis FRAME = 50;
constexpr rt::Millis PASS = 600;
constexpr rt::Millis SEARCH = 2100;

class Hiding : public OptionsFixture {
protected:
    launcher::Ocultos& panels() { return piece<launcher::Ocultos>(); }
    rt::Ref<rt::Sprite> chatBar() { return client.find<rt::Sprite>("mainBar::ChatBar"); }
    rt::Ref<rt::Sprite> queueBar() { return client.find<rt::Sprite>("ui.queuebar::QueueBar"); }
    rt::Ref<rt::DisplayObject> tasks() {
        return client.find("ui.tasktracebar::TaskTraceBar")->get("taskTraceView").as<rt::DisplayObject>();
    }

    bool townShowsPlayers() {
        return client.instance("map.city.Town").get("players").get("visible").toBool();
    }
    rt::Value worldMap() { return client.instance("map.outercity.manager.OuterCityManager"); }
    /// A digit for each army, the player's first: 1 when its figure has that flag.
    QString armies(const QString& flag) {
        // Digits follow the entry order of the dictionary: 10000 means that the player's army has
        // the flag and the four others do not.
        QString digits;
        for (const rt::Value& army :
             worldMap().get("model").get("allArmyDict").as<rt::Dictionary>()->entries())
            digits += army.get("armyView").get(flag).toBool() ? '1' : '0';
        return digits;
    }

    // Each tap toggles its row, so a second call undoes the first.
    void flipEveryPanelRow() {
        tapBar();
        for (const char* row : {"Panel de misiones", "Iconos de eventos", "Avisos de la izquierda", "Chat"}) {
            tap(row);
            rig.advance(PASS);
        }
        press(rt::keys::BACK);
    }
};

TEST_F(Hiding, TheRowsHideEachPanelAndPutBackWhatItHad) {
    enterStandinGame();
    // Unusual starting values show what is put back later: the 0.5 and the disabled mouse must
    // return as they were, while the nearly invisible 0.01 of the chat bar comes back as 1.
    queueBar()->setAlpha(0.5);
    queueBar()->setMouseEnabled(false);
    chatBar()->setAlpha(0.01);
    const auto icons = client.find("event1")->parent();
    const auto bar = icons->parent();
    const auto laterIcons =
        client.classNamed("ui.toptoolbar.TopToolsBar").as<rt::Object>()->make<rt::Sprite>();
    // An empty owner paired with a raw pointer makes a shared_ptr that owns nothing, so the class
    // info must outlive this sprite. Sharing the class and the parent with the real icons must not
    // be enough to get it hidden.
    laterIcons->setClassInfo({std::shared_ptr<void>(), &icons->classInfo()});
    bar->addChild(laterIcons);

    flipEveryPanelRow();
    screenshot(rig, "panels-hidden");
    EXPECT_EQ(journal(" objetos del juego)"),
              QStringList(
                  {"ocultar misiones: sí (2 objetos del juego)", "ocultar eventos: sí (3 objetos del juego)",
                   "ocultar avisos: sí (1 objetos del juego)", "ocultar chat: sí (1 objetos del juego)"}));
    EXPECT_EQ(stored("ocultar_eventos"), "1");
    EXPECT_FALSE(tasks()->visible() || icons->visible());
    EXPECT_TRUE(laterIcons->visible());
    // Drops what was traced so far, so that the empty list expected below speaks for the following
    // taps alone.
    client.takeTrace();
    for (const char* button : {"taskTip", "news", "event1", "Durnish", "upBtn"})
        finger.tap(client.find(button));
    rig.advance(PASS);
    EXPECT_EQ(client.takeTrace(), QStringList());

    // The game shows them again by itself.
    tasks()->setVisible(true);
    queueBar()->setAlpha(1);
    rig.advance(FRAME);
    // The two panels are hidden by different means, the task view through visible and the queue
    // bar through alpha, and each has to be imposed again after the game resets it.
    EXPECT_FALSE(tasks()->visible());
    EXPECT_EQ(queueBar()->alpha(), 0);

    flipEveryPanelRow();
    EXPECT_TRUE(tasks()->visible() && icons->visible());
    EXPECT_EQ(queueBar()->alpha(), 0.5);
    EXPECT_FALSE(queueBar()->mouseEnabled());
    EXPECT_EQ(chatBar()->alpha(), 1);
    finger.tap(client.find("Durnish"));
    EXPECT_EQ(client.takeTrace(), QStringList("click Durnish"));
}

TEST_F(Hiding, APanelThatComesLaterIsHiddenThenAndStillCountsAsShownForTyping) {
    enterStandinGame();
    const auto chat = chatBar();
    const auto field = client.find("chatInput");
    const auto layer = chat->parent();
    chat->removeFromParent();
    EXPECT_FALSE(panels().visibleSalvoOcultos(*field));

    // The chat bar is detached at this point, so the choice finds 0 objects; it must be kept and
    // applied once the bar is back.
    panels().cambiarOculto(Grupo::Chat, true);
    EXPECT_TRUE(logged("ocultar chat: sí (0 objetos del juego)"));
    EXPECT_TRUE(shows("Se ocultará cuando aparezca"));

    layer->addChild(chat);
    rig.advance(SEARCH);
    EXPECT_EQ(chat->alpha(), 0);
    // Alpha 0 set by the launcher still counts as shown, so typing into the field stays possible.
    // When visible is turned off from outside, as below, the field counts as hidden.
    EXPECT_TRUE(panels().visibleSalvoOcultos(*field));
    chat->setVisible(false);
    EXPECT_FALSE(panels().visibleSalvoOcultos(*field));
}

TEST_F(Hiding, StoredChoicesHoldFromTheStartAndAcrossAReload) {
    storeSetting("ocultar_chat", "1");
    storeSetting("ocultar_jugadores", "1");
    enterStandinGame();
    rig.advance(PASS);
    EXPECT_EQ(chatBar()->alpha(), 0);
    EXPECT_FALSE(townShowsPlayers());

    reload();
    EXPECT_EQ(chatBar()->alpha(), 0);
    // The queue bar has no stored choice and must stay untouched by the hiding of the chat.
    EXPECT_EQ(queueBar()->alpha(), 1);
    EXPECT_FALSE(townShowsPlayers());
    // A new game's default is not a press of its button.
    EXPECT_FALSE(logged("cambiado con el botón del juego"));
}

TEST_F(Hiding, TheCityFollowsTheRowAndTheRowFollowsTheMinimapsButton) {
    enterStandinGame();
    choose("Otros jugadores");
    EXPECT_FALSE(townShowsPlayers());
    EXPECT_TRUE(logged("hideOthers = true (con el botón del minimapa)"));
    EXPECT_TRUE(shows("Jugadores ocultos (Vellmoor y mapa)"));
    EXPECT_EQ(stored("ocultar_jugadores"), "1");

    finger.tap(client.find("players"));
    piece<launcher::PanelOpciones>().abrirOpciones();
    // No time has passed since the tap on the game's button, so the panel still shows the old
    // state. The passes below then adopt the change, log it once, store 0 and refresh the row.
    EXPECT_TRUE(textOnScreen("Otros jugadores") && shows("Oculto"));
    rig.advance(3 * PASS);
    EXPECT_EQ(count("cambiado con el botón del juego → visibles (la app lo recuerda)"), 1);
    EXPECT_TRUE(townShowsPlayers());
    EXPECT_EQ(stored("ocultar_jugadores"), "0");
    EXPECT_FALSE(shows("Oculto"));
}

TEST_F(Hiding, WithoutTheMinimapTheChoiceIsImposedOnTheCityItself) {
    enterStandinGame();
    client.find("mainBar::SmallMapBar")->removeFromParent();
    choose("Otros jugadores");
    EXPECT_FALSE(townShowsPlayers());

    for (int times = 0; times < 8; ++times) {
        client.instance("dravik.manager.SharedManager").set("hideOthers", false);
        rig.advance(PASS);
    }
    // The flag is reset eight times but the log holds six lines, so repeats stop being logged
    // while the choice is still imposed. The resets do not count as a press of the button either:
    // the stored value stays 1.
    EXPECT_EQ(count("hideOthers = true (aún sin minimapa)"), 6);
    EXPECT_EQ(stored("ocultar_jugadores"), "1");
}

TEST_F(Hiding, OnTheWorldMapOnlyTheOthersArmiesGoAndOnlyWhileItIsShown) {
    enterStandinGame();
    client.run("toggleWorldMap");
    const rt::Value armyManager = client.instance("dravik.manager.ArmyManager");
    const rt::Value ownArmy = armyManager.get("army");
    armyManager.set("army", nullptr);
    choose("Otros jugadores");
    // While the game names no own army, none can be told apart as the player's, so all five are
    // hidden. Once it is set again, the next pass brings the first one back.
    EXPECT_EQ(armies("visible"), "00000");

    armyManager.set("army", ownArmy);
    rig.advance(PASS);
    EXPECT_EQ(armies("visible"), "10000");
    EXPECT_EQ(armies("isPlaying"), "10000");

    client.takeTrace();
    client.run("toggleWorldMap");
    rig.advance(PASS);
    // Leaving the world map gives every army back, visible and playing, although the option is
    // still on; entering it again hides the others anew.
    EXPECT_EQ(armies("visible"), "11111");
    EXPECT_EQ(armies("isPlaying"), "11111");
    EXPECT_EQ(client.takeTrace(), QStringList("outSceneMovies"));

    client.run("toggleWorldMap");
    rig.advance(PASS);
    EXPECT_EQ(armies("visible"), "10000");
    choose("Otros jugadores");
    EXPECT_EQ(armies("visible"), "11111");
    EXPECT_EQ(count("ejércitos de otros jugadores ocultos"), 1);
    // Five armies less the player's own make 4. They return twice, on leaving the map and on
    // switching the row off, whereas the hiding is logged once however often it is repeated.
    EXPECT_EQ(count("4 ejércitos visibles otra vez"), 2);
}

} // namespace
} // namespace test
