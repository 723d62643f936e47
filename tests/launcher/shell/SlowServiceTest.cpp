// A web service that answers a byte now and then: each byte is a sign of life, so only a deadline for the
// whole answer ends the request.

#include "launcher/base/ClienteWeb.h"
#include "launcher/base/Configuracion.h"
#include "launcher/shell/carga/BajadaLoading.h"
#include "runtime/storage/EncryptedStore.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {
namespace {

using launcher::ClienteWeb;
using launcher::Respuesta;

constexpr rt::Millis DRIP = 3000;
constexpr rt::Millis DEADLINE = ClienteWeb::PLAZO_RESPUESTA;

class SlowService : public LauncherTest {
protected:
    /// The stand-in's own answer to the next request there, a piece every three seconds (with 0, a byte
    /// each): minutes in all.
    void drip(const QString& pattern, int pieces = 0, int times = 1) {
        // The rule holds for the given number of requests only; after that the test server answers
        // at its usual speed, which is how the tests show a recovery.
        rig.transport().mount(
            pattern,
            [this, pieces](const SentRequest& sent) {
                Answer answer = relay(server, sent);
                answer.latency = DRIP;
                // One byte per piece makes the time depend on the length: 100 bytes at three
                // seconds each would take five minutes.
                answer.pieces = pieces > 0 ? pieces : static_cast<int>(answer.body.size());
                return answer;
            },
            times);
    }

    /// A player who signed in on an earlier run, so that "Jugar" asks for a ticket at once.
    void rememberASession() {
        // The session is opened on the server directly and its token stored, so no sign-in request
        // spoils the counts.
        storeSetting("token",
                     server.webService().sessions().open(*server.accounts().named(standin::demo::ACTIVE)));
    }

