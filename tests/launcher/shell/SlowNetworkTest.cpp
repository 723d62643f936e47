// The battle's rescue, the music saver and the icon repair.

#include "tests/launcher/SupervisedGame.h"

namespace test {
namespace {

constexpr const char* RESCUE = "combate: la pantalla de carga no termina";
constexpr const char* REPORT = "combate: SIGUE sin entrar";
constexpr const char* OFFER = "combate: sin avanzar desde hace";

class SlowNetworkTest : public SupervisedGame {
protected:
    void SetUp() override { play(); }

    /// Returns at the heartbeat that first sees it.
    void startStuckBattle() {
        client.run("holdBattleAt", {40});
        client.run("startBattle");
        // The launcher announces an imminence of 0.25 when it notices the battle load. Earlier
        // entries are cleared so that the comparison can match, and the times in the tests count
        // from that heartbeat.
        auto& imminences = rig.device().memory().imminences;
        imminences.clear();
        ASSERT_TRUE(rig.advanceUntil([&] { return imminences == std::vector{0.25}; }, HEARTBEAT));
    }

    rt::Value queue() { return client.instance("com.fennick.loader.LoaderManagerII"); }
    QString resource(const QString& path) {
        return client.classNamed("com.fennick.ui.ComponentSetting").get("RESOURCE_PATH").toString() + path;
    }
};

TEST_F(SlowNetworkTest, AStuckBattleIsRescuedThenReportedThenOfferedAReload) {
    allowErrors("combate: ");
    // The scenery never arrives, so the map is the part that the rescue line names as pending.
    transport.inject("/sceneima/", Fault::Stall);
    transport.serve("/resa/crossdomain.xml", "<policy/>");
    startStuckBattle();
    // Three stages follow on one clock: the rescue at 30 s, the report by 51 s and the offer of a
    // reload by 90 s.
    rig.advance(29'000);
    EXPECT_FALSE(logged(RESCUE));
    rig.advance(1000);
    EXPECT_THAT(journal(RESCUE).value(0), HasText("tras 30 s (avance 40 %) · battle.swf ok, skill_public "));
    EXPECT_THAT(journal(RESCUE).value(0), HasText(", mapa pendiente (sceneIma/battle/1.jpg) · total"));
    // The rescue has taken the entries of priority 8 out of the loader's queue.
    EXPECT_FALSE(queue().call("hasPrority", {8}).toBool());

    rig.advance(21'000);
    EXPECT_EQ(transport.count("/resa/crossdomain.xml"), 1);
    ASSERT_EQ(server.reports().all().size(), 1u);
    EXPECT_EQ(server.reports().all()[0].reason, "combate-sin-entrar");

    rig.advance(39'000);
    EXPECT_TRUE(logged("sin avanzar desde hace 85 s (40 %, 90 s en total)"));
    EXPECT_EQ(notice(), "combate");
    tap("Recargar el juego");
    EXPECT_TRUE(logged("RECARGA del juego (botón de la app (combate)"));

    play();
    startStuckBattle();
    // The second stuck battle is rescued again, but the failure is not journalled a second time.
    rig.advance(60'000);
    EXPECT_EQ(count(RESCUE), 2);
    EXPECT_EQ(count(REPORT), 1);
}

TEST_F(SlowNetworkTest, TheOfferWaitsForAStandstillAndTheForegroundAndGoesWithTheLoad) {
    allowErrors("combate: ");
    startStuckBattle();
    rig.advance(74'000);
    // Progress from 40 to 60 at 74 s starts the standstill afresh. So 110 s bring no offer,
    // although the test above has one at 90 s.
    client.run("holdBattleAt", {60});
    rig.advance(36'000);
    goToBackground();
    rig.advance(20'000);
    EXPECT_FALSE(logged(OFFER));
    comeBack();
    rig.advance(HEARTBEAT);
    EXPECT_EQ(notice(), "combate");

    client.run("holdBattleAt", {100});
    rig.advance(HEARTBEAT);
    // 130 s and two heartbeats make the 140 s of this line.
    EXPECT_TRUE(logged("combate: la carga terminó a los 140 s (tras quitar de la cola"));
    EXPECT_FALSE(notice());

    // The battle's notice is gone for good and does not keep the one for a lost connection from
    // showing.
    server.gameSocket().cut();
    rig.advance(2 * HEARTBEAT);
    EXPECT_TRUE(notice());
}

TEST_F(SlowNetworkTest, TheMusicStopsOncePerBattleLoadAndConstantlyWhileItIsOff) {
    const rt::Value sound = client.instance("com.fennick.utils.SoundManager");
    // Sets the counter back before each stretch, so the result is the number of stops within these
    // five seconds alone.
    const auto stopsInFiveSeconds = [&](bool allowMusic) {
        sound.set("allowMusic", allowMusic);
        sound.set("musicStops", 0);
        rig.advance(5000);
        return sound.get("musicStops").toInt();
    };
    client.run("holdBattleAt", {40});
    for (int battle = 0; battle < 2; ++battle) {
        EXPECT_EQ(stopsInFiveSeconds(true), 0);
        client.run("startBattle");
        EXPECT_EQ(stopsInFiveSeconds(true), 1);
        client.run("endBattle");
        // With the music switched off in the game the stop is repeated about once a second, hence
        // at least four.
        EXPECT_GE(stopsInFiveSeconds(false), 4);
    }
    EXPECT_EQ(count("mientras carga el combate"), 2);
    EXPECT_EQ(count("música: apagada en el juego"), 2);
}

TEST_F(SlowNetworkTest, AnIconThatFailedIsAskedForAgainUnderItsNormalAddress) {
    transport.inject("/icons/6.png", Fault::Unreachable);
    const QString address = resource("images/icons/6.png");
    // Asked for with capitals and a version query, the icon is noted as failed under its plain
    // lower-case address. The repair has to find it there.
    const rt::Value icon = client.run("showIcon", {resource("Images/Icons/6.png?v=2")});
    ASSERT_TRUE(rig.advanceUntil([&] { return queue().get("notExist").has(address); }));
    transport.clearFaults();

    ASSERT_TRUE(waitForLine("iconos: 1 se habían quedado «cargando»; se vuelven a pedir", HEARTBEAT));
    // Further heartbeats must not ask again for an icon that has arrived, so one line remains.
    rig.advance(6 * HEARTBEAT);
    EXPECT_FALSE(icon.get("content").isNull());
    EXPECT_EQ(count("iconos: "), 1);
}

TEST_F(SlowNetworkTest, AWaitingIconIsLeftAloneForTwentySecondsOrUntilAReturn) {
    transport.inject("/icon/", Fault::Stall);
    client.run("showIcon", {resource("icon/slow.png")});
    rig.advance(20'000);
    EXPECT_FALSE(logged("iconos: "));
    ASSERT_TRUE(waitForLine("iconos: 1 ", HEARTBEAT));

    // Coming back from the background skips the twenty-second wait. Only entries under the icon
    // folder are cleared; a missing map keeps its mark.
    const rt::Value missing = queue().get("notExist");
    missing.set(resource("icon/gone.png"), true);
    missing.set(resource("map/gone.png"), true);
    goToBackground();
    comeBack();
    ASSERT_TRUE(waitForLine("se vuelven a pedir (vuelta del segundo plano)", 2500));
    EXPECT_FALSE(missing.has(resource("icon/gone.png")));
    EXPECT_TRUE(missing.has(resource("map/gone.png")));
}

TEST_F(SlowNetworkTest, IconsThatHaveNotHadTheirTurnInTheQueueAreLeftAlone) {
    transport.inject("/icon/", Fault::Stall);
    for (int i = 0; i < 20; ++i)
        client.run("showIcon", {resource(rt::format("icon/{}.png", i))});
    // 29 s are more than the 20 s after which the lone icon above was asked for again.
    rig.advance(29'000);
    EXPECT_FALSE(logged("iconos: "));
}

} // namespace
} // namespace test
