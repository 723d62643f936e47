/*
 * Checks how the launcher keeps a journal of each run and reports the runs that ended badly. A run
 * leaves its state in estado.txt and its lines in diag_actual.txt. The next start judges the
 * state, keeps a bad run's journal in diag_anterior.txt and holds what is still owed in
 * diag_pendiente.txt. Reports then go out by HTTPS or through port 843, once 3 seconds have passed
 * after a failed load and 4.5 after an abrupt end in play. Most cases write those files by hand
 * between a kill and a start, so the app has to be dead before they are touched.
 */
#include "launcher/base/Registro.h"
#include "launcher/shell/diagnostico/InformeDiag.h"
#include "launcher/shell/diagnostico/VezAnterior.h"
#include "runtime/storage/Files.h"
#include "tests/launcher_support/LauncherTest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace test {
namespace {

using launcher::Registro;
using launcher::VezAnterior;

constexpr const char* ENDPOINT = "/api/app/diagnostico";

QByteArray jsonOf(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/// The journal of a run that the test plays out in files alone.
QByteArray journalOf(const QString& run) {
    // The name of the run ends the last line, where tried() looks for it in a report.
    return rt::format("+0.1s 09:00:00 inicio de la app\n+9.0s 09:00:09 la vez {}\n", run).toUtf8();
}

// Plays a chain of runs by killing the app, rewriting the files it left and starting it again.
// What arrived is read from the server, and what was merely tried from the transport's requests.
struct Journal : LauncherTest {
    /// Ends the running app as a kill would, leaving what a run that got that far leaves.
    void endRun(const char* state, const QByteArray& journal) {
        // A running app could still write its own state and journal over these.
        kill();
        writePrivateFile("estado.txt", state);
        writePrivateFile("diag_actual.txt", journal);
    }

    /// A start that dies before any report is due.
    void startAndDieEarly() {
        start();
        // One second is short of the 3 seconds after which the first report goes out.
        rig.advance(1000);
    }

    /// A run that ended so, and then a start that died before any report was due.
    void endRunAndStartAgain(const char* state, const QString& run) {
        // The early start leaves a state and a journal of its own. The next endRun writes over
        // both, so just the runs that a test names are owed.
        endRun(state, journalOf(run));
        startAndDieEarly();
    }

    const std::vector<standin::Report>& reports() { return server.reports().all(); }

    /// The run that each report of an earlier run tried to send carries, in the order of the tries.
    QStringList tried() {
        QStringList runs;
        for (const SentRequest& request : rig.transport().requests(ENDPOINT)) {
            // The line break after the name keeps out phrases such as "la vez anterior la app",
            // which the launcher writes itself.
            const QRegularExpressionMatch run =
                QRegularExpression("la vez (\\w+)\n").match(request.field("texto"));
            if (run.hasMatch())
                runs << request.field("motivo") + " " + run.captured(1);
        }
        return runs;
    }
};

TEST_F(Journal, LinesAreStampedAndReachTheFileWithinASecondAndErrorsAtOnce) {
    start();
    auto& registro = piece<Registro>();
    rig.advance(1150);
    registro.paso("uno");
    // A plain line waits in memory for the next write, at most a second away.
    EXPECT_FALSE(privateFile("diag_actual.txt").contains(" uno"));
    registro.paso("dos", true);
    // An error is written at once and takes the waiting lines with it, so the order in the file
    // holds.
    EXPECT_TRUE(privateFile("diag_actual.txt").endsWith("+1.3s 09:05:01 uno\n+1.3s 09:05:01 ERROR dos\n"));
    EXPECT_EQ(takeErrors("dos"), 1);
    EXPECT_EQ(registro.primerError(), "dos");

    registro.paso("tres");
    rig.advance(1100);
    EXPECT_TRUE(privateFile("diag_actual.txt").endsWith("tres\n"));
}

TEST_F(Journal, NeitherTheRingNorTheFileGrowsWithoutBound) {
    start();
    auto& registro = piece<Registro>();
    for (int i = 0; i < 1000; ++i)
        registro.paso(rt::format("línea {} {}", i, QString(200, '.')));
    // Of 1,000 lines the ring keeps the last 600, so the first one left is number 400.
    EXPECT_EQ(registro.diagLineas().size(), 600);
    EXPECT_THAT(registro.diagLineas().first(), HasText("línea 400 "));
    registro.volcarRegistro();
    // The lines come to more than 200,000 characters, so the file must have dropped its older part
    // on the way.
    EXPECT_LT(privateFile("diag_actual.txt").size(), 101'000);

    writePrivateFile("diag_actual.txt", QByteArray(200'000, 'x'));
    // The first write still appends to the oversized file, which goes on starting with "x". The
    // next one begins it afresh with a stamped line.
    for (const bool startsAfresh : {false, true}) {
        registro.paso("otra");
        registro.volcarRegistro();
        EXPECT_EQ(privateFile("diag_actual.txt").startsWith('+'), startsAfresh);
    }
}

TEST_F(Journal, ThePreviousRunIsKeptOnlyWhenItEndedBadly) {
    // "cargando" means that the run died while loading and "ok" that it died in play. Space around
    // the state is ignored, an empty journal leaves nothing to keep, and an unknown state counts
    // as a normal end.
    const struct {
        const char* state;
        const char* journal;
        bool whileLoading;
        bool whilePlaying;
    } cases[] = {{" cargando\n", "a\n", true, false}, {"cargando", "", false, false},
                 {"ok", "a\n", false, true},          {"fondo", "a\n", false, false},
                 {"salida", "a\n", false, false},     {"???", "a\n", false, false}};
    for (const auto& run : cases) {
        kill();
        writePrivateFile("diag_pendiente.txt", {}); // As after a report that arrived.
        writePrivateFile("estado.txt", run.state);
        writePrivateFile("diag_actual.txt", run.journal);
        start();
        EXPECT_EQ(shows("La última vez el juego no llegó a arrancar"), run.whileLoading) << run.state;
        EXPECT_EQ(!piece<VezAnterior>().cierreAnterior().isEmpty(), run.whilePlaying) << run.state;
        // The start has judged the old state by now and put its own in its place.
        EXPECT_EQ(privateFile("estado.txt"), "inicio");
    }

    kill();
    writePrivateFile("diag_pendiente.txt", {});
    const QByteArray longJournal = QByteArray("línea\n").repeated(400);
    writePrivateFile("estado.txt", "cargando");
    writePrivateFile("diag_actual.txt", longJournal);
    start();
    screenshot(rig, "previous-run");
    // The text kept in memory is cut to its last lines, with 299 of the 400 line breaks left,
    // while the file keeps the whole journal.
    EXPECT_EQ(piece<VezAnterior>().diagAnterior().count('\n'), 299);
    EXPECT_EQ(privateFile("diag_anterior.txt"), longJournal);
}

// Neither "sesion-anterior" nor "cierre-inesperado" carries the journal of the run that sent it, but that of
// the run before: a run whose only report was one of those has not had its own journal sent. The lines that
// end a send do not name it, so one that may be another's counts for the other.
TEST_F(Journal, APreviousJournalCountsAsSentOnlyWhenItsOwnReportArrived) {
    // This line opens a run. The sends that count are those after the last such line in the file.
    const QByteArray opens = "+0.1s 09:05:00 inicio de la app 1.0.18 (normal) · servidor https://x\n";
    const QByteArray own = "+1.0s 09:05:01 enviando el diagnóstico (manual, 3 KB)\n";
    const QByteArray older = "+1.0s 09:05:01 enviando el diagnóstico (sesion-anterior, automático, 3 KB)\n";
    const QByteArray crash = "+1.0s 09:05:01 enviando el diagnóstico (cierre-inesperado, automático, 3 KB)\n";
    const QByteArray arrived = "+1.2s 09:05:01 diagnóstico enviado por HTTPS (a.txt)\n";
    const QByteArray byFallback = "+1.2s 09:05:01 diagnóstico enviado por el puerto 843 (a.txt)\n";
    // The tabs make these lines a part of the error above them, so they tell of no send.
    const QByteArray quoted = "+1.0s 09:05:01 ERROR algo: dijo\n" + ("\t" + own) + ("\t" + arrived);
    // Both channels have refused here, which ends one send in two lines.
    const QByteArray refused =
        "+1.1s 09:05:01 ERROR el diagnóstico no llegó por HTTPS (HTTP 503)\n"
        "+1.1s 09:05:01 ERROR el servidor rechazó el diagnóstico por el 843: QFDIAG-NO\n";
    // A pause by HTTPS does not end the send, since the fallback may still deliver it.
    const QByteArray paused = "+1.1s 09:05:01 el diagnóstico no llegó por HTTPS (HTTP 429: espera)\n";
    const QByteArray unreachable = "+1.1s 09:05:01 ERROR el puerto 843 tampoco responde: tiempo agotado\n";
    const QByteArray noConnection = "+1.1s 09:05:01 ERROR puerto 843: no se pudo\n";
    // Sends and endings are weighed against each other. With the older report and the run's own
    // both out, one arrival and one failure leave it open whose arrived, so the journal is sent
    // again. Two arrivals settle both, and the run's own counts as sent.
    const std::pair<QByteArray, bool> cases[] = {
        {opens + own + arrived, true},
        {opens + older + arrived + own + arrived, true},
        {opens + older + arrived + own, false},
        {opens + own + crash + arrived, false},
        {opens + crash + arrived, false},
        {opens + quoted, false},
        // The older report out first, the run's own refused on both channels, then the older one arrives.
        {opens + older + own + refused + arrived, false},
        {opens + older + own + paused + byFallback, false},
        {opens + older + own + arrived + unreachable, false},
        {opens + older + own + arrived + arrived, true},
        {opens + older + own + noConnection + byFallback + own + byFallback, true},
        {opens + older + unreachable + own + byFallback, true},
        // A journal cut at its start may lack a send that was out, and one that holds two runs tells of the
        // last.
        {own + arrived, false},
        {opens + own + arrived + opens, false},
    };

    for (const auto& [previous, sent] : cases) {
        kill();
        writePrivateFile("estado.txt", "cargando");
        writePrivateFile("diag_actual.txt", previous);
        start();
        EXPECT_TRUE(shows(sent ? "ya se envió" : "se envía solo")) << previous.toStdString();
        // Three seconds bring the report of a failed load to its time, so a journal still held as
        // unsent would show in the log.
        rig.advance(3000);
        EXPECT_EQ(logged("se envía aquel registro"), !sent);
    }
}

TEST_F(Journal, AnEntryKeepsItsLinesButNoneOfThemPassesForAStampedLine) {
    // A further line that does not begin with a space or a tab gets a tab, an empty one included.
    // Control characters and the Unicode line separators are written as escapes, while a tab
    // stays. An entry is cut to 2,000 characters, the last of which is the ellipsis.
    const std::pair<QString, QString> cases[] = {
        {"sin nada raro: ñ «» \\n", "sin nada raro: ñ «» \\n"},
        {"a\nb\r\nc", "a\n\tb\\r\n\tc"},
        {"pila:\n\tat A()\n  sangrada\n\n", "pila:\n\tat A()\n  sangrada\n\t\n\t"},
        {"no\n+0.1s 09:00:00 ERROR falso", "no\n\t+0.1s 09:00:00 ERROR falso"},
        {QString("nul") + QChar(0) + "bell\x07" + "tab\t" + QChar(0x7F) + QChar(0x85) + "\n\x0B",
         "nul\\x00bell\\x07tab\t\\x7f\\x85\n\t\\x0b"},
        {QString("línea") + QChar(0x2028) + "párrafo" + QChar(0x2029), "línea\\u2028párrafo\\u2029"},
        {QString(5'000'000, 'x'), QString(1999, 'x') + "…"},
    };
    static const QRegularExpression stamp(R"(^\+\d+\.\ds \d\d:\d\d:\d\d )");
    start();
    auto& registro = piece<Registro>();
    for (const auto& [text, written] : cases) {
        // Lines still waiting would otherwise be written together with the entry and be taken for
        // a part of it.
        registro.volcarRegistro();
        const QStringList before = privateFile("diag_actual.txt").split('\n');
        registro.paso(text, true);
        // The first three fields are the two stamps and the word ERROR, and the rest is the entry
        // as written.
        EXPECT_EQ(registro.diagLineas().last().section(' ', 3), written);
        // The file ends in a line break, so the split leaves an empty last piece, and the new
        // entry begins at its index.
        const QStringList lines = privateFile("diag_actual.txt").split('\n').mid(before.size() - 1);
        // An entry with n line breaks fills n + 1 lines, and the break after it adds an empty
        // piece: two breaks give 4.
        ASSERT_EQ(lines.size(), written.count('\n') + 2) << written.toStdString();
        EXPECT_EQ(lines.mid(0, lines.size() - 1).join('\n').section(' ', 3), written);
        for (const QString& line : lines.mid(1))
            EXPECT_FALSE(line.contains(stamp)) << line.toStdString();
    }
    // The first error stays, whatever is noted after it.
    EXPECT_EQ(registro.primerError(), "sin nada raro: ñ «» \\n");
    takeErrors("");
}

TEST_F(Journal, AStackTextKeepsItsLinesInTheFileTheRingTheReportAndTheFirstError) {
    allowErrors("URL mal formadas");
    loadGame();
    // The error is thrown from the game's own timer, outside any code of the launcher that could
    // catch it first.
    game().after(0, [] {
        const rt::StackFrame outer("juego.Mundo/cargar");
        const rt::StackFrame inner("juego.Mundo/pintar");
        throw rt::Error("TypeError", 1009, "nulo");
    });
    rig.advance();
    EXPECT_EQ(takeErrors("error sin capturar: TypeError #1009: nulo · antes: «"), 1);

    const QString entry = piece<Registro>().diagLineas().filter("error sin capturar").last();
    EXPECT_THAT(entry, HasText("»\n\tat juego.Mundo/pintar()\n\tat juego.Mundo/cargar()"));
    EXPECT_THAT(privateFile("diag_actual.txt"), HasText(entry + '\n'));
    EXPECT_THAT(piece<Registro>().primerError(),
                HasText("\n\tat juego.Mundo/pintar()\n\tat juego.Mundo/cargar()"));
    const QString report = piece<launcher::InformeDiag>().textoDiagnostico();
    EXPECT_THAT(report, HasText("\nPrimer error: error sin capturar: TypeError #1009: nulo · antes: «"));
    // The stack appears once under the first error and once in the journal's lines.
    EXPECT_EQ(report.count("»\n\tat juego.Mundo/pintar()\n\tat juego.Mundo/cargar()"), 2);
    EXPECT_FALSE(report.contains("\\n"));

    // The next start sends the journal with its lines, whether the game had come up or not.
    kill();
    start();
    // This is enough for either kind of report, so the state that the killed run left does not
    // matter.
    rig.advance(4500);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_THAT(reports()[0].text, HasText(entry));
}

TEST_F(Journal, AServersTextCannotPassForTheLinesThatTellOfASentReport) {
    // If the line breaks went into the journal bare, the next start would read the last two lines
    // as a report that was sent and had arrived.
    const QString forged = "no\n+0.1s 09:00:00 enviando el diagnóstico (manual, 1 KB)\n"
                           "+0.2s 09:00:00 diagnóstico enviado por HTTPS (x.txt)";
    rig.transport().serve("/api/app/entrar", {401, jsonOf({{"error", forged}})});
    start();
    signIn();
    rig.advance(100);
    EXPECT_EQ(takeErrors("inicio de sesión: HTTP 401"), 1);

    kill();
    writePrivateFile("estado.txt", "cargando"); // As if that run had gone on to load the game.
    start();
    // The journal is still owed, so the server's text was kept as part of its error entry.
    EXPECT_TRUE(shows("se envía solo"));
    rig.advance(3000);
    EXPECT_TRUE(logged("se envía aquel registro"));
}

TEST_F(Journal, AJournalWaitsForItsReportThroughARunThatDiesBeforeSendingIt) {
    // The state decides the reason and the waiting time of the report.
    const struct {
        const char* state;
        const char* reason;
        rt::Millis due;
    } firstRuns[] = {{"cargando", "sesion-anterior", 3000}, {"ok", "cierre-inesperado", 4500}};
    const auto& reports = server.reports().all();
    for (const auto& first : firstRuns) {
        for (const char* secondEnd : {"inicio", "cargando"}) {
            const std::string context = std::string(first.state) + " then " + secondEnd;
            endRun(first.state, "+9.0s 09:00:00 la primera vez\n");
            start();
            rig.advance(1500); // Dies before the report is due.
            kill();
            // Just the state is replaced. The journal stays as the second run wrote it, which the
            // check for "inicio de la app" relies on.
            writePrivateFile("estado.txt", secondEnd);
            const bool secondEndedBadly = std::string(secondEnd) == "cargando";

            const size_t before = reports.size();
            start();
            EXPECT_EQ(shows("La última vez el juego no llegó a arrancar"), secondEndedBadly) << context;
            rig.advance(first.due);
            // The bool counts as 0 or 1: the first run's report is due in any case, and the second
            // run's own when it died while loading.
            ASSERT_EQ(reports.size(), before + 1 + secondEndedBadly) << context;
            EXPECT_EQ(reports[before].reason, first.reason) << context;
            EXPECT_THAT(reports[before].text, HasText("la primera vez")) << context;
            if (secondEndedBadly) {
                EXPECT_EQ(reports.back().reason, "sesion-anterior") << context;
                EXPECT_THAT(reports.back().text, HasText("inicio de la app")) << context;
                // The two journals must stay apart, each in its own report.
                EXPECT_FALSE(reports.back().text.contains("la primera vez")) << context;
            }

            restart();
            // Five seconds cover both waiting times, so a report that was still owed would go out
            // again here.
            rig.advance(5000);
            EXPECT_EQ(reports.size(), before + 1 + secondEndedBadly)
                << context << ": a report that arrived is sent again";
        }
    }
}

TEST_F(Journal, AReportThatArrivesOverTheFallbackChannelIsOwedNoLonger) {
    writePrivateFile("estado.txt", "cargando");
    writePrivateFile("diag_actual.txt", "+9.0s 09:00:00 la primera vez\n");
    start();
    // The option has to be set after the start and before the report is due, so that the send
    // takes the fallback.
    marcha().opcionesPrueba = "843";
    rig.advance(3000);
    ASSERT_TRUE(logged("diagnóstico enviado por el puerto 843"));

    restart();
    rig.advance(5000);
    EXPECT_FALSE(logged("se envía aquel registro"));
    // An arrival through the port settles the debt just as one by HTTPS does.
    EXPECT_EQ(server.reports().all().size(), 1u);
}

TEST_F(Journal, EachRunThatEndedBadlyIsReportedOldestFirstWithItsOwnReason) {
    endRunAndStartAgain("cargando", "A");
    endRunAndStartAgain("ok", "B");
    // "cargando-copia" is a load from the copy on the device and counts as a failed load too.
    endRun("cargando-copia", journalOf("C"));
    start();
    EXPECT_TRUE(shows("La última vez el juego no llegó a arrancar. Su registro se envía solo"));
    // After 2.8 seconds nothing has gone out; at 3.1 the three have followed one another, the
    // abrupt end among them, since the last run's failed load sets the time.
    rig.advance(2800);
    EXPECT_TRUE(reports().empty());
    rig.advance(300);
    EXPECT_EQ(tried(), (QStringList{"sesion-anterior A", "cierre-inesperado B", "sesion-anterior C"}));
    ASSERT_EQ(reports().size(), 3);
    EXPECT_TRUE(reports()[1].text.startsWith("La vez ANTERIOR la app se cerró de golpe"));
    // The two older journals get this line, and the last run has one of its own.
    EXPECT_EQ(count("aún no ha llegado al servidor: se envía"), 2);
    EXPECT_EQ(privateFile("diag_pendiente.txt"), "");
    // The file of the previous run holds the newest journal alone. The older ones are kept in the
    // list of owed reports.
    EXPECT_EQ(privateFile("diag_anterior.txt"), journalOf("C"));

    restart();
    rig.advance(10'000);
    EXPECT_EQ(reports().size(), 3);
}

TEST_F(Journal, TheLastRunsAbruptEndWaitsForItsTimeBehindTheOlderJournals) {
    endRunAndStartAgain("cargando", "A");
    endRun("ok", journalOf("B"));
    start();
    EXPECT_FALSE(shows("La última vez"));
    // The older journal goes at 3 seconds. At 4.3 the last run is still waiting, and at 4.5 its
    // report follows.
    rig.advance(3000);
    EXPECT_EQ(tried(), QStringList{"sesion-anterior A"});
    rig.advance(1300);
    EXPECT_EQ(tried().size(), 1);
    rig.advance(200);
    EXPECT_EQ(tried(), (QStringList{"sesion-anterior A", "cierre-inesperado B"}));
    EXPECT_TRUE(
        logged("la vez anterior la app se cerró de golpe jugando: se envía aquel registro (lo último: "
               "«+9.0s 09:00:09 la vez B»)"));
}

TEST_F(Journal, PastTheBoundTheOldestJournalGoesWithALineThatSaysSo) {
    // The start after D finds four journals owed where three are kept, so A is dropped.
    for (const char* run : {"A", "B", "C", "D"}) {
        endRunAndStartAgain("cargando", run);
    }
    EXPECT_EQ(count("se descarta sin enviar el registro más antiguo que aún no había llegado al servidor "
                    "(sesion-anterior): solo se guardan los 3 más nuevos"),
              1);
    kill();
    // The run before this one ended in the state "inicio", which adds no journal to the three.
    start();
    rig.advance(10'000);
    EXPECT_EQ(tried(), (QStringList{"sesion-anterior B", "sesion-anterior C", "sesion-anterior D"}));
}

TEST_F(Journal, TheStartScreenTellsOnlyOfHowTheLastRunEnded) {
    // The run before last failed to load each time, yet the screen may speak of the last one
    // alone. An end in play is reported without a word on the screen.
    for (const char* lastEnd : {"salida", "ok", "inicio", "cargando"}) {
        endRunAndStartAgain("cargando", "A");
        endRun(lastEnd, journalOf("B"));
        start();
        EXPECT_EQ(shows("La última vez"), std::string(lastEnd) == "cargando") << lastEnd;
        EXPECT_EQ(piece<VezAnterior>().diagAnterior().isEmpty(), std::string(lastEnd) != "cargando")
            << lastEnd;
        // A journal owed from an older run must not get into the report of the current one.
        EXPECT_FALSE(piece<launcher::InformeDiag>().textoDiagnostico().contains("la vez A")) << lastEnd;
        rig.transport().forgetRequests();
        rig.advance(5000);
        EXPECT_EQ(tried().value(0), "sesion-anterior A") << lastEnd << ": the older journal is still sent";
    }
}

TEST_F(Journal, ARunKilledInItsFirstSecondAfterPlayIsReportedAndItsLoaderCopyDropped) {
    enterGame();
    // Going to the background and starting again leaves a game that has been loaded once, with its
    // loader copied to the device.
    goToBackground();
    restart();
    ASSERT_NE(privateFile("cache/loading.txt"), "");
    tap("Jugar");
    // The state has to reach the file before the copied loader runs, because a copy that kills the
    // app leaves no later chance to note it.
    ASSERT_TRUE(rig.advanceUntil([&] { return privateFile("estado.txt") == "cargando-copia"; }, 1000));
    kill();

    rig.transport().forgetRequests();
    start();
    EXPECT_TRUE(logged("la vez anterior no arrancó con la copia del móvil"));
    // The copy is suspected of the failed start and dropped, so that the next load does not repeat
    // it.
    EXPECT_EQ(privateFile("cache/loading.txt"), "");
    rig.advance(3000);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].reason, "sesion-anterior");
    // The line about the copy had reached the file as well, although the run lasted less than a
    // second.
    EXPECT_THAT(reports()[0].text, HasText("se usa la copia guardada en el móvil"));
    enterGame();
    // With the copy gone, the loader is fetched from the server once more.
    EXPECT_EQ(rig.transport().count("/client/LoadingAir.swf"), 1);
}

// Must show: a service that refuses with 403 settles each report at once, and a closed fallback changes
// nothing; no report is tried past the bound, nor twice.
TEST_F(Journal, AServiceThatRefusesEveryReportStillGetsEachNewRunOnce) {
    allowErrors("843");
    rig.transport().serve(ENDPOINT, {.status = 403, .body = R"({"error":"no"})"});
    rig.transport().injectOnPort(843, Fault::Unreachable);
    endRun("cargando", journalOf("A"));
    start();
    rig.advance(5000);
    EXPECT_EQ(count("el puerto 843 tampoco responde"), 1) << "the fallback is tried after a refusal";
    endRun("ok", journalOf("B"));
    start();
    rig.advance(5000);
    // Four more runs fail before a report is due. The bound of three drops C, and D, E and F are
    // sent in the next long start.
    for (const char* run : {"C", "D", "E", "F"}) {
        endRunAndStartAgain("cargando", run);
    }
    EXPECT_TRUE(logged("se descarta sin enviar el registro más antiguo"));
    kill();
    start();
    rig.advance(10'000);
    endRunAndStartAgain("cargando", "G");
    // H ended normally and adds nothing, so the start after it has just G to report.
    endRun("salida", journalOf("H"));
    start();
    EXPECT_FALSE(shows("La última vez"));
    rig.advance(10'000);
    restart();
    rig.advance(10'000);

    EXPECT_EQ(tried(), (QStringList{"sesion-anterior A", "cierre-inesperado B", "sesion-anterior D",
                                    "sesion-anterior E", "sesion-anterior F", "sesion-anterior G"}));
    EXPECT_TRUE(reports().empty());
    // A refusal settles a report like an arrival does, so nothing is left owed.
    EXPECT_EQ(privateFile("diag_pendiente.txt"), "");
}

TEST_F(Journal, AReportLostInTheNetworkIsTriedInThreeStartsAtMost) {
    allowErrors("HTTP 0");
    allowErrors("843");
    rig.transport().inject(ENDPOINT, Fault::Unreachable);
    rig.transport().injectOnPort(843, Fault::Unreachable);
    endRun("cargando", journalOf("A"));
    // The starts after the first are killed in the state "inicio" and owe no journal of their own,
    // so the three tries are all for A.
    for (int i = 0; i < 3; ++i) {
        start();
        rig.advance(20'000);
        kill();
    }
    // The third failed try gives the report up, and the line is in that same run's journal.
    EXPECT_TRUE(logged("el registro de una vez anterior (sesion-anterior) se deja sin enviar: no llegó en 3 "
                       "intentos"));
    EXPECT_EQ(tried(), QStringList(3, "sesion-anterior A"));

    // A pause that the service asks for is no answer to the report either, and the others wait for the next
    // start.
    rig.transport().clearFaults();
    // The pause is served for one request, so later reports meet the ordinary service.
    rig.transport().serve(ENDPOINT, {.status = 429}, 1);
    endRunAndStartAgain("cargando", "B");
    endRun("ok", journalOf("C"));
    start();
    rig.advance(20'000);
    // The first three tries were those of A. B meets the pause, and C is not tried in this start.
    EXPECT_EQ(tried().mid(3), QStringList{"sesion-anterior B"});
    restart();
    rig.advance(20'000);
    restart();
    rig.advance(20'000);
    // In the two starts that follow, B arrives on its second try and C on its first, and neither
    // is sent again.
    EXPECT_EQ(tried().mid(3), (QStringList{"sesion-anterior B", "sesion-anterior B", "cierre-inesperado C"}));
    EXPECT_EQ(reports().size(), 2);
}

TEST_F(Journal, AnEarlierBuildsOwedJournalIsStillSent) {
    // The old form holds just a reason here and keeps the journal in diag_anterior.txt. The start
    // has to read that file before it puts the last run's journal in it.
    writePrivateFile("diag_pendiente.txt", "cierre-inesperado\n");
    writePrivateFile("diag_anterior.txt", journalOf("A"));
    writePrivateFile("estado.txt", "cargando");
    writePrivateFile("diag_actual.txt", journalOf("B"));
    start();
    EXPECT_EQ(privateFile("diag_anterior.txt"), journalOf("B"));
    // What is owed has been rewritten in the newer form, which carries the journal's text in the
    // list itself.
    EXPECT_TRUE(privateFile("diag_pendiente.txt").startsWith("debidos 1\n"));
    rig.advance(5000);
    EXPECT_EQ(tried(), (QStringList{"cierre-inesperado A", "sesion-anterior B"}));
}

// Each start is killed after one more write than the last, until one lives through all of its start; the
// start after it must still send every journal that was owed.
TEST_F(Journal, AKillBetweenAnyTwoWritesOfAStartLosesNoJournal) {
    allowErrors("");
    // An owed report has its reason, the number of its tries so far and its journal.
    const QList<Registro::Debido> earlier{{"cierre-inesperado", 1, QString(journalOf("A"))}};
    for (int writes = 0; writes < 12; ++writes) {
        kill();
        rig.transport().forgetRequests();
        // The files are laid out anew for each count of writes, so every pass cuts the same start
        // at a later point.
        writePrivateFile("diag_pendiente.txt", Registro::formaDeDebidos(earlier).toUtf8());
        writePrivateFile("estado.txt", "cargando-copia");
        writePrivateFile("diag_actual.txt", journalOf("B"));
        // Writes past this count are lost. If the start marked its new state before B was stored,
        // a cut between the two would leave no trace of B.
        rig.service<rt::Files>().storage().simulateCutAfter(writes);
        startAndDieEarly();
        kill();
        start();
        rig.advance(10'000);
        // Both journals arrive once each, in their order, wherever the cut fell.
        EXPECT_EQ(tried(), (QStringList{"cierre-inesperado A", "sesion-anterior B"})) << writes << " writes";
    }

    // And a kill between the service's answer and the write that settles the report sends it again.
    kill();
    rig.transport().forgetRequests();
    writePrivateFile("diag_pendiente.txt", Registro::formaDeDebidos(earlier).toUtf8());
    start();
    // From here on nothing more is stored: the service gets the report, but the list still shows
    // it as owed.
    rig.service<rt::Files>().storage().simulateCutAfter(0);
    rig.advance(10'000);
    kill();
    start();
    rig.advance(10'000);
    // Without a stored settlement the app cannot know of the arrival, so it sends the report twice
    // rather than risk losing it.
    EXPECT_EQ(tried(), QStringList(2, "cierre-inesperado A"));
}

// What no run of the app writes: a line of a megabyte, a file past any that the app keeps.
TEST_F(Journal, ADamagedJournalFileCostsNoMoreThanOneThatTheAppWrote) {
    endRun("cargando", "+0.1s 09:00:00 " + QByteArray(1'000'000, 'x') + "\n");
    start();
    // The line is cut to 4,000 characters at most, with one more for the ellipsis.
    EXPECT_LE(piece<VezAnterior>().diagAnterior().size(), 4001);
    rig.advance(3000);
    ASSERT_EQ(reports().size(), 1);
    // The report cuts it further, to 3,000, so that one damaged line cannot fill it.
    EXPECT_THAT(reports()[0].text, HasText(QString(3000, 'x') + "…\n"));
    EXPECT_LT(reports()[0].text.size(), 5000);

    endRun("cargando", QByteArray(9 * 1024 * 1024, '\n'));
    // The list comes to over ten million bytes. A file of such a size is left out whole, so its
    // well-formed entries are not sent either.
    writePrivateFile("diag_pendiente.txt",
                     "debidos 1\n" + QByteArray("sesion-anterior 0\n x\n").repeated(500'000));
    start();
    EXPECT_FALSE(shows("La última vez"));
    rig.advance(10'000);
    // The count still stands at the one report from the first part.
    EXPECT_EQ(reports().size(), 1);
}

TEST(OwedJournals, TheFileGivesBackWhatWasWrittenAndNothingElse) {
    using Debido = Registro::Debido;
    // The texts try what could break the form: an indented line and a blank one, no text at all,
    // and a text without a final line break whose lines look like the list's own.
    const QList<Debido> debidos{{"sesion-anterior", 0, "+1.0s 09:00:00 uno\n\tat A()\n \n"},
                                {"cierre-inesperado", 2, ""},
                                {"sesion-anterior", 1, "sin final\r\ndebidos 1\nsesion-anterior 0"}};
    const QString forma = Registro::formaDeDebidos(debidos);
    // The function supplies the journal for the old form, so its "no" must not turn up here.
    EXPECT_EQ(Registro::debidosDe(forma, [] { return QString("no"); }), debidos);
    // A list cut off before its second entry still gives back the first one whole.
    EXPECT_EQ(Registro::debidosDe(forma.left(forma.indexOf("cierre")), {}), debidos.mid(0, 1));

    // Of a list far longer than the app keeps, only the newest are read.
    QList<Debido> muchos;
    for (int i = 0; i < 100'000; ++i)
        muchos.append({"cierre-inesperado", 0, rt::format("+1.0s 09:00:00 la vez {}", i)});
    // The reader keeps the last 16, which are the newest since entries are appended in order.
    EXPECT_EQ(Registro::debidosDe(Registro::formaDeDebidos(muchos), {}), muchos.last(16));

    const auto anterior = [] { return QString("el de antes\n"); };
    // A bare reason is the old form. It is trimmed, starts with no tries and takes its text from
    // the function.
    EXPECT_EQ(Registro::debidosDe(" sesion-anterior\r\n", anterior),
              (QList<Debido>{{"sesion-anterior", 0, "el de antes\n"}}));
    // Another number in the heading, a reason that is not known, a text line before any entry and
    // a negative number of tries each make the whole file worthless.
    for (const char* garbage : {"", "debidos 2\nsesion-anterior 0\n x\n", "cierre inesperado",
                                "debidos 1\n x\nsesion-anterior -1\n y\n"})
        EXPECT_TRUE(Registro::debidosDe(QString(garbage), anterior).isEmpty()) << garbage;
}

} // namespace
} // namespace test
