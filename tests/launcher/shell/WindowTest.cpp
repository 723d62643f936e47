/*
 * Changes the window, safe area, keyboard and foreground state of a simulated phone and checks
 * what the launcher makes of them: the logical stage, the strips beside it, the size the game sees
 * and the reports sent to the server. After a resize the rig's clock has to move on before the
 * launcher adopts the new size. Settings are stored before the launcher starts, so that it comes
 * up with them.
 */
#include "framework/toplevel/StageReferance.h"
#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Geometria.h"
#include "launcher/companion/menu/Zoom.h"
#include "launcher/shell/pantalla/InformePantalla.h"
#include "launcher/shell/pantalla/Ventana.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {
namespace {

struct Window : LauncherTest {
    const launcher::Geometria& geometria() { return piece<launcher::Geometria>(); }
    std::vector<SentRequest> reports() { return rig.transport().requests("/api/app/pantalla"); }
};

TEST_F(Window, TheLogicalStageFillsWhatTheCameraStripsLeave) {
    // The scale is the smaller of width / 1200 and height / 600, and the strips come off the
    // logical width. In the fourth row it is min(1.95, 1.8) = 1.8: 2340 / 1.8 = 1300, the inset of
    // 80 / 1.8 = 44.4 becomes 45, and 1255 is left. In the last row the inset would be 500, but
    // the strip ends at 134, so that the width stays at 1200.
    const struct {
        QSize window;
        const char* option;
        int leftInset;
        QSize logical;
        double scale;
        int left;
        int right;
    } cases[] = {
        {{2400, 1080}, "no", 80, {1333, 600}, 1.8, 0, 0},
        {{2400, 1080}, "libre", 0, {1259, 600}, 1.8, 37, 37},
        {{1920, 1080}, "no", 0, {1200, 675}, 1.6, 0, 0},
        {{2340, 1080}, "libre", 80, {1255, 600}, 1.8, 45, 0},
        {{1080, 2400}, "libre", 80, {1200, 2667}, 0.9, 0, 0},
        {{2400, 1080}, "libre", 900, {1200, 600}, 1.8, 134, 0},
    };
    for (const auto& phone : cases) {
        // The index is worked out from the address, so phone must stay a reference into the array.
        SCOPED_TRACE(&phone - cases);
        window = phone.window;
        rig.device().screen().safeArea = QRectF({}, phone.window).adjusted(phone.leftInset, 0, 0, 0);
        storeSetting("margen_borde", phone.option);
        restart();
        EXPECT_EQ(geometria().logico(), phone.logical);
        EXPECT_DOUBLE_EQ(geometria().escala, phone.scale);
        EXPECT_EQ(geometria().marL, phone.left);
        EXPECT_EQ(geometria().marR, phone.right);
    }
}

TEST_F(Window, AWindowThatDoesNotSpanTheScreenGetsNoStripsAndATinyOneIsNotBelieved) {
    window = {2400, 1080};
    storeSetting("margen_borde", "libre");
    start();
    // A gap of 8 px still counts as spanning the screen, while one of 40 px removes the strips and
    // is logged.
    for (const auto& [missing, hasStrips] : {std::pair{8, true}, {40, false}}) {
        piece<launcher::Ventana>().fijarReal({2400 - missing, 1080}, "prueba");
        EXPECT_EQ(geometria().marL > 0, hasStrips);
    }
    EXPECT_EQ(count("AVISO: la ventana deja fuera 40 px"), 1);

    piece<launcher::Ventana>().fijarReal({150, 100}, "prueba");
    EXPECT_EQ(geometria().real(), window);
    stage().setFullScreenSize({0, 0});
    piece<launcher::Ventana>().fijarReal({150, 100}, "prueba");
    EXPECT_EQ(geometria().real(), window);
}

TEST_F(Window, MeasuringIsSilentAndWaitsForTheKeyboardAndTheForeground) {
    start();
    int resizes = 0;
    stage().addEventListener(rt::Event::RESIZE, {rig.observer(), [&] { ++resizes; }}, {.priority = 100});
    resize({1600, 600});
    rig.advance(1000);
    EXPECT_EQ(geometria().logW, 1600);
    EXPECT_EQ(resizes, 0);

    marcha().tecladoAbierto = true;
    resize({1600, 300});
    rig.advance(3000);
    goToBackground();
    // The keyboard closes while the app is in the background, so two conditions hold the
    // measurement back in turn, and the height of 300 is adopted only after the return.
    piece<launcher::Ventana>().tecladoCerrado();
    rig.advance(3000);
    EXPECT_EQ(geometria().realH, 600);
    comeBack();
    rig.advance(600);
    EXPECT_EQ(geometria().realH, 300);
}

TEST_F(Window, AGameSeesTheLogicalSizeAndANewOneOnlyOnceItIsConfirmed) {
    window = {1400, 600};
    setGame(testGameMovie("framework"));
    enterGame();
    auto& reference = game().singleton<framework::StageReferance>();
    reference.setup(&stage());
    rig.advance(100);
    EXPECT_EQ(reference.stageWidth(), 1400);

    resize({1200, 700});
    ASSERT_TRUE(waitForLine("la ventana parece 1200x700"));
    // Going back before the confirmation cancels the change, so the game must not be laid out
    // again.
    resize({1400, 600});
    rig.advance(3000);
    EXPECT_FALSE(logged("se recoloca"));

    resize({1200, 700});
    ASSERT_TRUE(waitForLine("el juego se recoloca para 1200x700 (confirmar)"));
    ASSERT_TRUE(waitForLine("pantalla enviada al servidor (cambio de ventana (confirmar)): HTTP 200"));
    EXPECT_EQ(reports().back().field("juego"), "1200x700");
    EXPECT_THAT(reports().back().field("cambios").toStdString(), ::testing::StartsWith("1/1/0/"));
}

TEST_F(Window, AWindowThatIsResizedUnderASourceRectangleIsAdopted) {
    storeSetting("calidad", "baja");
    window = {2400, 1080};
    enterGame();
    rig.advance(5000);
    // What is measured here is the rectangle's own size, 2400x1080 divided by 1.8. Taken for the
    // window, it would replace the real size with a smaller one.
    EXPECT_EQ(count("se mide 1333x600 (= el rectángulo lógico): se ignora"), 1);

    // The first two leave the rectangle as it is, and the second is the size for which it was set.
    for (const QSize size : {QSize(2000, 900), window, QSize(1920, 1080)}) {
        // 2000x900 at scale 1.5 gives 1333x600 again, whereas 1920x1080 at 1.6 gives 1200x675, the
        // rectangle expected below.
        resize(size);
        rig.advance(4000);
        EXPECT_EQ(geometria().real(), size);
    }
    EXPECT_EQ(stage().fullScreenSourceRect(), QRectF(0, 0, 1200, 675));

    // Nothing is measured during a zoom, whose end sets the rectangle anew.
    auto& zoom = piece<launcher::Zoom>();
    zoom.ponerZoom(2, geometria().centro());
    resize({1600, 600});
    zoom.ponerZoom(1, geometria().centro());
    rig.advance(4000);
    EXPECT_EQ(stage().fullScreenSourceRect(), QRectF(0, 0, 1600, 600));
}

TEST_F(Window, ScreenReportsAreMergedSpacedHeldInTheBackgroundAndLimited) {
    // Covers a carriage return, a value that itself holds an equals sign, and a missing Android
    // release, which is reported as a question mark.
    rig.device().system().buildPropertiesFile =
        "ro.product.system.manufacturer=Acme\r\nro.product.model=A=1\nro.build.version.sdk=34\n";
    start();
    auto& informe = piece<launcher::InformePantalla>();
    // Asked for before the sign-in, this reason is dropped: the first report names only the entry
    // into the game.
    informe.pedirPantalla("sin sesión");
    enterGame();
    rig.advance(400);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].field("motivo"), "entrada al juego");
    EXPECT_EQ(reports()[0].field("modelo"), "Acme A=1 Android ? SDK 34 ");
    EXPECT_EQ(reports()[0].fields().names().size(), 18);

    // Requests made within 10 seconds of a report share the next one, in which the repeated reason
    // appears once.
    for (const char* reason : {"uno", "dos", "uno"})
        informe.pedirPantalla(reason);
    rig.advance(10'000);
    EXPECT_EQ(reports().back().field("motivo"), "uno + dos");
    EXPECT_EQ(reports().back().time - reports()[0].time, 10'000);

    goToBackground();
    informe.pedirPantalla("tres");
    rig.advance(20'000);
    comeBack();
    rig.advance(2999);
    EXPECT_EQ(reports().size(), 2u);
    // The first of these joins the reason still held from the background. With two reports already
    // sent, 45 more would exceed 40, where the sending stops.
    for (int i = 0; i < 45; ++i) {
        informe.pedirPantalla("otra");
        rig.advance(10'000);
    }
    EXPECT_EQ(reports()[2].field("motivo"), "tres + otra");
    EXPECT_EQ(reports().size(), 40u);
}

TEST_F(Window, AScreenReportWhoseAnswerNeverCameWholeIsOneWithoutAnAnswer) {
    constexpr const char* PATH = "/api/app/pantalla";
    const struct {
        const char* reason;
        std::function<void(TestTransport&)> spoil;
    } cases[] = {
        {"cortada", [=](TestTransport& transport) { transport.inject(PATH, Fault::Cut, 1); }},
        {"parada", [=](TestTransport& transport) { transport.inject(PATH, Fault::StallInBody, 1); }},
        {"a gotas",
         [=](TestTransport& transport) {
             transport.serve(PATH, {.body = QByteArray(40, ' '), .latency = 3000, .pieces = 40}, 1);
         }},
    };
    enterGame();
    rig.advance(1000);
    // The first report must be out before the loop, or its reason could be merged with the next
    // one and the expected line would not match.
    ASSERT_TRUE(logged("pantalla enviada al servidor (entrada al juego): HTTP 200"));
    for (const auto& [reason, spoil] : cases) {
        spoil(rig.transport());
        piece<launcher::InformePantalla>().pedirPantalla(reason);
        const QString sent = rt::format("pantalla enviada al servidor ({}): HTTP ", reason);
        ASSERT_TRUE(waitForLine(sent, 2 * launcher::ClienteWeb::PLAZO_RESPUESTA)) << reason;
        // Compares whole lines: exactly one may exist for this reason, and it has to end right
        // after the 0.
        EXPECT_EQ(journal(sent), QStringList{sent + '0'});
    }
}

} // namespace
} // namespace test
