#include "runtime/codec/Compression.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "standin/server/core/Server.h"
#include "standin/server/resources/Resources.h"
#include "tests/e2e/RealApp.h"
#include "tests/e2e/Tripwire.h"
#include "tests/support/Testing.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace test {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;
using enum Tripwire::Change;

const QString RESOURCE_REQUEST = "GET /resa/";

QStringList requests(RealApp& app) {
    return app.server.status()["requests"].toVariant().toStringList();
}

QFileInfoList storedObjects(const RealApp& app) {
    return QDir(app.dataFolder() + "/objects").entryInfoList(QDir::Files);
}

/// The game's files as the app left them. The rig reads a copy, so that the app finds its folder as it was.
class StoredObjects {
public:
    explicit StoredObjects(const RealApp& app) {
        for (const QFileInfo& file : storedObjects(app))
            rig_.service<rt::Files>().storage().replace("objects/" + file.fileName(),
                                                        *rt::readFile(file.filePath()));
    }

    rt::Value dataOf(const QString& name) {
        return rig_.service<rt::LocalObjects>().open(name)->data()->value("data");
    }

    /// The game's own index of its file cache.
    rt::Ref<rt::Dictionary> index() { return dataOf("orvik/files").as<rt::Dictionary>(); }

private:
    Rig rig_;
};

/// Where the game's index is stored, as the store names its files.
QString gameIndexFile(const RealApp& app) {
    const QByteArray identity = "1:/orvik/files";
    return app.dataFolder() + "/objects/" +
           QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex();
}

/// The key under which the game keeps a file of the resource base.
QString keyOf(const QString& name) {
    return "resa-" + name.toLower().replace('.', '-').replace('/', '-');
}

/// Compares each file that the cache's index vouches for with the server's, and answers their names.
QStringList checkCache(RealApp& app) {
    StoredObjects objects(app);
    const auto dataOf = [&](const QString& name) { return objects.dataOf(name); };
    const auto index = objects.index();

    const standin::Resources resources(standin::Server::builtResourceFolder());
    QStringList names;
    for (const QString& request : requests(app).filter(RESOURCE_REQUEST)) {
        const QString name = request.sliced(RESOURCE_REQUEST.size());
        const QString key = keyOf(name);
        if (index && index->contains(key)) {
            // The server draws some pictures itself, and a process with a window may draw them otherwise, so
            // the digest that the index holds vouches for those.
            const QByteArray copy = dataOf(key).toBytes();
            const bool intact = copy == resources.file(name) ||
                                QCryptographicHash::hash(copy, QCryptographicHash::Md5).toHex() ==
                                    index->value(key).toString();
            EXPECT_TRUE(intact) << "The copy is damaged: " << name;
            names << name;
        }
    }
    return names;
}

