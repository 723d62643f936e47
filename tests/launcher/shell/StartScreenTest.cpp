/*
 * Takes the start screen from sign-in to a running game and feeds it odd answers on the way. A
 * sign-in yields a token for the encrypted store; the ticket request carries it in the
 * X-Nox-Sesion header, and a usable ticket starts the load. A failure at either step must leave a
 * screen that still works, which is why many tests end with enterGame(). The update tests set
 * android.json, asked for at the start, and check what is offered. Stored settings outlive
 * restart(), so one run can show what another left behind.
 */
#include "launcher/base/Capas.h"
#include "launcher/shell/Avisos.h"
#include "launcher/shell/inicio/Acceso.h"
#include "launcher/shell/inicio/Actualizacion.h"
#include "launcher/shell/inicio/PantallaInicio.h"
#include "runtime/device/Application.h"
#include "runtime/storage/EncryptedStore.h"
#include "runtime/storage/Files.h"
#include "runtime/text/TextField.h"
#include "tests/launcher_support/LauncherTest.h"
#include "tests/support/Texts.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace test {
namespace {

using launcher::PantallaInicio;

using StartScreen = LauncherTest;

constexpr const char* NO_CONNECTION = "No hay conexión con el servidor.";

TEST_F(StartScreen, LeadsFromTheFormToARunningGameAndRemembersThePlayer) {
    window = {2400, 1080};
    start();
    screenshot(rig, "start-form-2400");
    loadGame();
    screenshot(rig, "loading-2400");
    enterGame();
    EXPECT_EQ(colorOnScreen(rig, {600, 300}), TestGame::COLOR);
    EXPECT_EQ(privateFile("estado.txt"), "ok");

    const SentRequest ticket = rig.transport().requests("/api/app/ticket").at(0);
    EXPECT_EQ(ticket.body, "v=1.0.18");
    EXPECT_EQ(ticket.header("X-Quenfield-App"), "android/1.0.18");

    goToBackground();
    window = {1280, 720};
    restart();
    screenshot(rig, "start-greeting-1280");
    EXPECT_TRUE(shows("Hola, Ana"));
    // Five seconds give an automatic entry time to happen. The count stays at the one ticket of
    // the first run.
    rig.advance(5000);
    EXPECT_EQ(rig.transport().count("/api/app/ticket"), 1) << "a stored token alone must not enter";
    enterGame();
    // The second run enters with the stored token, so the sign-in request is still the single one
    // of the first run.
    EXPECT_EQ(rig.transport().count("/api/app/entrar"), 1);
}

TEST_F(StartScreen, NoSecretReachesTheJournalOrAFile) {
    loadGame();
    game().setScenery(0); // A stuck load journals the most.
    rig.advance(70'000);
    // Leaving the app on purpose adds whatever is written at the end of a run to the files
    // searched below.
    rig.service<rt::Application>().exit();

    // The password, the account's login key and the session token, the last read from the header
    // that carried it.
    const QStringList secrets{standin::demo::PASSWORD,
                              server.accounts().named(standin::demo::ACTIVE)->loginKey,
                              rig.transport().requests("/api/app/ticket").at(0).header("X-Nox-Sesion")};
    QByteArray written;
    for (QDirIterator files(rig.dataDirectory(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();)
        written += rt::readFile(files.next()).value();
    // Shows that the search did read the journal; with nothing found on disk the checks for
    // secrets would pass without meaning.
    ASSERT_TRUE(written.contains("pidiendo el ticket"));
    for (const QString& secret : secrets) {
        EXPECT_FALSE(logged(secret)) << secret;
        EXPECT_FALSE(written.contains(secret.toUtf8())) << secret;
    }
}

TEST_F(StartScreen, WithoutRememberOnlyTheUserNameIsKept) {
    start();
    tap("Recordar sesión en este móvil");
    // The spaces around the name are trimmed before it is kept, as the form of the next run shows.
    signIn("  ana ");
    ASSERT_TRUE(waitForLine("ticket: HTTP 200 OK"));

    restart();
    EXPECT_FALSE(shows("Hola"));
    EXPECT_EQ(piece<PantallaInicio>().campoUsuario()->text(), "ana");
    // The unticked box counts for that one sign-in; a new run starts with it ticked again.
    EXPECT_TRUE(piece<PantallaInicio>().recordar());
}

/// What a hostile service can send, and an older build kept: far more text than any place shows.
class HugeTexts : public StartScreen {
protected:
    static constexpr qsizetype HUGE_TEXT = 3'000'000;

    /// The greeting and the status line hold no more than a few lines each.
    bool showsOnlyShortTexts() {
        // The predicate picks out texts above 200 characters, so finding none means that no text
        // on the stage is that long.
        return !topmostText(&stage(), [](const QString& text) { return text.size() > 200; });
    }
    std::optional<QByteArray> storedName() { return rig.service<rt::EncryptedStore>().item("nombre"); }
};

TEST_F(HugeTexts, ANameTooLongToBeRealThatAnOlderRunStoredReadsAsAbsent) {
    storeSetting("token", "t");
    storeSetting("usuario", "ana");
    storeSetting("nombre", QString(50'000'000, 'n'));
    // The first start drops the oversized name from the store; the second shows that the greeting
    // stays the same without it. Both fall back to the user name.
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_TRUE(shows("Hola, ana")) << run;
        EXPECT_TRUE(showsOnlyShortTexts()) << run;
        EXPECT_FALSE(storedName()) << "it would still weigh on every read of the store";
        kill();
    }
}

TEST_F(HugeTexts, OnlyTheStartOfAHugeNameOrErrorIsKeptAndShown) {
    const QString huge(HUGE_TEXT, 'N');
    // Served once, so the next sign-in in this test reaches the test server and its huge display
    // name.
    rig.transport().serve("/api/app/entrar", {401, QJsonDocument(QJsonObject{{"error", huge}}).toJson()}, 1);
    allowErrors("inicio de sesión: HTTP 401");
    start();
    signIn();
    rig.advance(100);
    EXPECT_TRUE(shows("NNNN…"));
    EXPECT_TRUE(showsOnlyShortTexts());

    server.accounts().named(standin::demo::ACTIVE)->displayName = huge;
    signIn();
    ASSERT_TRUE(waitForLine("inicio de sesión: HTTP 200 OK"));
    // 63 letters and the ellipsis make 64 characters. The cut is made before storing, so later
    // runs read a short name.
    EXPECT_EQ(storedName(), QString(63, 'N').append(u'…').toUtf8());
    // The journal has to cut as well: both texts of three million characters passed through the
    // sign-in that it reports.
    for (const QString& line : journal())
        EXPECT_LT(line.size(), 2100);

    restart();
    EXPECT_TRUE(shows("Hola, NNNN"));
    EXPECT_TRUE(showsOnlyShortTexts());
}

TEST_F(StartScreen, EveryFailedSignInLeavesAFormThatWorks) {
    // An error counts as the service's words if it is text or a number, which is why 4711 is
    // shown. Null and false fall back to the launcher's message with the status. A 200 that is not
    // a JSON object is a failure too, and one without a token has a message of its own.
    const struct {
        Answer answer;
        const char* message;
    } cases[] = {
        {{200, "<html>"}, "No se pudo iniciar sesión (200)."},
        {{200, "[1]"}, "No se pudo iniciar sesión (200)."},
        {{500, R"({"ok":null,"error":null})"}, "No se pudo iniciar sesión (500)."},
        {{403, R"({"error":4711})"}, "4711"},
        {{403, R"({"ok":false,"error":false})"}, "No se pudo iniciar sesión (403)."},
        {{200, R"({"ok":true,"token":null,"usuario":[],"nombre":{}})"},
         "El servidor no ha dado una sesión válida."},
    };
    allowErrors("inicio de sesión: HTTP");
    start();
    // A blank user name is caught in the form, before any request.
    signIn("   ");
    EXPECT_TRUE(shows("Escribe tu usuario y tu contraseña."));
    EXPECT_EQ(rig.transport().count("/api/app/entrar"), 0);

    for (const auto& [answer, message] : cases) {
        rig.transport().serve("/api/app/entrar", answer, 1);
        signIn();
        rig.advance(100);
        EXPECT_TRUE(shows(message)) << answer.body.toStdString();
    }
    signIn("ana", " demo1234");
    rig.advance(100);
    EXPECT_EQ(textOnScreen("Usuario o contraseña incorrectos.")->textColor(), 0xFF7B72u);

    rig.transport().inject("/api/app/entrar", Fault::Stall, 1);
    // Forgetting the earlier attempts lets the count below speak for the stalled one alone.
    rig.transport().forgetRequests();
    signIn();
    tap("Entrar");
    // No status ever arrives here, so the message is the one for a missing connection; a minute is
    // the limit, and the extra second leaves room to see it.
    EXPECT_TRUE(rig.advanceUntil([&] { return shows(NO_CONNECTION); }, 61'000));
    EXPECT_EQ(rig.transport().count("/api/app/entrar"), 1) << "a busy form takes no second tap";
    enterGame();
}

// The token later travels as a header value. A line break in it would end that header and begin
// another, so tokens with control characters, line separators, spaces at the ends or excessive
// length are refused, not repaired.
TEST_F(StartScreen, ASignInWithoutAUsableTokenFailsAndStoresNothing) {
    constexpr const char* OWN_WORDS = "Tu cuenta está en revisión.";
    const struct {
        std::optional<QString> token;
        QJsonValue error;
    } cases[] = {
        {std::nullopt},
        {std::nullopt, OWN_WORDS},
        {"", ""},
        {"abc\r\nX-Injected: 1"},
        {"abc\u0007", OWN_WORDS},
        {"a\tb"},
        {"a\u2028b"},
        {QString(5000, 't')},
        {" abc"},
        {"abc ", OWN_WORDS},
        // Where there was no error some services say so: that leaves the launcher's words.
        {std::nullopt, false},
        {std::nullopt, " "},
    };
    allowErrors("no trae un token de sesión válido");
    start();
    for (const auto& [token, error] : cases) {
        SCOPED_TRACE(token.value_or("none").toStdString());
        // Cases that give no error send the key with null, which must read the same as no error at
        // all.
        QJsonObject account{{"ok", true}, {"usuario", "ana"}, {"nombre", "Ana"}, {"error", error}};
        if (token)
            account["token"] = *token;
        rig.transport().serve("/api/app/entrar", {200, QJsonDocument(account).toJson()}, 1);
        signIn();
        rig.advance(100);
        // toString() gives an empty text for null and false, and trimming does the same for a lone
        // space. Those cases expect the launcher's words, the others the service's.
        EXPECT_TRUE(shows(error.toString().trimmed().isEmpty() ? "El servidor no ha dado una sesión válida."
                                                               : OWN_WORDS));
        // The user and the name are valid in each case, yet they are not stored either: a refused
        // sign-in leaves no half of an account behind.
        for (const char* key : {"token", "usuario", "nombre"})
            EXPECT_FALSE(rig.service<rt::EncryptedStore>().item(key)) << key;
    }
    // One error per case, so no bad token was let through silently.
    EXPECT_EQ(takeErrors("no trae un token de sesión válido"), std::ssize(cases));
    EXPECT_FALSE(logged("inicio de sesión: HTTP 200 OK"));
    EXPECT_EQ(rig.transport().count("/api/app/ticket"), 0);

    restart();
    EXPECT_FALSE(shows("Hola"));
    enterGame();
}

TEST_F(StartScreen, AStoredTokenThatNoRequestCouldCarryReadsAsAbsent) {
    // The same rules hold when reading: a token from the store is checked again at the start.
    for (const QString& token : {QString("abc\r\nX-Injected: 1"), QString(5000, 't'), QString(" abc")}) {
        storeSetting("token", token);
        storeSetting("usuario", "ana");
        storeSetting("nombre", "Ana");
        start();
        ASSERT_FALSE(shows("Hola"));
        // The user name survives to fill in the form, while the token and the display name are
        // removed from the store.
        EXPECT_EQ(piece<PantallaInicio>().campoUsuario()->text(), "ana");
        EXPECT_FALSE(rig.service<rt::EncryptedStore>().item("token"));
        EXPECT_FALSE(rig.service<rt::EncryptedStore>().item("nombre"));
        kill();
    }
    enterGame();
}

TEST_F(StartScreen, ATicketWithoutAConfigurationAddressIsRefusedBeforeAnyLoad) {
    // What passes must be an absolute web address with a host. The list has relative paths,
    // another scheme, an empty host in two forms, a space, a line break, and values that are not
    // text.
    const QJsonValue configs[] = {QJsonValue::Null,
                                  "",
                                  "config.xml",
                                  "/config.xml",
                                  "javascript:alert(1)",
                                  "https://",
                                  "https:///config.xml",
                                  "https://game.example/con fig.xml",
                                  "https://game.example/\r\nconfig.xml",
                                  42,
                                  QJsonObject{{"url", "https://game.example/config.xml"}}};
    allowErrors("«config» no es una dirección web");
    storeSetting("token",
                 server.webService().sessions().open(*server.accounts().named(standin::demo::ACTIVE)));
    start();
    // Sets the ticket's fields, taps and expects the message with the panel free again. Since all
    // calls share one run, each also shows that the refusal before it left the button working.
    const auto refused = [&](const QJsonObject& ticket, const char* message) {
        server.webService().settings().ticket = ticket;
        tap("Jugar");
        rig.advance(100);
        EXPECT_TRUE(shows(message)) << QJsonDocument(ticket).toJson().toStdString();
        EXPECT_FALSE(marcha().cargaEnCurso || marcha().ocupado || marcha().ticketJuego);
    };
    for (const QJsonValue& config : configs)
        refused({{"config", config}}, "El servidor ha dado un ticket sin la configuración del juego.");
    // The service's own words go before the launcher's.
    refused({{"config", QJsonValue::Null}, {"error", "Tu cuenta está en revisión."}},
            "Tu cuenta está en revisión.");
    refused({{"config", "config.xml"}, {"error", "Vuelve en cinco minutos."}}, "Vuelve en cinco minutos.");
    refused({{"config", "config.xml"}, {"error", false}},
            "El servidor ha dado un ticket sin la configuración del juego.");
    // Eleven addresses and the three tickets with an error of their own make fourteen.
    EXPECT_EQ(takeErrors("«config» no es una dirección web"), std::ssize(configs) + 3);
    // Neither the game's files nor the resource list may be asked for on the strength of a refused
    // ticket.
    EXPECT_EQ(rig.transport().count("/client/") + rig.transport().count("/api/app/cache"), 0);
    EXPECT_FALSE(logged("ticket: HTTP 200 OK"));

    // With the fields emptied the test server gives its usual ticket again, and the same run gets
    // into the game.
    server.webService().settings().ticket = {};
    enterGame();
}

TEST_F(StartScreen, ARefusedTicketUnlocksThePanelAndSaysWhy) {
    allowErrors("ticket: HTTP");
    // The sign-in itself succeeds; the ticket request that follows it is the one that fails.
    rig.transport().inject("/api/app/ticket", Fault::Unreachable, 1);
    start();
    signIn();
    rig.advance(100);
    EXPECT_TRUE(shows(NO_CONNECTION));

    restart();
    // The 401 has to come last: it ends the session and brings the form back, and with it the
    // button tapped in this loop is gone. An answer with an error text shows that text; 426 and
    // 401 without a body have words of the launcher's.
    const struct {
        Answer answer;
        const char* message;
    } cases[] = {
        {{200, "garbage"}, "No se pudo entrar (200)."},
        {{503, R"({"error":"En obras."})"}, "En obras."},
        {{426}, "Hay que actualizar la app."},
        {{401}, "Tu sesión ha caducado. Vuelve a iniciar sesión."},
    };
    for (const auto& [answer, message] : cases) {
        rig.transport().serve("/api/app/ticket", answer, 1);
        tap("Jugar");
        rig.advance(100);
        EXPECT_TRUE(shows(message)) << message;
    }
    // One for the start of this run and one for the 426.
    EXPECT_EQ(count("android.json por HTTPS OK"), 2) << "426 asks for the manifest again";
    EXPECT_TRUE(shows("Contraseña"));
    enterGame();
}

TEST_F(StartScreen, AnAnswerCutShortOrTooLongIsNoAnswer) {
    const QByteArray account = R"({"ok":true,"token":"t0k3n","usuario":"ana","nombre":"Ana"})";
    const QByteArray ticket = R"({"ok":true,"config":"https://game.example/config.xml"})";
    // Spaces after the closing brace are valid JSON, so the padding changes the length and not the
    // meaning.
    const auto padded = [](const QByteArray& json, qsizetype size) { return json + QByteArray(size, ' '); };
    allowErrors("inicio de sesión: HTTP 200 · sin respuesta");
    allowErrors("ticket: HTTP 200 · sin respuesta");
    start();
    // Half of it arrives, which is the whole JSON; and 50 MB, which would be whole.
    for (const auto& [body, isCut] :
         {std::pair{padded(account, account.size()), true}, {padded(account, 50 << 20), false}}) {
        // The account doubled in length and cut in the middle leaves precisely the complete JSON.
        // A parser would accept it, so the refusal has to come from the answer being incomplete.
        rig.transport().serve("/api/app/entrar", {.body = body}, 1);
        if (isCut)
            rig.transport().inject("/api/app/entrar", Fault::Cut, 1);
        signIn();
        rig.advance(100);
        EXPECT_TRUE(shows("No se pudo iniciar sesión (200)."));
        // A successful sign-in would go on to the ticket at once, so a count of zero shows that
        // neither answer was taken.
        EXPECT_EQ(rig.transport().count("/api/app/ticket"), 0);
    }
    restart();
    EXPECT_FALSE(shows("Hola")) << "nothing of it was stored";

    rig.transport().serve("/api/app/ticket", {.body = padded(ticket, ticket.size())}, 1);
    rig.transport().inject("/api/app/ticket", Fault::Cut, 1);
    // This sign-in is answered in full; the cut waits for the ticket that follows.
    signIn();
    rig.advance(100);
    EXPECT_TRUE(shows("No se pudo entrar (200)."));
    EXPECT_EQ(rig.transport().count("/client/") + rig.transport().count("/api/app/cache"), 0);
    restart();
    enterGame();
}

TEST_F(StartScreen, SigningOutEndsTheSessionOnBothSides) {
    enterGame();
    goToBackground();
    restart();
    tap("Cambiar de cuenta");
    rig.advance(100);
    EXPECT_TRUE(shows("Has cerrado la sesión en este móvil."));
    // The token is taken from the sign-out request itself, and the server must no longer know an
    // owner for it.
    EXPECT_FALSE(server.webService().sessions().owner(
        rig.transport().requests("/api/app/salir").at(0).header("X-Nox-Sesion")));
    tap("¿No tienes cuenta? Créala en la web");
    EXPECT_EQ(rig.device().shell().opened.at(0).address, server.addresses().web + "/#/registro");

    enterGame();
    ASSERT_TRUE(waitForLine("pantalla enviada"));
    // The service never answers this sign-out, so the app has to leave by its own limit of 1500
    // ms: still there at 1499, gone at 1500.
    rig.transport().inject("/api/app/salir", Fault::Stall);
    piece<launcher::Acceso>().salirDeCuenta(true);
    rig.advance(1499);
    EXPECT_EQ(rig.device().lifecycle().quits, 0);
    rig.advance(1);
    EXPECT_EQ(rig.device().lifecycle().quits, 1);
    EXPECT_EQ(privateFile("estado.txt"), "salida");
    // The session is dropped on the device even though the server did not confirm.
    restart();
    EXPECT_FALSE(shows("Hola"));
}

TEST_F(StartScreen, AnUnwritableDataDirectoryStillGetsThePlayerIntoTheGame) {
    rig.service<rt::Files>().storage().simulate(rt::PrivateFolder::Condition::Unwritable);
    enterGame();
    // Nothing can be saved, yet the load goes on with what was downloaded; the failure costs only
    // the cache.
    EXPECT_TRUE(logged("caché: no se pudo guardar loading.swf"));
    EXPECT_FALSE(logged("guardado en el móvil ("));
}

TEST_F(StartScreen, ANoticeReplacesTheLastAndItsSecondButtonClosesIt) {
    start();
    int postponed = 0;
    auto& avisos = piece<launcher::Avisos>();
    avisos.mostrarAviso({"combate", "Primero", "", "Sí", "No"});
    // Both buttons have a handler slot. The first is left empty here, and the second counts its
    // calls.
    avisos.mostrarAviso(
        {"memoria", "Segundo", "El cuerpo del aviso.", "Ahora", "Luego", {}, {rig.observer(), [&] {
                                                                                  ++postponed;
                                                                              }}});
    screenshot(rig, "notice");
    EXPECT_FALSE(shows("Primero"));

    tap("Luego");
    EXPECT_EQ(postponed, 1);
    // The layer of the notice has to go with it, or it would stay over the screen.
    EXPECT_FALSE(piece<launcher::Capas>().capaCaida);
    EXPECT_TRUE(logged("aviso «Segundo»: el jugador eligió «Luego»"));
}

using Update = LauncherTest;

TEST(Versions, CompareByTheirFirstThreeNumbers) {
    // A missing or unreadable part counts as 0, so "" is 0.0.0 and 1.x.19 is 1.0.19, and a fourth
    // number is ignored. 4294967297 is one more than 32 bits can hold and would wrap round to 1,
    // making the version look older. The minus of -20 has to be kept, since 20 would be newer than
    // 18.
    const struct {
        const char* version;
        int sign;
    } cases[] = {{"1.0.18", 0},
                 {"1.0.18.5", 0},
                 {"1.1", 1},
                 {"1.0.9", -1},
                 {"", -1},
                 {"1.x.19", 1},
                 {"1.0.-20", -1},
                 {"4294967297.0.0", 1},
                 {"1.0.99999999999999999999999", 1}};
    for (const auto& [version, sign] : cases)
        EXPECT_EQ(std::clamp<qint64>(launcher::comparar(version, "1.0.18"), -1, 1), sign) << version;
}

TEST_F(Update, AnOptionalOneOffersThePackageForThisDeviceAndCanBePutOff) {
    rig.device().system().is64Bit = false;
    // Only the keys for 32 bits are given, so the offer below must have read those.
    server.webService().settings().manifest = {{"version", "1.1"},
                                               {"apk32", "/q32.apk"},
                                               {"mb32", 19.5},
                                               {"notas", QString("Nota larga. ").repeated(18) + "FINAL"}};
    start();
    screenshot(rig, "update");
    EXPECT_TRUE(shows("Hay una versión nueva: 1.1"));
    // The note is twelve characters eighteen times, 216, and four more of FINAL fit: the cut falls
    // at 220.
    EXPECT_TRUE(textOnScreen("Descárgala (19.5 MB)")->text().endsWith("FINA"));

    tap("Descargar");
    EXPECT_EQ(rig.device().shell().opened.at(0).address, server.addresses().web + "/q32.apk");
    tap("Más tarde");
    enterGame();
}

TEST_F(Update, AHugeVersionOrSizeShowsOnlyItsStart) {
    const QString huge(3'000'000, '9');
    server.webService().settings().manifest = {{"version", huge}, {"apk", "/q.apk"}, {"mb", huge}};
    start();
    EXPECT_TRUE(shows("Hay una versión nueva: 999"));
    EXPECT_FALSE(topmostText(&stage(), [](const QString& text) { return text.size() > 200; }));
}

TEST_F(Update, TheSizeShowsAsTheManifestGivesItUpToTheLengthOfAVersion) {
    // The number must keep its digits without being rounded. 40 characters pass whole; from 41 on,
    // 39 and the ellipsis remain, which is 40 again.
    const std::pair<QJsonValue, QString> sizes[] = {{38.71484565734863, "38.71484565734863"},
                                                    {"24", "24"},
                                                    {QString(40, '9'), QString(40, '9')},
                                                    {QString(41, '9'), QString(39, '9') + "…"}};
    for (const auto& [mb, shown] : sizes) {
        server.webService().settings().manifest = {{"version", "1.1"}, {"apk", "/q.apk"}, {"mb", mb}};
        restart();
        EXPECT_TRUE(shows("Descárgala (" + shown + " MB)")) << shown.toStdString();
    }
}

TEST_F(Update, AMandatoryOneBarsTheGameAndOpensNoOtherHost) {
    storeSetting("token", "old");
    server.webService().settings().manifest = {
        {"version", "2"}, {"minima", "1.0.19"}, {"apk", "@other.example/a"}};
    start();
    EXPECT_TRUE(shows("Esta versión de la app ya no funciona"));
    EXPECT_FALSE(shows("Más tarde"));
    tap("Jugar");
    // A token is stored, so it is the mandatory update that keeps the tap from asking for a
    // ticket.
    EXPECT_EQ(rig.transport().count("/api/app/ticket"), 0);

    tap("Descargar");
    EXPECT_TRUE(rig.device().shell().opened.empty());
    EXPECT_EQ(takeErrors("@other.example/a"), 1);
}

TEST_F(Update, AnOddManifestOffersNothingAndOnlyTheFirstFailureIsRetried) {
    // A manifest cut short, one whose fields have the wrong types, and one without ok: the last
    // names a newer version and still offers nothing.
    for (const char* body : {"{", R"({"ok":true,"version":{},"minima":[],"memoria":7})",
                             R"({"version":"9","memoria":{"aviso":900,"reinicio":1100}})"}) {
        rig.transport().serve("android.json", body);
        restart();
        EXPECT_FALSE(shows("versión nueva")) << body;
    }
    EXPECT_TRUE(logged("umbrales del servidor (android.json): aviso 900 MB · reinicio 1100 MB"))
        << "the thresholds hold without ok";

    // A manifest is a few lines; one of many MB is no manifest, however whole it looks.
    rig.transport().serve("android.json", R"({"ok":true,"version":"9"})" + QByteArray(9 << 20, ' '));
    restart();
    EXPECT_FALSE(shows("versión nueva"));

    rig.transport().forgetRequests();
    rig.transport().inject("android.json", Fault::Unreachable);
    restart();
    rig.advance(60'000);
    // The check at the start and the retry eight seconds later. The rest of the minute shows that
    // no third one follows.
    EXPECT_EQ(rig.transport().count("android.json"), 2);
    EXPECT_EQ(count("se reintenta en 8 s"), 1);
    EXPECT_EQ(count("falló otra vez"), 1);
}

} // namespace
} // namespace test