    /// Waits until just before the deadline, and then past it.
    void waitForTheDeadline(const QString& busy, const QString& button, const QString& path) {
        // Call this right after the tap that sent the request, since the deadline runs from there.
        // At 100 ms before it the screen is still busy and a second tap sends nothing; the last
        // step reaches the deadline exactly.
        rig.advance(DEADLINE - 100);
        EXPECT_TRUE(shows(busy)) << path;
        tap(button);
        EXPECT_EQ(rig.transport().count(path), 1) << "a busy screen takes no second tap";
        rig.advance(100);
    }
};

TEST_F(SlowService, ASignInThatDripsFailsAfterAMinuteAndStoresNothing) {
    allowErrors("inicio de sesión: HTTP 200 · sin respuesta");
    start();
    drip("/api/app/entrar");
    signIn();
    waitForTheDeadline("Iniciando sesión…", "Entrar", "/api/app/entrar");
    // The status came with the headers, so the message can name 200 although the body was never
    // complete.
    EXPECT_TRUE(shows("No se pudo iniciar sesión (200)."));
    EXPECT_TRUE(logged("inicio de sesión: HTTP 200 · sin respuesta"));
    EXPECT_FALSE(rig.service<rt::EncryptedStore>().item("token"));

    restart();
    EXPECT_FALSE(shows("Hola"));
    enterGame();
    // One request dripped and one succeeded; the restart in between found no token to use.
    EXPECT_EQ(rig.transport().count("/api/app/entrar"), 2);
}

TEST_F(SlowService, ATicketThatDripsFailsAfterAMinuteAndJugarWorksAgain) {
    allowErrors("ticket: HTTP 200 · sin respuesta");
    rememberASession();
    start();
    drip("/api/app/ticket");
    tap("Jugar");
    waitForTheDeadline("Preparando la partida…", "Jugar", "/api/app/ticket");
    EXPECT_TRUE(shows("No se pudo entrar (200)."));
    // Flags left set here would keep the panel locked, and the next tap on the button would do
    // nothing.
    EXPECT_FALSE(marcha().cargaEnCurso || marcha().ocupado);
    EXPECT_EQ(rig.transport().count("/client/"), 0);

    enterGame();
    EXPECT_EQ(rig.transport().count("/api/app/ticket"), 2);
}

TEST_F(SlowService, ALoaderMovieThatDripsGivesWayToThePackagesCopy) {
    allowErrors("LoadingAir.swf no se pudo descargar");
    rememberASession();
    start();
    // All three attempts must drip, or a retry would fetch the movie and the package's copy would
    // not be needed.
    drip("/client/LoadingAir.swf", 0, 3);
    tap("Jugar");
    // Three full download deadlines, with ten seconds on top for the pauses between attempts.
    const rt::Millis patience = 3 * launcher::BajadaLoading::PLAZO_DESCARGA + 10'000;
    ASSERT_TRUE(waitForLine("LoadingAir.swf no se pudo descargar: ", patience));
    EXPECT_THAT(journal("LoadingAir.swf no se pudo descargar: ").at(0), HasText("timed out"));
    EXPECT_EQ(count("timed out (" + server.addresses().web + "/client/LoadingAir.swf) (HTTP 200): reintento"),
              2);
    EXPECT_EQ(rig.transport().count("/client/LoadingAir.swf"), 3);
    EXPECT_TRUE(rig.advanceUntil([this] { return marcha().juegoArrancado; })) << "The game did not come up.";
}

TEST_F(SlowService, AnUpdateCheckThatDripsIsRetriedAsAFailure) {
    server.webService().settings().manifest = {{"version", "1.1"}, {"apk", "/q.apk"}, {"mb", 24}};
    drip("android.json");
    start();
    rig.advance(DEADLINE - 200);
    EXPECT_FALSE(logged("android.json"));
    ASSERT_TRUE(waitForLine("red: android.json falló (", 200));
    EXPECT_THAT(journal("android.json falló").at(0), HasText("timed out"));
    // The retry comes eight seconds after the failure, and by then the manifest arrives at normal
    // speed.
    rig.advance(8100);
    EXPECT_TRUE(shows("Hay una versión nueva: 1.1"));
}

TEST_F(SlowService, TheResourceListMayTakeMinutes) {
    // 40 pieces at three seconds make two minutes, which is longer than the deadline for small
    // answers. This list is accepted all the same.
    drip("/api/app/cache", 40);
    enterGame();
    ASSERT_TRUE(waitForLine("caché de recursos: lista ", 40 * DRIP));
    EXPECT_THAT(journal("caché de recursos: lista ").at(0), HasText("nueva del servidor"));
    EXPECT_GT(rig.clock().now() - rig.transport().requests("/api/app/cache").at(0).time, DEADLINE);
}

TEST_F(SlowService, EveryOtherSmallAnswerHasADeadline) {
    start();
    auto& web = piece<ClienteWeb>();
    const QString servidor = piece<launcher::Configuracion>().servidor();
    const struct {
        const char* path;
        std::function<void(ClienteWeb::AlTerminar)> send;
    } cases[] = {
        {"/api/app/salir", [&](auto done) { web.api("/api/app/salir", {}, done); }},
        {"/api/app/pantalla", [&](auto done) { web.api("/api/app/pantalla", {}, done); }},
        {"/api/app/diagnostico", [&](auto done) { web.api("/api/app/diagnostico", {}, done); }},
        {"/api/app/ping", [&](auto done) { web.pedirBreve({.url = servidor + "/api/app/ping?n=1"}, done); }},
    };
    for (const auto& [path, send] : cases) {
        // 40 bytes over 120 s: no single pause is long, so a limit on silence alone would let the
        // request live past the deadline.
        rig.transport().serve(path, {.body = QByteArray(40, ' '), .latency = DRIP, .pieces = 40}, 1);
        std::optional<Respuesta> answer;
        const rt::Millis start = rig.clock().now();
        send({rig.observer(), [&](const Respuesta& respuesta) { answer = respuesta; }});
        ASSERT_TRUE(rig.advanceUntil([&] { return answer.has_value(); }, 10 * DEADLINE)) << path;
        // Equality matters: the request ends at the deadline itself, not at the next byte after
        // it.
        EXPECT_EQ(rig.clock().now() - start, DEADLINE) << path;
        EXPECT_THAT(answer->textoError(), HasText("timed out")) << path;
    }
}

} // namespace
} // namespace test
