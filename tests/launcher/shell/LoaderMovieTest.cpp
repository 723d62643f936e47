/*
 * Checks where the launcher takes the game's loader movie from: a download, the copy saved on the
 * device or the one in the package. The ticket gives the movie's path and hash, which decide
 * whether the saved copy still serves. Most tests need several runs, since a copy saved in one run
 * is judged in the next, and they count the requests to see which source was used. The others
 * cover retries, failed saves and a reload in the middle of a load.
 */
#include "launcher/companion/cache/CopiaLoading.h"
#include "launcher/shell/Recarga.h"
#include "launcher/shell/carga/Ticket.h"
#include "runtime/movie/StartupParameters.h"
#include "runtime/storage/Files.h"
#include "tests/launcher_support/LauncherTest.h"

#include <QDir>

namespace test {
namespace {

constexpr const char* MOVIE = "LoadingAir.swf";

struct LoaderMovie : LauncherTest {
    /// Another run, after one that ended in good order.
    void playAgain() {
        // Going to the background first leaves a run state that does not look like a failed start,
        // which would make the next run drop its copy. The requests are forgotten before the game
        // is entered, so downloads() counts this run alone.
        goToBackground();
        restart();
        rig.transport().forgetRequests();
        enterGame();
    }

    // A reference into the server's settings, so a change holds for the tickets it gives out from
    // then on.
    QJsonObject& ticket() { return server.webService().settings().ticket; }
    int downloads() { return rig.transport().count("/client/"); }
};

TEST_F(LoaderMovie, StartsInADomainOfItsOwnWithTheTicketsParameters) {
    // Values that are not strings still have to become text parameters: null turns into "" and the
    // number 12 into "12". The whole map is compared, so a parameter too many fails as well.
    ticket() = {{"http", "https:"}, {"site", QJsonValue::Null}, {"user", 12}};
    enterGame();
    const QMap<QString, QString> expected{{"user", "12"},
                                          {"key", server.accounts().named("ana")->loginKey},
                                          {"site", ""},
                                          {"config", server.addresses().web + "/config.xml"}};
    EXPECT_TRUE(game().singleton<rt::StartupParameters>().values == expected);
    EXPECT_NE(&game().domain(), &marcha().domain());
    EXPECT_EQ(stage().frameRate(), 25);

    // Pressing play again while the game loads must not ask for a second ticket.
    piece<launcher::Ticket>().jugar();
    EXPECT_TRUE(logged("«Jugar» otra vez (1) con la partida ya cargándose"));
    EXPECT_EQ(rig.transport().count("/api/app/ticket"), 1);
}

TEST_F(LoaderMovie, TheSavedCopyServesWhileItIsTheTicketsAndIntact) {
    enterGame();
    playAgain();
    EXPECT_EQ(downloads(), 0);

    // One byte too many is enough: the copy no longer matches its hash and is downloaded again.
    writePrivateFile("cache/loading.swf", testGameMovie() + '!');
    playAgain();
    EXPECT_TRUE(logged("copia dañada"));
    EXPECT_EQ(downloads(), 1);

    // Now the copy is intact but the ticket names another movie, so it is out of date.
    setGame(testGameMovie("framework"));
    playAgain();
    EXPECT_EQ(downloads(), 1);
    EXPECT_TRUE(gameClass("com.fennick.ui.ComponentSetting"));
}

TEST_F(LoaderMovie, OnlyAWellFormedPathAndHashAreTakenFromTheTicket) {
    rig.transport().serve("/client/", testGameMovie());
    // Each path given and the one requested. The third ends in a line break, which a pattern
    // ending in "$" would let through in QRegularExpression.
    const std::pair<QJsonValue, const char*> paths[] = {
        {"/client/LoadingAir12.swf", "/client/LoadingAir12.swf"},
        {"/client/LoadingAir.swf?x", "/client/LoadingAir.swf"},
        {"/client/LoadingAir7.swf\n", "/client/LoadingAir.swf"},
        {42, "/client/LoadingAir.swf"}};
    enterGame();
    const QString saved = privateFile("cache/loading.txt");
    for (const auto& [given, used] : paths) {
        // The hash has 31 characters, one short of 32. Without a valid hash the movie is fetched
        // again and the saved description stays as it was.
        ticket() = {{"loading", given}, {"loadingHash", QString(31, 'a')}, {"descarga", "x"}, {"socket", 3}};
        playAgain();
        EXPECT_EQ(rig.transport().requests("/client/").at(0).path(), used);
        EXPECT_EQ(privateFile("cache/loading.txt"), saved);
    }
}

TEST_F(LoaderMovie, ThreeFailedDownloadsLeadToThePackagesCopy) {
    rig.transport().serve(MOVIE, {404}, 1);
    // A movie cut off after 1000 bytes has a good status but must be refused like the 404.
    rig.transport().serve(MOVIE, {200, testGameMovie().left(1000)}, 1);
    rig.transport().inject(MOVIE, Fault::Unreachable, 1);
    enterGame();

    const auto requests = rig.transport().requests(MOVIE);
    ASSERT_EQ(requests.size(), 3u);
    // The wait doubles between attempts, from 2 s to 4 s, and after the third failure the
    // package's copy is used.
    EXPECT_NEAR(requests[1].time - requests[0].time, 2000, 50);
    EXPECT_NEAR(requests[2].time - requests[1].time, 4000, 50);
    EXPECT_EQ(takeErrors("se usa la copia del APK"), 1);
    EXPECT_TRUE(logged("sandbox package"));
}

TEST_F(LoaderMovie, BytesThatDoNotOpenFallBackOnceAndASavedCopyOfThemGoes) {
    allowErrors("no se pudo cargar");
    // Begins like a compressed SWF, so it passes as a movie when it arrives and fails only when
    // opened.
    server.resources().set(MOVIE, "CWS" + QByteArray(2000, 'x'));
    enterGame();
    EXPECT_EQ(count("una petición se corta"), 1) << "the game is set up once";
    playAgain();
    EXPECT_TRUE(logged("copia guardada borrada (la copia guardada no abrió)"));
    // The fallback from a saved copy that does not open goes straight to the package, without a
    // download.
    EXPECT_EQ(downloads(), 0);

    writePackageFile(MOVIE, "damaged too");
    goToBackground();
    restart();
    tap("Jugar");
    rig.advance(30'000);
    // One failure for the movie and one for the package's copy; there is no third source to try,
    // so it stops there.
    EXPECT_EQ(count("no se pudo cargar"), 2);
    EXPECT_FALSE(marcha().juegoArrancado);
}

TEST_F(LoaderMovie, ACopyWithWhichTheLastRunNeverStartedIsNotTriedAgain) {
    enterGame();
    goToBackground();
    restart();
    loadGame();
    rig.advance(2000);
    EXPECT_EQ(privateFile("estado.txt"), "cargando-copia");

    // Ends the run while it is still loading from the copy, without the background mark that
    // playAgain() leaves.
    restart();
    EXPECT_EQ(privateFile("cache/loading.txt"), "");
    rig.transport().forgetRequests();
    enterGame();
    piece<launcher::Recarga>().recargarJuego("botón");
    enterGame();
    // The reload downloads as well: after such a failure the copy is not used again for the rest
    // of the run.
    EXPECT_EQ(downloads(), 2);
}

TEST_F(LoaderMovie, AFailedSaveLeavesNoDescriptionOfAnotherMovie) {
    start();
    auto& copia = piece<launcher::CopiaLoading>();
    const QByteArray old = "FWS" + QByteArray(2000, 'o');
    const launcher::VersionLoading newer{"/client/LoadingAir.swf", QString(32, 'b')};
    ASSERT_TRUE(copia.guardarLoading({newer.ruta, QString(32, 'a')}, old));

    // A folder in the movie's place lets that write alone fail.
    const QDir cache(rig.dataDirectory() + "/cache");
    // The file has to go first, since a folder cannot be made under a name that a file holds.
    ASSERT_TRUE(QFile::remove(cache.filePath("loading.swf")) && cache.mkpath("loading.swf/in-the-way"));
    EXPECT_FALSE(copia.guardarLoading(newer, "FWS" + QByteArray(2000, 'n')));
    // The old description must go too, or it would vouch for a movie that is no longer there.
    EXPECT_FALSE(cache.exists("loading.txt"));
    EXPECT_EQ(count("guardado en el móvil ("), 1);
}

TEST_F(LoaderMovie, AnErrorStatusIsJournalledWithWhatItBroughtAndRetried) {
    // More than any answer of the web service may hold, but a download may.
    rig.transport().serve(MOVIE, {.body = QByteArray(9 << 20, 'x')}, 1);
    // The latest mount is served first.
    rig.transport().serve(MOVIE, {.status = 404, .body = "no existe"}, 1);
    start();
    signIn();
    ASSERT_TRUE(waitForLine("reintento 2 de 2"));
    // "no existe" is 9 bytes long. The second answer has 9 << 20 = 9437184 bytes and status 200
    // but is no movie, so it costs the second retry, and the third request gets the real one.
    EXPECT_EQ(count("LoadingAir.swf descargado: HTTP 404, 9 bytes en 10 ms · no  v101"), 1);
    EXPECT_EQ(count("LoadingAir.swf: respuesta no válida (HTTP 404, 9 bytes): reintento 1 de 2 en 2 s"), 1);
    EXPECT_EQ(count("LoadingAir.swf descargado: HTTP 200, 9437184 bytes"), 1);
    enterGame();
}

TEST_F(LoaderMovie, AReloadVoidsEveryPendingStepOfTheLoadBefore) {
    const auto reload = [&] { piece<launcher::Recarga>().recargarJuego("botón"); };
    rig.transport().inject(MOVIE, Fault::Unreachable, 1);
    start();
    signIn();
    ASSERT_TRUE(waitForLine("reintento 1 de 2"));
    // The first reload comes while a retry is pending and the second while load 2 waits for its
    // ticket, so load 3 alone may go on.
    reload();
    reload();
    enterGame();
    EXPECT_TRUE(logged("ticket de la carga 2 (ya anulada): se ignora"));
    EXPECT_EQ(count("cargando LoadingAir.swf"), 1);
    // The failed first request and the one of load 3; neither the pending retry nor load 2 asks
    // for the movie.
    EXPECT_EQ(downloads(), 2);
}

} // namespace
} // namespace test
