#include "runtime/core/Convert.h"
#include "runtime/text/TextField.h"
#include "tests/game_support/QuickLoader.h"
#include "tests/game_support/StandinGame.h"
#include "tests/support/Finger.h"
#include "tests/support/Keyboard.h"
#include "tests/support/Screenshot.h"
#include "tests/support/StandinServer.h"
#include "tests/support/Testing.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr const char* socketManager = "dravik.service.managers.SocketManager";
constexpr const char* alert = "com.fennick.ui.controls.alert::BaseAlerFrame";

class ClientTest : public testing::Test {
protected:
    /// Leaves time for a window to fade in.
    void tap(const QString& name) {
        finger.tap(game.find(name));
        rig.advance(600);
    }

    // The order of these members matters: the server has to be mounted before the game starts, and
    // both need the rig.
    Rig rig;
    standin::Server& server = mountStandinServer(rig);
    rt::Weak<rt::Loader> loader = startGameAlone(rig, server);
    StandinGame game{rig};
    Finger finger{rig};
};

TEST_F(ClientTest, LaysItsBarsOutForTheLogicalSize) {
    screenshot(rig, "client-town");
    const rt::Value size = game.classNamed("com.fennick.toplevel.StageReferance");
    size.set("stageWidth", 1333);
    size.set("stageHeight", 640);
    // The new size is set in two steps and takes effect for the bars with this call.
    size.call("commit");

    EXPECT_EQ(game.find("mainBar::ChatBar")->y(), 640);
    EXPECT_EQ(game.find("mainBar::SmallMapBar")->x(), 1333 - 173);
}

TEST_F(ClientTest, ALaterRunTakesItsModulesFromTheCache) {
    rig.advance(1000);
    rig.restart();
    startGameAlone(rig, server);

    // Two runs have started by now, so a single request means that the second one did not ask the
    // server again.
    EXPECT_EQ(server.received("/resa/ui/en_us/swf/core.swf").size(), 1u);
}

TEST_F(ClientTest, TheBagTakesClicksAndDragsAndCloses) {
    tap("event1");
    screenshot(rig, "client-bag");
    tap("row2");
    // The centre is taken before the drag, which begins on the item and ends 80 lower.
    const QPointF item = centreOf(game.find("item"));
    EXPECT_FALSE(game.find("item")->get("content").isNull());
    finger.drag(item, item + QPointF(0, 80));
    tap("close");

    EXPECT_THAT(game.takeTrace(), ElementsAre("click row2", "drop item", "sound close"));
    EXPECT_FALSE(game.find("bag::BagFrame"));
}

TEST_F(ClientTest, EveryChatInputSendsOnEnter) {
    Keyboard keyboard(rig);
    tap("chatInput");
    // The newline at the end acts as the Enter key and sends the message.
    keyboard.type("<b>año\n");
    for (const char* window : {"privateChat", "guildChat"}) {
        tap(window);
        tap("windowChatInput");
        keyboard.type("hola\n");
    }

    const auto chats = game.instance("chat.ChatManager").get("model").get("allChats").as<rt::List>();
    // Three messages were sent here, and the list has one more entry ahead of them, which is why
    // the first typed message is at index 1.
    ASSERT_EQ(chats->length(), 4);
    // The typed brackets are escaped, so a player's text is not read as markup when shown.
    EXPECT_EQ(chats->items()[1].get("msg"), "&lt;b&gt;año");
    EXPECT_EQ(game.find<rt::TextField>("chatInput")->text(), "");
}

TEST_F(ClientTest, EchoesUntilItIsKickedAndThenShowsAnAlert) {
    const rt::Value manager = game.instance(socketManager);
    int answered = 0;
    const rt::Callback<void(const rt::Value&)> onEcho{
        rig.observer(), [&](const rt::Value& event) { answered = event.get("data").get("extend1").toInt(); }};
    // The listener is in place before the package is sent; the 7 given as its third argument
    // should come back as extend1.
    manager.call("listener", {32101, rt::toValue(onEcho)});
    const auto echo = game.domain().getDefinition("dravik.comm.PackageOut")->instantiate({32100, 0, 7, 0});
    manager.get("socket").call("send", {echo});
    rig.advance(100);
    EXPECT_EQ(answered, 7);

    QStringList events;
    for (const char* type : {"SLGSocketEvent3842", "close"})
        manager.as<rt::EventDispatcher>()->addEventListener(type,
                                                            {rig.observer(), [&, type] { events << type; }});
    server.gameSocket().kick();
    rig.advance(600);
    EXPECT_THAT(events, ElementsAre("SLGSocketEvent3842", "close"));
    screenshot(rig, "client-alert");

    // As the launcher does when the alert is answered.
    game.find(alert)->addEventListener("response", {rig.observer(), [&] { loader.lock()->unloadAndStop(); }});
    tap("alertOk");
    EXPECT_FALSE(game.isUp());
}

TEST_F(ClientTest, ABattleLoadsAsFarAsItIsLet) {
    const rt::Value battle = game.classNamed("battle.BattleManager").call("getInstance");
    const rt::Value model = game.classNamed("dravik.datas.BattleModel");
    // The limit is set before the battle opens, so loading stops at 40 and the interface is not
    // yet marked as loaded. Raising it to 100 lets the rest finish.
    game.run("holdBattleAt", {40});
    tap("battle");
    EXPECT_EQ(battle.get("resourceModel").call("progress"), 40);
    EXPECT_EQ(model.get("battleUILoaded"), false);

    game.run("holdBattleAt", {100});
    EXPECT_EQ(model.get("battleUILoaded"), true);
    screenshot(rig, "client-battle");
    tap("flee");
    EXPECT_EQ(battle.get("started"), false);
}

TEST_F(ClientTest, TheMiniGamesCanBeWon) {
    tap("worldMap");
    tap("quickTime");
    // The component closes once the four arrows have been pressed in this order.
    for (const int key : {rt::keys::LEFT, rt::keys::UP, rt::keys::RIGHT, rt::keys::DOWN})
        Keyboard(rig).press(key);
    EXPECT_FALSE(game.find("simplegame.qte::QTEComponent"));

    const rt::Value hamsters = game.run("startHamsters");
    screenshot(rig, "client-hamsters");
    // A hit needs the hammer over the hamster, so it is moved there before the tap.
    game.find("hammer")->setPosition(game.find("hamster")->position());
    tap("hamster");
    EXPECT_EQ(hamsters.get("score"), 1);
}

TEST_F(ClientTest, SettingsLastAndOtherPlayersHide) {
    tap("players");
    EXPECT_EQ(game.instance("map.city.Town").get("players").get("visible"), false);
    tap("settings");
    tap("music");
    tap("tutorial");
    tap("tutorialOk");

    rig.restart();
    startGameAlone(rig, server);
    // Looked up again after the restart, so the value comes from what the earlier run saved and
    // not from its objects.
    EXPECT_EQ(game.instance("com.fennick.utils.SoundManager").get("allowMusic"), false);
}

} // namespace
} // namespace test
