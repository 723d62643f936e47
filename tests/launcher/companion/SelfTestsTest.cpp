#include "launcher/base/Capas.h"
#include "launcher/base/Opciones.h"
#include "launcher/base/Sesion.h"
#include "launcher/companion/barra/BarraTexto.h"
#include "launcher/shell/Recarga.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "runtime/movie/StartupParameters.h"
#include "runtime/text/TextField.h"
#include "tests/game_support/QuickLoader.h"
#include "tests/game_support/StandinGame.h"
#include "tests/launcher_support/LauncherTest.h"
#include "tests/support/BenchTool.h"

namespace test {
namespace {

using launcher::Capas;
using launcher::Opciones;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Simulated milliseconds, so 150 seconds of the rig's clock and not of real waiting.
constexpr rt::Millis LONGEST_SCRIPT = 150'000;

class SelfTestsTest : public LauncherTest {
protected:
    // Gives each test a default game; a test that needs another one calls setGame again before it
    // starts the launcher.
    SelfTestsTest() { setGame(installQuickLoader(server)); }

    // Takes the bytes raw, so a test decides on line breaks itself. The control words stand on the
    // third line, which is why contents below begin with two line breaks, and an account follows
    // on the fourth and fifth.
    void startWithFile(const QByteArray& content) {
        writePackageFile("prueba_auto.txt", content);
        start();
    }
    void startWith(const QString& words) { startWithFile(selfTestFile(words)); }

    /// As after a real login: on a phone's screen, with the welcome window open.
    void welcomeWith(const QString& words) {
        // Has to precede the start. The journal patterns rest on this size: the stage is 600 high,
        // so the scale is 1080 / 600 = 1.8 and the width 2400 / 1.8 = 1333.
        window = {2400, 1080};
        startWith(words);
        ASSERT_TRUE(waitForLine("JUEGO ARRANCADO"));
        client.run("openWelcome");
    }

    /// Touches wherever the script asks, until that line has come.
    void serveUntil(const QString& lastLine) {
        BenchTool tool;
        // The deadline counts from this call, so time a test has already let pass does not shorten
        // it. Each pass moves the clock by at least 100 ms, which bounds the loop to about 1500
        // passes, and a line that is already there ends it without a touch.
        for (const rt::Millis end = rig.clock().now() + LONGEST_SCRIPT; !logged(lastLine); rig.advance(100)) {
            ASSERT_LT(rig.clock().now(), end) << "No line holds " << lastLine.toStdString();
            for (const auto& [point, dragTo] : tool.read(journal())) {
                // Scripts ask in window pixels but the finger works in stage units. On the phone's
                // screen, 254,1049 becomes 141,583 after division by 1.8. The transform is fetched
                // anew for each touch, so a change of layout between two touches is respected.
                const QTransform toStage = stage().windowToStage();
                dragTo ? finger.drag(toStage.map(QPointF(point)), toStage.map(QPointF(*dragTo)))
                       : finger.tap(toStage.map(QPointF(point)));
            }
        }
    }

    /// Each pattern is found in a later line than the one before it.
    void expectInOrder(const QStringList& patterns) {
        const QStringList lines = journal();
        auto next = lines.begin();
        for (const QString& pattern : patterns) {
            const QRegularExpression wanted(pattern);
            // The search begins after the previous match, so one line cannot serve two patterns,
            // while unrelated lines in between are skipped.
            const auto found =
                std::find_if(next, lines.end(), [&](const QString& line) { return line.contains(wanted); });
            // A miss leaves the position where it was, so the remaining patterns are still tried
            // and each missing one is reported by itself.
            if (found == lines.end())
                ADD_FAILURE() << "Missing or out of order: " << pattern.toStdString();
            else
                next = found + 1;
        }
    }

