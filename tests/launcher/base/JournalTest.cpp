#include "launcher/base/Registro.h"
#include "launcher/shell/diagnostico/VezAnterior.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {
namespace {

using launcher::Registro;
using launcher::VezAnterior;

using Journal = LauncherTest;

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
        writePrivateFile("estado.txt", run.state);
        writePrivateFile("diag_actual.txt", run.journal);
        start();
        EXPECT_EQ(shows("La última vez el juego no llegó a arrancar"), run.whileLoading) << run.state;
        EXPECT_EQ(!piece<VezAnterior>().cierreAnterior().isEmpty(), run.whilePlaying) << run.state;
        EXPECT_EQ(privateFile("estado.txt"), "inicio");
    }

    kill();
    const QByteArray longJournal = QByteArray("línea\n").repeated(400);
    writePrivateFile("estado.txt", "cargando");
    writePrivateFile("diag_actual.txt", longJournal);
    start();
    screenshot(rig, "previous-run");
    EXPECT_EQ(piece<VezAnterior>().diagAnterior().count('\n'), 299);
    EXPECT_EQ(privateFile("diag_anterior.txt"), longJournal);
}

TEST_F(Journal, APreviousJournalCountsAsSentOnlyWhenItsOwnReportArrived) {
    const QByteArray own = "enviando el diagnóstico (manual, 3 KB)\n";
    const QByteArray older = "enviando el diagnóstico (sesion-anterior, automático, 3 KB)\n";
    const QByteArray crash = "enviando el diagnóstico (cierre-inesperado, automático, 3 KB)\n";
    const QByteArray arrived = "diagnóstico enviado por HTTPS (a.txt)\n";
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

} // namespace
} // namespace test