QStringList drafts(const RealApp& app) {
    QStringList paths;
    QDirIterator walk(app.dataFolder(), {".draft-*"}, QDir::Files | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths << walk.next();
    return paths;
}

class KillTest : public ::testing::Test {
protected:
    /// The delay lets each step of the loading last long enough to be hit.
    explicit KillTest(int fileDelay = 100) : app({"--delay", QString::number(fileDelay)}) {}

    QString runState() const { return app.privateFile("estado.txt"); }
    int gameLogins() { return app.server.status()["gameLogins"].toInt(); }
    QJsonArray reports() { return app.server.status()["reports"].toArray(); }

    /// Starts the app that has just been killed, and checks all that it owes to the player and to the server.
    void expectRecovery() {
        const QString state = runState();
        const QString journal = app.privateFile("diag_actual.txt");
        const bool keepsLoader = state != "cargando-copia" && !app.privateFile("cache/loading.txt").isEmpty();
        const QStringList cached = checkCache(app);
        const qsizetype oldRequests = requests(app).size();
        const qsizetype oldReports = reports().size();
        RecordProperty("left", qPrintable(rt::format("{}, {} cached, {} drafts", state, cached.size(),
                                                     drafts(app).size())));

        const QString reason = state == "ok" ? "cierre-inesperado" : "sesion-anterior";
        // An older journal that is still owed goes first.
        const auto report = [&]() -> std::optional<QJsonValue> {
            const QJsonArray all = reports();
            for (qsizetype i = oldReports; i < all.size(); ++i) {
                if (all[i]["reason"].toString() == reason && all[i]["text"].toString().contains(journal))
                    return all[i];
            }
            return std::nullopt;
        };

        ASSERT_NO_FATAL_FAILURE(enterGameAgain());
        ASSERT_TRUE(app.waitUntil([&] { return report().has_value(); }));
        app.quit();

        const QStringList asked = requests(app).sliced(oldRequests);
        EXPECT_FALSE(asked.contains("POST /api/app/entrar"));
        EXPECT_NE(asked.contains("GET /client/LoadingAir.swf"), keepsLoader);
        for (const QString& name : cached)
            EXPECT_FALSE(asked.contains(RESOURCE_REQUEST + name)) << "The copy is not used: " << name;
        EXPECT_THAT(checkCache(app), Not(IsEmpty()));
        EXPECT_THAT(drafts(app), IsEmpty());
        EXPECT_EQ((*report())["user"].toString(), standin::demo::ACTIVE);
    }

    RealApp app;

private:
    void enterGameAgain() {
        const int oldLogins = gameLogins();
        ASSERT_NO_FATAL_FAILURE(app.start());
        app.play();
        // The journal alone would mislead, since it quotes the last line of the killed run.
        ASSERT_TRUE(app.waitUntil([&] { return runState() == "ok" && gameLogins() > oldLogins; }));
        ASSERT_TRUE(app.waitForLine("se vigila el socket del juego"));
    }
};

using Cue = std::function<bool(RealApp&)>;

Cue served(const QString& name) {
    return [=](RealApp& app) { return requests(app).contains(RESOURCE_REQUEST + name); };
}

Cue stored(int objects) {
    return [=](RealApp& app) { return storedObjects(app).size() >= objects; };
}

/// A moment of the first load: the first such change in that part of the data folder after the cue. Either
/// may be missing.
struct Moment {
    const char* name;
    Cue cue;
    std::optional<Tripwire::Change> change = {};
    QString folder = {};

    friend void PrintTo(const Moment& moment, std::ostream* stream) { *stream << moment.name; }
};

class FirstLoadKillTest : public KillTest, public ::testing::WithParamInterface<Moment> {
protected:
    void signInAndDie(const Moment& moment) {
        ASSERT_NO_FATAL_FAILURE(app.start());
        if (!moment.cue)
            arm(moment);
        ASSERT_NO_FATAL_FAILURE(app.signIn());
        if (moment.cue) {
            ASSERT_TRUE(app.waitUntil([&] { return moment.cue(app); }));
            arm(moment);
        }
        // The game writes its cache right after the login, so on a busy machine the change may be past.
        const bool mayBeLate = moment.cue && gameLogins() > 0;
        const auto isOver = [&] {
            return !tripwire_ || !app.isRunning() || (mayBeLate && runState() == "ok");
        };
        ASSERT_TRUE(app.waitUntil(isOver));
        app.kill();
    }

private:
    void arm(const Moment& moment) {
        if (moment.change)
            tripwire_.emplace(app.processId(), app.dataFolder() + moment.folder, *moment.change);
    }

    std::optional<Tripwire> tripwire_;
};

TEST_P(FirstLoadKillTest, TheNextStartRecovers) {
    ASSERT_NO_FATAL_FAILURE(signInAndDie(GetParam()));
    expectRecovery();
}

INSTANTIATE_TEST_SUITE_P(, FirstLoadKillTest,
                         ::testing::Values(Moment{"AtTheLaunchersFirstCacheFile", {}, FileMovedIn, "/cache"},
                                           Moment{"OnTheLoadingScreen", served("2.png")},
                                           Moment{"BetweenAFileAndItsIndexEntry",
                                                  served("ui/en_us/swf/core.swf"), FileMovedIn, "/objects"},
                                           Moment{"InMidWriteWithTheCacheHalfFull", stored(3), FileCreated}));

TEST_F(KillTest, WhilePlayingAndThenWhileLoadingFromTheSavedCopy) {
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(app.waitForLine("JUEGO ARRANCADO"));
    app.kill();
    ASSERT_NO_FATAL_FAILURE(expectRecovery());

    ASSERT_NO_FATAL_FAILURE(app.start());
    app.play();
    ASSERT_TRUE(app.waitForLine("se usa la copia guardada"));
    app.kill();
    expectRecovery();
}

/// Each file takes long enough for the cache's tracking, every 5 s, to write its index during the
/// pre-download.
class PreDownloadKillTest : public KillTest {
protected:
    PreDownloadKillTest() : KillTest(700) {}

    void signInAndPreDownload() {
        ASSERT_EQ(app.server.command(R"(ticket {"descarga": {"modo": 2, "maxMB": 300}})"), "ok");
        ASSERT_NO_FATAL_FAILURE(app.start());
        ASSERT_NO_FATAL_FAILURE(app.signIn());
        ASSERT_TRUE(app.waitForLine("archivos por bajar"));
    }

    /// The files that the server sent and storage holds, by whether the game's index names them.
    std::pair<QStringList, QStringList> storedFiles() {
        StoredObjects objects(app);
        const auto index = objects.index();
        std::pair<QStringList, QStringList> namedAndNot;
        for (const QString& request : requests(app).filter(RESOURCE_REQUEST)) {
            const QString name = request.sliced(RESOURCE_REQUEST.size());
            if (!objects.dataOf(keyOf(name)).toBytes().isEmpty())
                (index && index->contains(keyOf(name)) ? namedAndNot.first : namedAndNot.second) << name;
        }
        return namedAndNot;
    }

    /// Starts again, and quits as soon as the cache is ready, long before the pre-download could go on.
    void startUntilTheCacheIsReady() {
        ASSERT_NO_FATAL_FAILURE(app.start());
        app.play();
        ASSERT_TRUE(app.waitForLine("caché de recursos: versión puesta a"));
        app.quit();
    }

    /// Each stored file that the server sent is named by the game's index, and each listed one by the
    /// launcher's too.
    void expectBothIndexesToNameWhatIsStored() {
        const QString list =
            rt::zlibInflate(standin::Resources(standin::Server::builtResourceFolder()).resourceList().bytes);
        const QStringList indexed =
            QJsonDocument::fromJson(app.privateFile("cache/indice.json").toUtf8()).object().keys();
        const auto [named, notNamed] = storedFiles();
        EXPECT_THAT(notNamed, IsEmpty());
        for (const QString& name : named) {
            if (list.contains("\n" + name + "\t")) {
                EXPECT_TRUE(indexed.contains(name)) << "Not in the launcher's index: " << name.toStdString();
            }
        }
    }
};

// Killed as the first file that the pre-download stores reaches storage, before either index names it.
TEST_F(PreDownloadKillTest, AFileStoredBeforeTheIndexesAreWrittenIsRemovedAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(signInAndPreDownload());
    {
        const Tripwire tripwire(app.processId(), app.dataFolder() + "/objects", FileMovedIn);
        ASSERT_TRUE(app.waitUntil([&] { return !app.isRunning(); }));
    }
    app.kill();
    ASSERT_THAT(storedFiles().second, Not(IsEmpty()));

    ASSERT_NO_FATAL_FAILURE(startUntilTheCacheIsReady());
    EXPECT_THAT(app.journal("se borran"), Not(IsEmpty()));
    expectBothIndexesToNameWhatIsStored();
}

// Killed as the game's index has gone to storage with a file that the pre-download stored, before the
// launcher's follows.
TEST_F(PreDownloadKillTest, BetweenTheTwoIndexWritesTheLaunchersTakesTheFilesAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(signInAndPreDownload());
    const qsizetype before = storedObjects(app).size();
    ASSERT_TRUE(app.waitUntil([&] { return storedObjects(app).size() > before; }));
    {
        const Tripwire tripwire(app.processId(), gameIndexFile(app), Replaced);
        ASSERT_TRUE(app.waitUntil([&] { return !app.isRunning(); }));
    }
    app.kill();

    ASSERT_NO_FATAL_FAILURE(startUntilTheCacheIsReady());
    EXPECT_THAT(app.journal("pasan al índice de la caché"), Not(IsEmpty()));
    expectBothIndexesToNameWhatIsStored();
}

TEST_F(PreDownloadKillTest, TheCacheIndexNamesOnlyFilesThatTheGameHolds) {
    ASSERT_EQ(app.server.command(R"(ticket {"descarga": {"modo": 2, "maxMB": 300}})"), "ok");
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(app.waitForLine("archivos por bajar"));
    // Once the pre-download has stored a file, the next change in the cache folder is a write of the index.
    const qsizetype before = storedObjects(app).size();
    ASSERT_TRUE(app.waitUntil([&] { return storedObjects(app).size() > before; }));
    {
        const Tripwire tripwire(app.processId(), app.dataFolder() + "/cache", FileMovedIn);
        ASSERT_TRUE(app.waitUntil([&] { return !app.isRunning(); }));
    }
    app.kill();

    const QStringList indexed =
        QJsonDocument::fromJson(app.privateFile("cache/indice.json").toUtf8()).object().keys();
    const auto held = StoredObjects(app).index();
    ASSERT_TRUE(held);
    EXPECT_THAT(indexed, Not(IsEmpty()));
    for (const QString& rel : indexed)
        EXPECT_TRUE(held->contains(keyOf(rel))) << "Not in the game's index: " << rel.toStdString();

    ASSERT_NO_FATAL_FAILURE(expectRecovery());
    EXPECT_THAT(app.journal(rt::format("guardados en el móvil {} (", indexed.size())), Not(IsEmpty()));
}

// The journal reaches its file before the state that asks for its report, however soon the kill comes: here
// the moment that state is written, well within the first second after "Jugar" (a slow machine only makes
// it later, which would hide the fault, not invent one).
TEST_F(KillTest, WithinTheFirstSecondAfterPlayFromTheSavedCopy) {
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(app.waitForLine("JUEGO ARRANCADO"));
    ASSERT_TRUE(app.waitUntil([&] { return !app.privateFile("cache/loading.txt").isEmpty(); }));
    app.quit();

    ASSERT_NO_FATAL_FAILURE(app.start());
    app.play();
    ASSERT_TRUE(app.waitUntil([&] { return runState() == "cargando-copia"; }));
    app.kill();
    EXPECT_THAT(app.privateFile("diag_actual.txt"), HasText("se usa la copia guardada en el móvil"));
    expectRecovery();
}

TEST_F(KillTest, AJournalOutlivesARunKilledBeforeItCouldSendIt) {
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(app.waitUntil([&] { return runState() == "cargando"; }));
    app.kill();
    const QString journal = app.privateFile("diag_actual.txt");

    ASSERT_NO_FATAL_FAILURE(app.start());
    app.kill();
    if (!reports().isEmpty())
        GTEST_SKIP() << "The run lived until its report was due.";

    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_TRUE(app.waitUntil([&] { return !reports().isEmpty(); }));
    app.quit();
    EXPECT_EQ(reports().at(0)["reason"].toString(), "sesion-anterior");
    EXPECT_THAT(reports().at(0)["text"].toString(), HasText(journal));
}

} // namespace
} // namespace test
