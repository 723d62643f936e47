/*
 * Checks that the combat effect level held by the launcher and the three effect flags in the
 * game's settings stay in step, in both directions. The launcher writes a level when an account is
 * first seen or a segment is chosen, and a change made in the game flows back into the level.
 * Tests act on one side, let a pass of simulated time go by and read the other side.
 */
#include "launcher/base/Opciones.h"
#include "launcher/companion/opciones/PanelOpciones.h"
#include "tests/launcher/companion/OptionsFixture.h"

namespace test {
namespace {

using launcher::NivelEfectos;

constexpr rt::Millis PASS = 600;

class CombatEffects : public OptionsFixture {
protected:
    rt::Value settings() { return client.instance("dravik.manager.SharedManager"); }
    rt::Value framework() { return client.classNamed("com.fennick.ui.ComponentSetting"); }
    NivelEfectos level() { return piece<launcher::Opciones>().efectos(); }

    /// Scene, hits and shadows, as a digit each.
    QString flags() {
        // The digit order is fixed: 010 means hits on with scene and shadows off, which is the
        // level reducidos.
        QString digits;
        for (const char* flag : {"allowSceneEffect", "allowAttactedEffect", "shadowEffect"})
            digits += settings().get(flag).toBool() ? '1' : '0';
        return digits;
    }

    void enter() {
        enterStandinGame();
        rig.advance(PASS);
    }

    void tapInGame(const QString& button) {
        finger.tap(client.find(button));
        rig.advance(PASS);
    }
};

TEST_F(CombatEffects, AreWrittenAtAnAccountsFirstSightAndFromThenOnTheGameLeads) {
    storeSetting("efectos", "minimos");
    enter();
    EXPECT_EQ(flags(), "000");
    EXPECT_TRUE(
        logged("efectos de combate: minimos (1.ª vez en este móvil para esta cuenta) · allowSceneEffect "
               "false, allowAttactedEffect false, shadowEffect false, allowMusic true · save() · aviso "
               "«sceneEffectClose»"));
    // Read before the launcher's own save, which stores a music choice too.
    EXPECT_EQ(stored("musica_virgen_" + settings().get("userId").toString()), "1");

    // Within the running session a flag changed by the game is left alone; the stored minimos is
    // not written over it.
    settings().set("shadowEffect", true);
    rig.advance(PASS);
    EXPECT_EQ(flags(), "001");

    settings().set("allowAttactedEffect", true);
    settings().call("save");
    reload();
    // After the reload the saved hit flag makes the level reducidos, which replaces the stored
    // minimos. Shadows do not belong to that level, so they are put off for the session.
    EXPECT_EQ(flags(), "010");
    EXPECT_EQ(stored("efectos"), "reducidos");
    EXPECT_EQ(count("se respeta lo del juego (reducidos"), 1);
    EXPECT_EQ(count("shadowEffect = false (esta sesión"), 1);
    EXPECT_EQ(count("1.ª vez en este móvil"), 1);
}

TEST_F(CombatEffects, TheSegmentsWriteTheirLevelAndTellABattleWhenTheSceneFlagChanges) {
    enter();
    client.run("startBattle");
    const struct {
        const char* segment;
        const char* flags;
        const char* message;
        // A notice is due when the scene flag flips, so the order of the steps counts: 010 to 000
        // leaves it off, 000 to 111 turns it on and 111 to 010 turns it off.
        int notices;
    } steps[] = {{"Mínimos", "000", "Efectos mínimos: combate más rápido", 0},
                 {"Completos", "111", "Efectos completos", 1},
                 {"Reducidos", "010", "Efectos reducidos", 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.segment);
        choose(step.segment);
        EXPECT_EQ(flags(), step.flags);
        EXPECT_TRUE(shows(step.message));
        EXPECT_EQ(client.takeTrace().count("sceneEffectClose"), step.notices);
    }
    EXPECT_FALSE(logged("DENTRO del juego"));
}

TEST_F(CombatEffects, AChangeInsideTheGameIsAdoptedButAMixIsNeverStored) {
    enter();
    client.run("openSettings");
    tapInGame("music");
    EXPECT_FALSE(logged("DENTRO del juego"));
    tapInGame("hitEffects");
    EXPECT_EQ(stored("efectos"), "minimos");

    finger.tap(client.find("sceneEffects"));
    piece<launcher::PanelOpciones>().abrirOpciones();
    const rt::Ref<rt::Sprite> panel = layers().capaOpc.get();
    rig.advance(PASS);
    // The scene tap turns 000 into 100, which matches no named level, so the level becomes
    // Personal and the stored minimos stays.
    EXPECT_EQ(level(), NivelEfectos::Personal);
    EXPECT_EQ(stored("efectos"), "minimos");
    // The panel was opened before the pass that noticed the change, so it has to be built anew.
    EXPECT_TRUE(layers().capaOpc && layers().capaOpc.get() != panel.get());
    EXPECT_EQ(count("DENTRO del juego"), 2);
}

TEST_F(CombatEffects, ALevelChosenWithoutAnAccountWaitsForOne) {
    enter();
    settings().set("userId", 0);
    choose("Completos");
    // User id 0 means no account: the choice is stored, but the flags and the done mark wait until
    // an id such as 77 appears.
    EXPECT_EQ(flags(), "010");
    EXPECT_EQ(stored("efectos"), "completos");
    EXPECT_EQ(stored("efectos_hecho_0"), "");

    settings().set("userId", 77);
    rig.advance(PASS);
    EXPECT_EQ(flags(), "111");
    EXPECT_EQ(stored("efectos_hecho_77"), "1");
}

TEST_F(CombatEffects, OnlyTheGpuVariantClearsUse3DAndOnceInEachGameLoad) {
    const auto staysOn = [this] {
        framework().set("use3D", true);
        rig.advance(PASS);
        return framework().get("use3D").toBool();
    };
    enter();
    EXPECT_TRUE(staysOn());

    kill();
    writePackageFile(
        "descriptor.xml",
        "<application><initialWindow><renderMode>gpu</renderMode></initialWindow></application>");
    enter();
    EXPECT_FALSE(staysOn());
    // The flag is cleared once per load, so the second set survives, and reload() makes the
    // clearing due again. Two loads with the gpu variant give the two errors.
    EXPECT_TRUE(staysOn());
    reload();
    EXPECT_FALSE(staysOn());
    EXPECT_EQ(takeErrors("use3D = false"), 2);
}

} // namespace
} // namespace test
