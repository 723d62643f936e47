#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/ui/ComponentSetting.h"
#include "reinicio/Reinicio.h"
#include "runtime/codec/Compression.h"
#include "runtime/storage/Files.h"
#include "tests/launcher/companion/OptionsFixture.h"
#include "tests/support/TestDevice.h"
#include "tests/support/TestTransport.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonObject>

namespace test {
namespace {

/// What a power cut would find depends on the order in which the writes reach the disk.
class PowerCutTest : public OptionsFixture {
protected:
    PowerCutTest() { record(); }

    /// After every start: each run has a writer of its own.
    void record() { rig.service<rt::Files>().storage().writer().record(true); }
    QStringList steps() { return rig.service<rt::Files>().storage().writer().takeSteps(); }

    /// Each time the file took its place, its bytes were on the disk before, and its folder's new name after.
    static void expectSynced(const QStringList& steps, const QString& name) {
        const QString folder = "folder " + QFileInfo(name).path();
        int renames = 0;
        for (qsizetype at = 0; at < steps.size(); ++at) {
            if (steps[at] != "rename " + name)
                continue;
            ++renames;
            EXPECT_EQ(steps.value(at - 1), "sync " + name);
            EXPECT_TRUE(steps.mid(at + 1, 3).contains(folder)) << name.toStdString();
        }
        EXPECT_GT(renames, 0) << name.toStdString() << " was never written:\n"
                              << steps.join('\n').toStdString();
    }
};

TEST_F(PowerCutTest, TheSignInTheOptionsTheRunStateAndTheRestartMarkOutlastIt) {
    enterStandinGame();
    QStringList written = steps();
    for (const QString name : {"store/key", "store/items", "estado.txt"})
        expectSynced(written, name);
    // The journal may lose its last seconds: only the start's new one waits for the disk, no flush does.
    EXPECT_EQ(written.filter("diag_actual.txt"),
              (QStringList{"sync diag_actual.txt", "rename diag_actual.txt"}));

    press(rt::keys::MENU);
    tap("Ayuda para botones pequeños: SÍ");
    ASSERT_EQ(stored("asistido"), "0");
    expectSynced(steps(), "store/items");

    auto& functions = rig.device().installExtension(reinicio::Reinicio::ID).functions;
    functions["disponible"] = [] { return true; };
    functions["reiniciar"] = [] { return false; };
    allowErrors("reinicio de la app: NO se pudo");
    piece<launcher::Recarga>().recargarJuego("prueba");
    expectSynced(steps(), "reinicio.txt");
}

TEST_F(PowerCutTest, AnOwedJournalOutlastsItBeforeTheJournalIsEmptied) {
    loadGame();
    kill();
    record();
    start();
    const QStringList written = steps();
    expectSynced(written, "diag_pendiente.txt");
    expectSynced(written, "diag_anterior.txt");
    EXPECT_LT(written.indexOf("rename diag_pendiente.txt"), written.indexOf("rename diag_actual.txt"));
    EXPECT_LT(written.indexOf("rename diag_anterior.txt"), written.indexOf("rename diag_actual.txt"));
}

/// The launcher's pre-download and the game's own writer filling the game's file cache.
class CachePowerCutTest : public PowerCutTest {
protected:
    CachePowerCutTest() {
        setGame(testGameMovie("framework"));
        rig.transport().serve("https://files.test", "0123456789");
        server.webService().settings().ticket["descarga"] = QJsonObject{{"modo", 2}, {"maxMB", 0}};
        QStringList lines{"QFCACHE1\tv001"};
        for (int file = 0; file < 30; ++file)
            lines << rt::format("f{}.png\t0123456789abcdef0123456789abcdef\t10", file);
        rig.transport().serve("/api/app/cache", rt::zlibDeflate(lines.join(u'\n').toUtf8()));
    }

    /// Does what the game loader does with its configuration, and loads a file as the game would.
    void playAndLoad(const QString& rel) {
        enterGame();
        game().singleton<framework::LoaderSavingManager>().setup();
        game().singleton<framework::ComponentSetting>().RESOURCE_PATH = BASE;
        rig.advance(600);
        game().singleton<framework::LoaderManagerII>().load(BASE + rel, 1, 8, {});
        rig.advance(1000);
        game().singleton<framework::LoaderSavingManager>().saveFilesToLocal();
    }

    /// Where the game keeps its index.
    static QString gamesIndex() {
        return "objects/" + QCryptographicHash::hash("1:/orvik/files", QCryptographicHash::Sha256).toHex();
    }

    static constexpr const char* BASE = "https://files.test/res/";
};

TEST_F(CachePowerCutTest, EveryFileThatAnIndexNamesIsOnTheDiskBeforeIt) {
    playAndLoad("f0.png");
    ASSERT_TRUE(waitForLine("TERMINADA (todo guardado): 29 archivos"));
    const QStringList written = steps();
    // The loader movie's description names the movie too.
    const QStringList indexes{gamesIndex(), "cache/indice.json", "cache/loading.txt"};
    // The note of what the pre-download is about to store only has to outlast a kill.
    const QStringList mayBeLost{"diag_actual.txt", "cache/lista.bin", "cache/pendientes.json"};
    QSet<QString> unsynced;
    int files = 0;
    for (qsizetype at = 0; at < written.size(); ++at) {
        const QString name = written[at].section(u' ', 1);
        const bool synced = written.value(at - 1) == "sync " + name;
        if (written[at].startsWith("sync ")) {
            unsynced.remove(name);
        } else if (!written[at].startsWith("rename ")) {
            continue;
        } else if (indexes.contains(name)) {
            EXPECT_TRUE(unsynced.isEmpty())
                << name.toStdString() << " before " << unsynced.size() << " files";
            EXPECT_TRUE(synced) << name.toStdString();
        } else if (!synced && !mayBeLost.contains(name)) {
            unsynced.insert(name);
            ++files;
        }
    }
    EXPECT_EQ(files, 31) << "The movie, and each file once, by the game or by the launcher.";
    for (const QString& index : indexes)
        EXPECT_TRUE(written.contains("rename " + index)) << index.toStdString();
}

} // namespace
} // namespace test