    StandinGame client{rig};
};

TEST_F(SelfTestsTest, NothingRunsWithoutTheFileOrWithOnlyOneLine) {
    start();
    rig.advance(80'000);
    EXPECT_THAT(journal("PRUEBA"), IsEmpty());

    kill();
    // The words stand on the first line here, where they start neither a script nor a sign-in.
    startWithFile("ana tactillogin");
    rig.advance(80'000);
    EXPECT_THAT(journal("PRUEBA"), IsEmpty());
    EXPECT_FALSE(logged("iniciando sesión"));
}

TEST_F(SelfTestsTest, SignsInByItselfUntilASessionIsRemembered) {
    for (const char* words : {"", "recordar"}) {
        startWith(words);
        ASSERT_TRUE(waitForLine("JUEGO ARRANCADO"));
        kill();
    }
    // The session must come from the run with "recordar", since it is open without any sign-in
    // line in the journal.
    start();
    rig.advance(10'000);
    EXPECT_TRUE(piece<launcher::Sesion>().abierta());
    EXPECT_FALSE(logged("iniciando sesión"));
}

TEST_F(SelfTestsTest, SettingWordsHoldForOneRunOnly) {
    // Also covers Windows line ends and commas between words. The options are checked without
    // moving the clock, so they must be in force once the start returns.
    startWithFile("\r\n\r\ncajapropia,calidad=media,ocultartodo\r\n");
    EXPECT_TRUE(piece<Opciones>().modoCaja());
    EXPECT_EQ(piece<Opciones>().calidad(), launcher::Calidad::Media);
    EXPECT_EQ(piece<Opciones>().calidadOrigen(), launcher::OrigenCalidad::Jugador);
    EXPECT_EQ(piece<Opciones>().textoOcultos(), "misiones+eventos+avisos+chat");

    kill();
    // An empty file brings back the defaults, which shows that the words of the first run were not
    // stored as the player's choices.
    startWithFile("");
    EXPECT_FALSE(piece<Opciones>().modoCaja());
    EXPECT_EQ(piece<Opciones>().calidadOrigen(), launcher::OrigenCalidad::Defecto);
    EXPECT_EQ(piece<Opciones>().textoOcultos(), "ninguno");
}

TEST_F(SelfTestsTest, ThresholdWordsReachTheMemoryWatchAndTheAutomaticQuality) {
    // The warning threshold is tiny and the restart threshold has fourteen digits, so the memory
    // notice comes up and is still there at the end instead of giving way to a restart.
    startWith("memaviso=1 memreinicio=99999999999999 fpsauto=200");
    rig.advance(100'000);
    ASSERT_TRUE(piece<Capas>().capaCaida);
    EXPECT_EQ(piece<Capas>().capaCaida->name(), "memoria");
    EXPECT_EQ(piece<Opciones>().calidad(), launcher::Calidad::Baja);
}

TEST_F(SelfTestsTest, LoadingWordsChooseTheMovieItsParametersAndTheFrameRate) {
    setGame(testGameMovie());
    startWith("apk httpsviejo fpslibre");
    ASSERT_TRUE(waitForLine("JUEGO ARRANCADO"));

    EXPECT_TRUE(logged("LoadingAir (paquete:/"));
    EXPECT_EQ(game().domain().singleton<rt::StartupParameters>().values.value("http"), "https:");
    EXPECT_EQ(stage().frameRate(), 120);
}

TEST_F(SelfTestsTest, ShortActionsComeAtTheirTimes) {
    startWith("sttest camara=2 fondo=16 descolocar barras diag menu");
    // Moves to an absolute second counted from t0, not by that many seconds: after at(3), at(16)
    // advances 13 seconds. Calls must therefore come in rising order.
    const auto at = [this](int second) { rig.advance(marcha().t0 + second * 1000 - rig.clock().now()); };

    at(3);
    EXPECT_TRUE(logged("PRUEBA campo nativo: viewPort 100,60 600x50 · stage true"));
    EXPECT_EQ(piece<Opciones>().margenBorde(), launcher::Margen::Libre);
    at(16);
    EXPECT_TRUE(logged("PRUEBA fondo: en segundo plano · volumen 0 "));
    at(26);
    EXPECT_TRUE(logged("PRUEBA fondo: de vuelta · volumen 1 "));
    EXPECT_EQ(piece<Opciones>().margenBorde(), launcher::Margen::No);
    at(30);
    // The chat bar is still displaced here; by second 75 it must be back at 600, with exactly one
    // error logged about the position 850.
    EXPECT_EQ(client.find("mainBar::ChatBar")->y(), 850);
    at(45);
    EXPECT_TRUE(piece<Capas>().capaDiag);
    EXPECT_FALSE(piece<Capas>().menu);
    at(75);
    EXPECT_TRUE(piece<Capas>().menu);
    EXPECT_EQ(client.find("mainBar::ChatBar")->y(), 600) << "The safety net has not put the chat back.";
    EXPECT_EQ(takeErrors("chat en y=850"), 1);
    EXPECT_TRUE(logged("barras: ChatBar"));
}

TEST_F(SelfTestsTest, IgnoringTheRealBackgroundStillSimulatesOne) {
    startWithFile("\n\nsinfondo");
    // The real background must leave the flag unset, while the simulated one later sets the same
    // flag.
    goToBackground();
    EXPECT_FALSE(marcha().enSegundoPlano);
    rig.advance(40'000);
    EXPECT_TRUE(marcha().enSegundoPlano);
}

TEST_F(SelfTestsTest, TouchScriptWritesDragsAndClosesAWindowOnAPhonesScreen) {
    welcomeWith("tactil");
    // The tutorial is opened only after the script's first line, so its veil appears while the
    // script is running and the script has to remove it.
    ASSERT_TRUE(waitForLine("PRUEBA atras0"));
    client.run("showTutorial");
    serveUntil("PRUEBA fin");

    // Back-references compare numbers within a line. The drag must start from a history at its
    // non-zero end, as in "12 de 12", and afterwards the position must differ from the end, as in
    // "5 de 12".
    expectInOrder(
        {"PRUEBA atras0 .* · menú no$", "PRUEBA chat 254 1049 \\(stage 141,583, caja 270x22\\)",
         "cadena del chat: .* < mainBar::ChatBar@0,600x1.00 < ", "velo del tutorial quitado$",
         "PRUEBA barra abierta",
         "PRUEBA escrito: caja del juego «Hola desde el móvil.* escala 1.800 .* píxeles dibujados [1-9]",
         "PRUEBA enviado", "PRUEBA atras1: barra cerrada",
         "PRUEBA arrastra .* posicion ([1-9][\\d.]*) de \\1 ",
         "PRUEBA historial tras arrastre: posicion (\\S+) de (?!\\1$)",
         "PRUEBA abre ventana .*::MovieButton\\)", "PRUEBA ventana \\S+ X .* toque ",
         "PRUEBA tras toque asistido: ventana arriba ninguna", "PRUEBA ventana tras Atrás: ninguna;",
         "PRUEBA menu abierto", "PRUEBA fin: menú cerrado · "});
    EXPECT_THAT(client.takeTrace(), Contains("chat Hola desde el móvil 1.0.5 (ñ, á)"));
}

TEST_F(SelfTestsTest, TouchScriptStopsAskingButGoesOnWaiting) {
    startWith("tactil cajapropia");
    // No touch is served for two minutes. The script asks 40 times and then falls silent, yet it
    // must still react when the touches finally come.
    rig.advance(120'000);
    EXPECT_EQ(count("PRUEBA chatxy"), 40);

    serveUntil("PRUEBA fin: menú cerrado");
    expectInOrder({"PRUEBA escrito: caja del juego «Hola .* sin campo$"});
}

TEST_F(SelfTestsTest, LoginScriptTypesTheAccountOfTheLastTwoLines) {
    startWithFile("\n\ntactillogin\nana\ndemo1234\n");
    serveUntil("JUEGO ARRANCADO");
    rig.advance(40'000);

    expectInOrder({"PRUEBA usuario \\d", "PRUEBA barra usuario abierta", "PRUEBA usuario escrito",
                   "PRUEBA barra contraseña abierta · usuario «ana»", "PRUEBA contraseña escrita",
                   "PRUEBA intro en la contraseña: barra cerrada"});
    // The password must not reach the journal, the in-game touch script must not follow the login,
    // and the session must not outlive a restart.
    EXPECT_FALSE(logged("demo1234"));
    EXPECT_FALSE(logged("PRUEBA atras0"));
    restart();
    EXPECT_FALSE(piece<launcher::Sesion>().abierta());
}

TEST_F(SelfTestsTest, LoginScriptTypesThePasswordIntoNoOtherField) {
    startWithFile("\n\ntactillogin\nana\ndemo1234\n");
    // Stops in the gap between the opening of the password bar and the typing. Moving the bar to
    // the user field at this moment must make the script refuse, with one error and "ana" left as
    // it was.
    serveUntil("PRUEBA barra contraseña abierta");
    rt::TextField& user = *piece<launcher::PantallaInicio>().campoUsuario();
    piece<launcher::BarraTexto>().abrirEditor(user);
    ASSERT_TRUE(waitForLine("PRUEBA intro en la contraseña"));
    rig.advance(5000);

    EXPECT_EQ(takeErrors("PRUEBA contraseña NO escrita"), 1);
    EXPECT_EQ(user.text(), "ana");
    EXPECT_FALSE(logged("demo1234"));
}

TEST_F(SelfTestsTest, TheStateOfABarThatIsOpenOnAPasswordIsJournalledWithoutIt) {
    setGame(testGameMovie());
    startWith("app108");
    // This game lacks the bars the script wants to show, so those errors are expected here.
    allowErrors("PRUEBA108 show: ");
    // The password field has to be opened after this line and before the script reports the state
    // of the bar, so that the report describes this field and shows asterisks.
    ASSERT_TRUE(waitForLine("PRUEBA108 tras show del juego", LONGEST_SCRIPT));
    const auto password = rig.make<rt::TextField>();
    password->setType(rt::TextFieldType::Input);
    password->setDisplayAsPassword(true);
    password->setText("llave-del-cofre");
    game().addChild(password);
    piece<launcher::BarraTexto>().abrirEditor(*password);
    ASSERT_TRUE(waitForLine("PRUEBA108 fin"));

    EXPECT_TRUE(logged("PRUEBA108 barra de escribir abierta · stage true visible true texto «***»"));
    EXPECT_FALSE(logged("llave-del-cofre"));
}

TEST_F(SelfTestsTest, PanelScriptHidesWritesAndChangesQualityWithoutLeavingATrace) {
    welcomeWith("app108");
    serveUntil("PRUEBA108 fin");

    // The negative lookaheads demand absence: after the game shows its parts again none may have
    // full opacity, and once they are restored none may be invisible or at zero.
    expectInOrder(
        {"PRUEBA108 atras0: .* · menú no$", "PRUEBA108 hud .* texto «\\d+ ms", "panel abierto con el toque",
         "PRUEBA108 objetivos misiones [1-9] eventos [1-9] avisos [1-9] chat 1$", "PRUEBA108 captura panel$",
         "PRUEBA108 ocultos: .*chat\\[ChatBar.*α0.0\\]", "PRUEBA108 captura ocultos · ",
         "PRUEBA108 tras show del juego: (?!.*\\wα1.0)", "PRUEBA108 barra de escribir abierta · stage true",
         "caja del juego «Hola desde la app 1.0.8 \\(ñ\\)»", "PRUEBA108 enviado: barra cerrada · caja «»",
         "PRUEBA108 captura vueltos · (?!.*(invisible|α0))", "PRUEBA108 baja: rect 0,0 1333x600 · ",
         "PRUEBA108 hud movido a 533,300 · ", "PRUEBA108 captura panel abajo",
         "PRUEBA108 fin: panel cerrado con Atrás · "});
    // The script moved the display to 533,300, but that position must not remain as a setting, nor
    // may the hidden parts survive the restart.
    EXPECT_FALSE(piece<Opciones>().hudPos());
    restart();
    EXPECT_EQ(piece<Opciones>().textoOcultos(), "ninguno");
}

TEST_F(SelfTestsTest, PanelScriptOpensThePanelItselfAndOutlivesAGameWithoutItsBars) {
    setGame(testGameMovie());
    startWith("app108 combfuego chatprisa=1");
    ASSERT_TRUE(waitForLine("PRUEBA108 fin", LONGEST_SCRIPT));

    expectInOrder({"PRUEBA108 atras0: .* menú ABIERTO \\(se cierra\\)", "se abre a mano",
                   "PRUEBA108 barra de escribir NO", "PRUEBA108 enviado: barra cerrada · caja «\\?»"});
    // Each step without its target logs an error and the script still reaches its end; the exact
    // counts show that no step is skipped or repeated.
    EXPECT_EQ(takeErrors("PRUEBA108 show: "), 3);
    EXPECT_EQ(takeErrors("PRUEBA combate: "), 1);
    EXPECT_EQ(takeErrors("PRUEBA chat: no hay caja del chat"), 1);
}

TEST_F(SelfTestsTest, EffectsScriptShowsEachSideFollowingTheOther) {
    startWith("app1015");
    ASSERT_TRUE(waitForLine("PRUEBA1015 e"));

    expectInOrder({"PRUEBA1015 a: efectos reducidos · .* calidad alta \\(defecto\\)",
                   "PRUEBA1015 b .*allowSceneEffect false, allowAttactedEffect false", "PRUEBA1015 c ",
                   "PRUEBA1015 d: efectos de la app (completos|personal) · allowSceneEffect true",
                   "PRUEBA1015 e .*allowSceneEffect false"});
    EXPECT_FALSE(piece<Capas>().capaOpc);
}

TEST_F(SelfTestsTest, EffectsScriptTriesEveryStepOnAGameWithoutSettings) {
    setGame(testGameMovie());
    startWith("app1015");
    rig.advance(30'000);
    // Four errors mean that a failed step does not stop the later ones, and the options panel must
    // still end up closed.
    EXPECT_EQ(takeErrors("PRUEBA1015: "), 4);
    EXPECT_FALSE(piece<Capas>().capaOpc);
}

TEST_F(SelfTestsTest, BattleScriptWaitsForTheLoadAndUsesTheSkillEightTimes) {
    startWith("combfuego");
    ASSERT_TRUE(waitForLine("JUEGO ARRANCADO"));
    // Holds the load at 50 so that the script is caught waiting; the release to 100 lets it go on.
    // The load must be reported once, and the skill used eight times.
    client.run("holdBattleAt", {50});
    ASSERT_TRUE(waitForLine("PRUEBA fuego: combate aún cargando"));
    client.run("holdBattleAt", {100});
    rig.advance(30'000);

    EXPECT_THAT(journal("combate cargado a los"), ElementsAre("PRUEBA fuego: combate cargado a los 4.5 s"));
    EXPECT_EQ(client.takeTrace().count("skill 30811"), 8);
}

TEST_F(SelfTestsTest, ConnectionScriptCutsPressesReloadAndLeavesTheNextGameAlone) {
    startWith("perdida=3 pulsar=2 chatprisa=30 recargavieja");
    rig.advance(90'000);

    expectInOrder({"PRUEBA conexión: socket del juego cerrado",
                   "aviso de la app en pantalla · se pulsa «Recargar»",
                   "RECARGA del juego \\(botón de la app", "JUEGO ARRANCADO"});
    // Any script line from the reloaded game, such as a second cut or the chat script set to 30,
    // would raise this count.
    EXPECT_EQ(count("PRUEBA"), 2);
}

TEST_F(SelfTestsTest, ConnectionScriptCutsInTheBackground) {
    startWith("perdidabg=3 pulsar=1 recargavieja");
    rig.advance(60'000);

    expectInOrder({"PRUEBA conexión: socket del juego cerrado", "PRUEBA conexión: vuelta del segundo plano"});
    EXPECT_EQ(count("PRUEBA"), 2);
    // The first start plus one reload.
    EXPECT_EQ(count("JUEGO ARRANCADO"), 2);
}

TEST_F(SelfTestsTest, ChatScriptReusesOneNativeFieldAndSendsBothWays) {
    startWith("chatprisa=2");
    ASSERT_TRUE(waitForLine("PRUEBA chat: «Enviar»"));

    // The count of native fields stays at 1 after 25 openings and both ways of sending, so the
    // field is reused and not created for each opening.
    EXPECT_THAT(
        journal("PRUEBA"),
        ElementsAre("PRUEBA chat: 25 aperturas y cierres hechos · barra cerrada · campos nativos creados: 1",
                    "PRUEBA chat: Intro → barra cerrada · caja del juego «»",
                    "PRUEBA chat: «Enviar» → barra cerrada · caja del juego «» · campos nativos: 1"));
    EXPECT_THAT(client.takeTrace().filter("chat "),
                ElementsAre("chat Hola 1.0.16 con Intro (ñ)", "chat Hola 1.0.16 con Enviar"));
}

TEST_F(SelfTestsTest, ReloadScriptGoesOnBeyondTheRationOfAutomaticReloads) {
    startWith("recargar=2 recargavieja");
    // Six starts are the first one plus five reloads, which the two counts below confirm.
    ASSERT_TRUE(rig.advanceUntil([this] { return count("JUEGO ARRANCADO") == 6; }, LONGEST_SCRIPT));

    EXPECT_EQ(piece<launcher::Recarga>().recargas(), 5);
    EXPECT_EQ(count("PRUEBA recarga: antes de pulsar «Recargar» · total "), 5);
}

} // namespace
} // namespace test
