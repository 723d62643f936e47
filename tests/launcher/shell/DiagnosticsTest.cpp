/*
 * Checks how a diagnostic report is put together, cut to size and brought out of the app. The
 * trimming tests call the pure text functions directly. The others run the launcher against a
 * simulated server, transport and device shell: they press the panel's buttons, inject a failure,
 * and compare the journal, the message on screen and the reports that the server received. A
 * report goes over HTTPS first and falls back to a plain connection on port 843. Faults may be
 * injected for a number of uses or until cleared, so the order of the steps within a test matters.
 */
#include "launcher/base/Archivos.h"
#include "launcher/base/Capas.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Registro.h"
#include "launcher/base/Sesion.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"
#include "launcher/shell/diagnostico/RecorteDiag.h"
#include "launcher/shell/diagnostico/VezAnterior.h"
#include "runtime/text/TextField.h"
#include "tests/launcher_support/LauncherTest.h"
#include "tests/support/Screenshot.h"

#include <QDir>
#include <QUrlQuery>

namespace test {
namespace {

using Channel = standin::Report::Channel;

constexpr const char* ENDPOINT = "/api/app/diagnostico";
// The colour is the only thing that tells a warning from an ordinary message, so warns() looks at
// it as well as at the text.
constexpr unsigned RED = 0xFF7B72;

// The closing bracket follows the number directly, so a search for <new8> does not also find
// <new80>.
QStringList numbered(const QString& name, int count, const QString& padding = {}) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << rt::format("<{}{}>{}", name, i, padding);
    return lines;
}

// Two limits hold at once, one on characters and one on the percent-encoded length. The marks
// passed here stay unencoded, as in JavaScript's encodeURIComponent, so that both sides count
// alike.
bool fits(const QString& text) {
    return text.size() <= 44'000 && QUrl::toPercentEncoding(text, "!*'()").size() <= 58'000;
}

TEST(ReportTrimming, ThePreviousRunGivesWayFirstAndThenTheMiddleOfTheJournal) {
    // Plain lines reach the limit on characters, accented ones that on the encoded length.
    for (const QString& padding : {QString(200, 'x'), QString(40, u'ñ')}) {
        const QString previous = numbered("old", 298, padding).join('\n');
        const QString some = launcher::componerInforme({"head"}, numbered("new", 100, padding), previous);
        EXPECT_TRUE(fits(some));
        // Adding 22 paddings, 4400 characters for the plain lines, must break a limit. This
        // catches trimming that fits only because it throws away too much.
        EXPECT_FALSE(fits(some + padding.repeated(22))) << "no more is cut than needed";
        EXPECT_EQ(some.count("<new"), 100);
        EXPECT_THAT(some, HasText("<old298>"));

        const QString most = launcher::componerInforme({"head"}, numbered("new", 600, padding), previous);
        EXPECT_TRUE(fits(most));
        // Even a crowded report keeps the last 38 lines of the previous run, 261 to 298. The rest
        // of the cut falls on the current journal, after its eighth line, so that its start and
        // its end both survive.
        EXPECT_THAT(most, HasText("(no llegó a arrancar) ════\n<old261>"));
        EXPECT_TRUE(most.contains("<new8>") && !most.contains("<new9>") && most.contains("<new600>"));
    }
    // Sixty lines of over 1000 characters exceed the limit, yet come back whole: length alone does
    // not make so short a journal lose lines.
    const QStringList uncuttable = numbered("new", 60, QString(1000, 'x'));
    EXPECT_EQ(launcher::componerInforme({}, uncuttable, {}), uncuttable.join('\n'));
}

TEST(ReportTrimming, AnEarlierRunsTextKeepsItsStartAndItsEnd) {
    const QString start(60, 's');
    // The text has 50,000 characters. Taking out 4000 and putting in the two-character mark leaves
    // 46,002, still over 44,000. The second cut takes the old mark along, hence 3998, and leaves
    // 42,004.
    EXPECT_EQ(launcher::recortarTras(start + QString(49'937, 'x') + "end", 60),
              start + "\n…" + QString(49'937 - 4000 - 3998, 'x') + "end");
    // Within the limit on characters, but each of these takes three bytes and so nine encoded
    // characters: 180,000 in all. Only the encoded length forces this cut.
    EXPECT_TRUE(fits(launcher::recortarTras(QString(20'000, u'═'), 200)));
}

// A long report gives its first 16 lines and its last 30, as with 100 lines, where the tail starts
// at 71. With 20 lines those parts would overlap, so the tail shrinks to the four not yet shown.
TEST(ReportTrimming, AMailRepeatsNoLine) {
    const QStringList lines = numbered("", 20);
    EXPECT_EQ(launcher::extractoDeCorreo(lines.join('\n')),
              lines.first(16).join('\n') + "\n…\n" + lines.last(4).join('\n'));
    EXPECT_THAT(launcher::extractoDeCorreo(numbered("", 100).join('\n')), HasText("<16>\n…\n<71>"));
}

struct Diagnostics : LauncherTest {
    void openPanel() {
        start();
        tap("Diagnóstico");
        rig.advance(500);
    }

    // The wait lets the answer arrive and the panel show it. Longer waits are for the tests that
    // run into a timeout.
    void press(const QString& label, rt::Millis wait = 500) {
        tap(label);
        rig.advance(wait);
    }

    bool warns(const QString& text) {
        const auto field = textOnScreen(text);
        return field && field->textColor() == RED;
    }

    const std::vector<standin::Report>& reports() { return server.reports().all(); }
    TestShell& shell() { return rig.device().shell(); }
};

TEST_F(Diagnostics, AStuckLoadIsProbedReportedAndShownWithoutAnySecret) {
    window = {2400, 1080};
    loadGame();
    game().setScenery(120, 0);
    // Nobody taps the panel open here: the launcher does it by itself once the load has been stuck
    // for long enough.
    ASSERT_TRUE(waitForLine("panel de diagnóstico abierto", 100'000));
    press("Enviar");
    EXPECT_TRUE(shows("Enviado. El administrador lo verá en /admin → Reportes (diagnostico-2.txt)."));
    screenshot(rig, "diagnostic-panel");

    // The first report was sent automatically and the second by the button, which is why the
    // message above names file 2.
    ASSERT_EQ(reports().size(), 2);
    EXPECT_EQ(reports()[0].reason, "pantalla-negra");
    EXPECT_EQ(reports()[0].user, standin::demo::ACTIVE);
    for (const char* text : {"\nEstado: cargando el juego desde hace 68 s · errores 0",
                             "ventana 2400x1080 · el juego ve 1333x600 (escala 1.800)",
                             "\nPrimer error: ninguno\nAvance: la carga avanzó por última vez hace 63 s\n+",
                             "prueba HTTPS: HTTP 200"})
        EXPECT_THAT(reports()[0].text, HasText(text));
    // Gathered from the running session, because the token and the game's ticket exist only after
    // signing in. Both reports are searched for each of them, and a new kind of secret belongs in
    // this list.
    const QStringList secrets{standin::demo::PASSWORD, piece<launcher::Sesion>().token(),
                              marcha().ticketJuego->value("key").toString(), launcher::CLAVE_APP};
    for (const standin::Report& report : reports()) {
        for (const QString& secret : secrets)
            EXPECT_FALSE(report.text.contains(secret)) << report.reason << ": " << secret;
    }

    keyboard.press(rt::keys::BACK);
    EXPECT_FALSE(shows("Diagnóstico de la app"));
}

TEST_F(Diagnostics, TheViewFollowsTheJournalUnlessThePlayerHasScrolledUp) {
    openPanel();
    const auto write = [&](int lines) {
        for (const QString& line : numbered("line", lines))
            piece<launcher::Registro>().paso(line);
    };
    const auto box = textOnScreen("Quenfield app ");
    write(100);
    EXPECT_EQ(box->scrollV(), box->maxScrollV());

    // One press of the arrow moves the view by 12 lines. The target is worked out before the
    // press, while the view is still at the end.
    const int position = box->scrollV() - 12;
    press("▲");
    write(5);
    EXPECT_EQ(box->scrollV(), position);

    press("▼");
    // The first press makes up the 12 lines, but five more were written meanwhile. The second
    // reaches the end, and from there the view follows again.
    press("▼");
    write(200);
    EXPECT_EQ(box->scrollV(), box->maxScrollV());
    // The test alone wrote 305 lines, so the box drops old ones instead of growing with the
    // journal.
    EXPECT_EQ(box->text().split('\n').size(), 259);

    press("Cerrar");
    EXPECT_FALSE(piece<launcher::Capas>().capaDiag);
}

TEST_F(Diagnostics, AFailureOverHttpsFallsBackUnlessThereWereTooManyReports) {
    openPanel();
    // The number of connections so far. If it is unchanged after the refusal, the fallback was not
    // even tried.
    const std::size_t probes = rig.transport().connections().size();
    rig.transport().serve(ENDPOINT, {.status = 429}, 1);
    press("Enviar");
    EXPECT_TRUE(warns("Demasiados envíos seguidos. Espera unos minutos."));
    EXPECT_EQ(rig.transport().connections().size(), probes);

    // Any other refusal may come from something between the phone and the server, so the report
    // takes the second way. The file is number 1, since the refused attempt stored nothing.
    rig.transport().serve(ENDPOINT, {.status = 403, .body = R"({"error":"no"})"}, 1);
    press("Enviar");
    EXPECT_TRUE(logged("el diagnóstico no llegó por HTTPS (HTTP 403: no)"));
    EXPECT_TRUE(logged("diagnóstico enviado por el puerto 843 (diagnostico-1.txt)"));
    EXPECT_TRUE(shows("Enviado por el canal de respaldo (puerto 843)."));

    rig.transport().inject(ENDPOINT, Fault::Unreachable);
    press("Enviar");
    EXPECT_EQ(takeErrors("no llegó por HTTPS (HTTP 0)"), 1);
    ASSERT_EQ(reports().size(), 2);
    EXPECT_EQ(reports()[1].channel, Channel::PolicyPort);
    // The fallback carries the very text that HTTPS failed to deliver, not one composed again
    // later.
    EXPECT_EQ(reports()[1].text, rig.transport().requests(ENDPOINT).back().field("texto"));

    // Whoever stands in between could as well cut the connection, which goes to the fallback anyway.
    rig.transport().clearFaults();
    rig.transport().inject(ENDPOINT, Fault::Untrusted, 1);
    press("Enviar");
    EXPECT_EQ(takeErrors("no llegó por HTTPS (HTTP 0)"), 1);
    EXPECT_TRUE(logged("diagnóstico enviado por el puerto 843 (diagnostico-3.txt)"));
    ASSERT_EQ(reports().size(), 3);
    EXPECT_EQ(reports()[2].channel, Channel::PolicyPort);
}

TEST_F(Diagnostics, TheFallbackChannelEndsOnceWhateverThePeerDoes) {
    struct Case {
        /// Sent ten seconds apart. An empty piece hangs up.
        std::vector<QByteArray> pieces;
        // The one journal line about port 843 that the attempt may add.
        QString line;
    };
    openPanel();
    // Sends the reports straight to port 843, without a failure over HTTPS first.
    marcha().opcionesPrueba = "843";
    for (const Case& peerDoes : std::vector<Case>{
             {{"QFDIAG", "-OK", " a\xC3", QByteArray("\xB1o \n\0", 5)},
              "diagnóstico enviado por el puerto 843 (año)"},
             {{"QFDIAG-OK", ""}, "diagnóstico enviado por el puerto 843"},
             {{"QFDIAG-NO lleno"}, "ERROR el servidor rechazó el diagnóstico por el 843: QFDIAG-NO lleno"},
             {{QByteArray("no\0", 3)}, "ERROR el servidor rechazó el diagnóstico por el 843: no"},
             {{"hola", ""}, "ERROR el 843 cerró sin confirmar"},
             {{}, "ERROR el puerto 843 tampoco responde: tiempo agotado"},
             {{QByteArray(4096, 'x'), "x"},
              "ERROR el puerto 843 tampoco responde: respuesta demasiado larga"},
         }) {
        // Held outside the handler, so that the test can speak for the server after the connection
        // is accepted. The handler returned below ignores what arrives, so nothing is answered
        // unasked.
        TcpPeer peer;
        rig.transport().listen({}, 843, [&](TcpPeer accepted) {
            peer = std::move(accepted);
            return [](const QByteArray&) {};
        });
        // Lines of earlier cases stay in the journal, so only those after this position belong to
        // the present one.
        const qsizetype before = journal("843").size();
        press("Enviar");
        for (const QByteArray& bytes : peerDoes.pieces) {
            bytes.isEmpty() ? peer.close() : peer.send(bytes);
            rig.advance(10'000);
        }
        // Long enough for a silent connection to be given up, which ends the cases that neither
        // hang up nor send a zero byte.
        rig.advance(15'000);
        EXPECT_EQ(journal("843").mid(before), QStringList{peerDoes.line});
        // The hint to copy the text by hand must appear in exactly the cases that log an error.
        EXPECT_EQ(warns("Pulsa «Copiar» y pégalo"), takeErrors("843") == 1);
        EXPECT_FALSE(rig.transport().connections().back().isOpen);
    }

    for (const auto& [fault, line] : {std::pair{Fault::Unreachable, "el puerto 843 tampoco responde: "},
                                      {Fault::Stall, "el puerto 843 tampoco responde: "},
                                      {Fault::Forbidden, "puerto 843: SecurityError "}}) {
        rig.transport().injectOnPort(843, fault, 1);
        // Sixteen seconds, so that a stalled connection also reaches its timeout.
        press("Enviar", 16'000);
        EXPECT_EQ(takeErrors(line), 1);
    }

    // A byte every few seconds keeps no piece waiting too long, but the whole answer has its time too.
    TcpPeer dripping;
    rig.transport().listen({}, 843, [&](TcpPeer accepted) {
        dripping = std::move(accepted);
        return [](const QByteArray&) {};
    });
    tap("Enviar");
    // Seventy seconds in steps of five. Gaps of ten were accepted above, so only the limit on the
    // whole answer can end this one.
    for (int i = 0; i < 14; ++i) {
        rig.advance(5000);
        dripping.send(".");
    }
    EXPECT_EQ(takeErrors("ERROR el puerto 843 tampoco responde: tiempo agotado"), 1);
    EXPECT_FALSE(rig.transport().connections().back().isOpen);
}

TEST_F(Diagnostics, AnAutomaticReportWaitsForTheForeground) {
    enterGame();
    goToBackground();
    // Asked for twice with the same reason while in the background, where nothing is sent. One
    // report comes out of it, between 4.9 and 5.9 seconds after the return.
    for (int i = 0; i < 2; ++i)
        piece<launcher::EnvioDiag>().enviarDiagnostico("combate-sin-entrar", true);
    rig.advance(20'000);
    comeBack();
    rig.advance(4900);
    EXPECT_TRUE(reports().empty());
    rig.advance(1000);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_THAT(reports()[0].text, HasText("«combate-sin-entrar» aplazado"));
}

TEST_F(Diagnostics, ARunThatEndedBadlyIsReportedByTheNext) {
    loadGame();
    // Writes the journal out before the restart, since the next run can report only what it finds
    // stored.
    piece<launcher::Registro>().volcarRegistro();
    restart();
    ASSERT_TRUE(waitForLine("diagnóstico enviado por HTTPS"));
    EXPECT_EQ(reports().back().reason, "sesion-anterior");
    EXPECT_TRUE(reports().back().text.startsWith("Registro de la vez ANTERIOR"));
    EXPECT_TRUE(piece<launcher::VezAnterior>().anteriorEnviado());

    // This time the run ends inside the game and not while loading, which changes the reason given
    // from sesion-anterior to cierre-inesperado.
    enterGame();
    piece<launcher::Registro>().paso("últimas palabras");
    piece<launcher::Registro>().volcarRegistro();
    restart();
    ASSERT_TRUE(waitForLine("diagnóstico enviado por HTTPS"));
    EXPECT_TRUE(logged("últimas palabras»"));
    EXPECT_EQ(reports().back().reason, "cierre-inesperado");
    EXPECT_THAT(reports().back().text, HasText("últimas palabras"));
}

TEST_F(Diagnostics, TheReportIsCopiedAndMailedOrThePlayerIsToldWhyNot) {
    openPanel();
    press("Copiar");
    EXPECT_THAT(shell().clipboard, HasText("\nEstado: pantalla de inicio"));
    press("Correo");
    const QUrlQuery link(QUrl(shell().opened.at(0).address));
    EXPECT_EQ(link.queryItemValue("subject"), "Diagnóstico app Quenfield 1.0.18");
    // Fully decoded, because Qt otherwise leaves some characters in their percent form and the
    // length would come out wrong.
    const QString body = link.queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith("Quenfield app 1.0.18") && body.size() <= 1800);

    shell().clipboardFailure = "busy";
    shell().openFailure = "no mailer";
    press("Copiar");
    EXPECT_TRUE(warns("No se pudo copiar: busy"));
    press("Correo");
    EXPECT_TRUE(warns("No se pudo abrir el correo: no mailer"));
}

TEST_F(Diagnostics, SavingNamesAFileOnlyWhenItWasWritten) {
    openPanel();
    // Returns the file name that the launcher proposes, which is also the name of the private copy
    // it falls back on.
    const auto ask = [&] {
        press("Guardar");
        return shell().saveRequests.back().fileName;
    };
    // Answers the pending dialog. No path means that the player cancelled, which is not a failure
    // and gives no warning.
    const auto choose = [&](const std::optional<QString>& path) {
        shell().saveRequests.back().choose(path);
        rig.advance(500);
    };
    const auto pathOf = [&](const QString& name) { return piece<launcher::Archivos>().archivoPrivado(name); };

    ask();
    choose(pathOf("chosen.txt"));
    EXPECT_TRUE(shows("Guardado en " + pathOf("chosen.txt")));
    EXPECT_TRUE(privateFile("chosen.txt").startsWith("Quenfield app"));
    ask();
    choose(std::nullopt);
    EXPECT_TRUE(shows("Guardado cancelado."));

    const QString name = ask();
    // The folder does not exist, so writing there fails. The text must then be in the private
    // file, and the message has to name that one.
    choose(pathOf("missing/chosen.txt"));
    EXPECT_TRUE(warns("Está en " + pathOf(name)));
    EXPECT_TRUE(privateFile(name).startsWith("Quenfield app"));

    // A folder takes the place of the private copy, and is not empty, so it cannot simply be
    // replaced. With both places closed, the message may not name a file.
    QDir().mkpath(pathOf(ask()) + "/in-the-way");
    choose(pathOf("missing/chosen.txt"));
    EXPECT_TRUE(warns("No se pudo guardar ("));

    shell().saveDialogFailure = "no dialog";
    press("Guardar");
    EXPECT_TRUE(warns("No se pudo elegir dónde guardarlo (no dialog). Está en "));
}

} // namespace
} // namespace test
