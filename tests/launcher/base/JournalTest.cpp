#include "launcher/base/Registro.h"
#include "launcher/shell/diagnostico/VezAnterior.h"
#include "tests/launcher_support/LauncherTest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace test {
namespace {

using launcher::Registro;
using launcher::VezAnterior;

using Journal = LauncherTest;

QByteArray jsonOf(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

TEST_F(Journal, LinesAreStampedAndReachTheFileWithinASecondAndErrorsAtOnce) {
    start();
    auto& registro = piece<Registro>();
    rig.advance(1150);
    registro.paso("uno");
    EXPECT_FALSE(privateFile("diag_actual.txt").contains(" uno"));
    registro.paso("dos", true);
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
    EXPECT_EQ(registro.diagLineas().size(), 600);
    EXPECT_THAT(registro.diagLineas().first(), HasText("línea 400 "));
    registro.volcarRegistro();
    EXPECT_LT(privateFile("diag_actual.txt").size(), 101'000);

    writePrivateFile("diag_actual.txt", QByteArray(200'000, 'x'));
    for (const bool startsAfresh : {false, true}) {
        registro.paso("otra");
        registro.volcarRegistro();
        EXPECT_EQ(privateFile("diag_actual.txt").startsWith('+'), startsAfresh);
    }
}

TEST_F(Journal, ThePreviousRunIsKeptOnlyWhenItEndedBadly) {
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
        EXPECT_EQ(privateFile("estado.txt"), "inicio");
    }

    kill();
    writePrivateFile("diag_pendiente.txt", {});
    const QByteArray longJournal = QByteArray("línea\n").repeated(400);
    writePrivateFile("estado.txt", "cargando");
    writePrivateFile("diag_actual.txt", longJournal);
    start();
    screenshot(rig, "previous-run");
    EXPECT_EQ(piece<VezAnterior>().diagAnterior().count('\n'), 299);
    EXPECT_EQ(privateFile("diag_anterior.txt"), longJournal);
}

TEST_F(Journal, APreviousJournalCountsAsSentOnlyWhenItsOwnReportArrived) {
    const QByteArray own = "+1.0s 09:05:01 enviando el diagnóstico (manual, 3 KB)\n";
    const QByteArray older = "+1.0s 09:05:01 enviando el diagnóstico (sesion-anterior, automático, 3 KB)\n";
    const QByteArray crash = "+1.0s 09:05:01 enviando el diagnóstico (cierre-inesperado, automático, 3 KB)\n";
    const QByteArray arrived = "+1.2s 09:05:01 diagnóstico enviado por HTTPS (a.txt)\n";
    const std::pair<QByteArray, bool> cases[] = {{own + arrived, true},
                                                 {older + arrived + own + arrived, true},
                                                 {older + arrived + own, false},
                                                 {own + crash + arrived, false}};

    for (const auto& [previous, sent] : cases) {
        kill();
        writePrivateFile("estado.txt", "cargando");
        writePrivateFile("diag_actual.txt", previous);
        start();
        EXPECT_TRUE(shows(sent ? "ya se envió" : "se envía solo")) << previous.toStdString();
        rig.advance(3000);
        EXPECT_EQ(logged("se envía aquel registro"), !sent);
    }
}

TEST_F(Journal, EachEntryIsOneStampedLineWhateverItsTextHolds) {
    const std::pair<QString, QString> cases[] = {
        {"sin nada raro: ñ «» \\n", "sin nada raro: ñ «» \\n"},
        {"a\nb\r\nc", "a\\nb\\r\\nc"},
        {QString("nul") + QChar(0) + "bell\x07" + "tab\t" + QChar(0x7F) + QChar(0x85),
         "nul\\x00bell\\x07tab\\t\\x7f\\x85"},
        {QString("línea") + QChar(0x2028) + "párrafo" + QChar(0x2029), "línea\\u2028párrafo\\u2029"},
        {QString(5'000'000, 'x'), QString(1999, 'x') + "…"},
    };
    start();
    auto& registro = piece<Registro>();
    for (const auto& [text, written] : cases) {
        registro.volcarRegistro();
        const int lines = privateFile("diag_actual.txt").count('\n');
        registro.paso(text, true);
        EXPECT_EQ(registro.diagLineas().last().section(' ', 3), written);
        EXPECT_EQ(privateFile("diag_actual.txt").count('\n'), lines + 1);
    }
    EXPECT_EQ(registro.primerError(), "sin nada raro: ñ «» \\n");
    takeErrors("");
}

TEST_F(Journal, AServersTextCannotPassForTheLinesThatTellOfASentReport) {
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
    EXPECT_TRUE(shows("se envía solo"));
    rig.advance(3000);
    EXPECT_TRUE(logged("se envía aquel registro"));
}

TEST_F(Journal, AJournalWaitsForItsReportThroughARunThatDiesBeforeSendingIt) {
    const struct {
        const char* state;
        const char* reason;
        rt::Millis due;
    } firstRuns[] = {{"cargando", "sesion-anterior", 3000}, {"ok", "cierre-inesperado", 4500}};
    const auto& reports = server.reports().all();
    for (const auto& first : firstRuns) {
        for (const char* secondEnd : {"inicio", "cargando"}) {
            const std::string context = std::string(first.state) + " then " + secondEnd;
            kill();
            writePrivateFile("estado.txt", first.state);
            writePrivateFile("diag_actual.txt", "+9.0s 09:00:00 la primera vez\n");
            start();
            rig.advance(1500); // Dies before the report is due.
            kill();
            writePrivateFile("estado.txt", secondEnd);

            const size_t before = reports.size();
            start();
            rig.advance(first.due);
            ASSERT_EQ(reports.size(), before + 1) << context;
            EXPECT_EQ(reports.back().reason, first.reason) << context;
            EXPECT_THAT(reports.back().text, HasText("la primera vez")) << context;
            EXPECT_THAT(privateFile("diag_anterior.txt"), HasText("la primera vez")) << context;

            restart();
            rig.advance(5000);
            EXPECT_EQ(reports.size(), before + 1) << context << ": the report that arrived is sent again";
        }
    }
}

TEST_F(Journal, AReportThatArrivesOverTheFallbackChannelIsOwedNoLonger) {
    writePrivateFile("estado.txt", "cargando");
    writePrivateFile("diag_actual.txt", "+9.0s 09:00:00 la primera vez\n");
    start();
    marcha().opcionesPrueba = "843";
    rig.advance(3000);
    ASSERT_TRUE(logged("diagnóstico enviado por el puerto 843"));

    restart();
    rig.advance(5000);
    EXPECT_FALSE(logged("se envía aquel registro"));
    EXPECT_EQ(server.reports().all().size(), 1u);
}

} // namespace
} // namespace test
