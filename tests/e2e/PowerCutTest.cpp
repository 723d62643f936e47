#include "runtime/storage/EncryptedStore.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/e2e/RealApp.h"
#include "tests/support/BenchTool.h"
#include "tests/support/Testing.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <unistd.h>

// A power cut on a file system of its own: the app's data folder lies on an ext4 image mounted through a loop
// device, the app is killed, and a few seconds later the image file is copied. The copy holds what the file
// system had sent to its disk and nothing that still waited in memory, which is what a flat battery leaves.
// It needs root and a free loop device, so it runs only when QUENFIELD_POWERCUT is set (scripts/powercut);
// QUENFIELD_POWERCUT_APP names another build of the app to cut instead.

namespace test {
namespace {

/// The file system writes its journal every 5 s; what it has not written back after that is what a cut
/// loses. Without `noauto_da_alloc` ext4 would also write a renamed file's bytes early, of its own accord,
/// which not every phone's file system does.
constexpr unsigned long COMMITTED_SECONDS = 8;
constexpr const char* MOUNT_OPTIONS = "loop,noauto_da_alloc";

void run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForFinished(60'000) && process.exitCode() == 0)
        << program.toStdString() << ' ' << arguments.join(' ').toStdString();
}

/// An ext4 image, mounted, whose state can be copied as a cut would leave it.
class LoopDisk {
public:
    LoopDisk() {
        run("truncate", {"-s", "1G", image()});
        run("mkfs.ext4", {"-q", image()});
        QDir(folder_.path()).mkdir("live");
        run("mount", {"-o", MOUNT_OPTIONS, image(), live()});
    }

    ~LoopDisk() {
        for (const QString& mounted : {cutFolder(), live()})
            QProcess::execute("umount", {mounted});
    }

    QString live() const { return folder_.filePath("live"); }

    /// Mounts a copy of what has reached the image, and answers where.
    QString cut() {
        run("cp", {"--sparse=always", image(), folder_.filePath("cut.img")});
        QDir(folder_.path()).mkdir("cut");
        run("mount", {"-o", "loop", folder_.filePath("cut.img"), cutFolder()});
        return cutFolder();
    }

private:
    QString image() const { return folder_.filePath("disk.img"); }
    QString cutFolder() const { return folder_.filePath("cut"); }

    QTemporaryDir folder_{"/tmp/quenfield-powercut-XXXXXX"};
};

/// The app's files as the cut left them, read by the runtime from a copy.
class CutData {
public:
    explicit CutData(const QString& folder) : folder_(folder) {
        QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            rig_.service<rt::Files>().storage().replace(path.mid(folder.size() + 1), *rt::readFile(path));
        }
    }

    QString text(const QString& name) { return QString::fromUtf8(storage().read(name).value_or("")); }
    QString stored(const QString& key) {
        return QString::fromUtf8(rig_.service<rt::EncryptedStore>().item(key).value_or(""));
    }

    /// The files that either index names and that are not whole.
    QStringList damagedCache() {
        QStringList damaged;
        const auto files =
            rig_.service<rt::LocalObjects>().open("orvik/files")->data()->value("data").as<rt::Dictionary>();
        if (!files)
            return {"the game's index"};
        for (const QString& key : files->keys()) {
            if (key != "version" && bytesOf(key).isEmpty())
                damaged << key;
        }
        const QJsonObject indexed =
            QJsonDocument::fromJson(storage().read("cache/indice.json").value_or("")).object();
        for (auto record = indexed.begin(); record != indexed.end(); ++record) {
            const QString key = "resa-" + record.key().toLower().replace('.', '-').replace('/', '-');
            if (!files->contains(key) || bytesOf(key).size() != record->toArray()[0].toInteger())
                damaged << record.key();
        }
        return damaged;
    }

    qsizetype indexedFiles() {
        return QJsonDocument::fromJson(storage().read("cache/indice.json").value_or("")).object().size();
    }

private:
    rt::PrivateFolder& storage() { return rig_.service<rt::Files>().storage(); }
    QByteArray bytesOf(const QString& key) {
        return rig_.service<rt::LocalObjects>().open(key)->data()->value("data").toBytes();
    }

    QString folder_;
    Rig rig_;
};

class PowerCutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QUENFIELD_POWERCUT") || ::geteuid() != 0)
            GTEST_SKIP() << "Needs root and QUENFIELD_POWERCUT (scripts/powercut).";
        disk.emplace();
        app.emplace();
        if (qEnvironmentVariableIsSet("QUENFIELD_POWERCUT_APP"))
            app->program = qEnvironmentVariable("QUENFIELD_POWERCUT_APP");
        app->moveDataFolder(disk->live() + "/data");
    }

    void TearDown() override {
        app.reset();
        disk.reset();
    }

    /// Kills the app, waits until the file system has written its journal, and cuts.
    CutData cut() {
        app->kill();
        QThread::sleep(COMMITTED_SECONDS);
        return CutData(disk->cut() + "/data");
    }

    std::optional<LoopDisk> disk;
    std::optional<RealApp> app;
};

TEST_F(PowerCutTest, RightAfterASignIn) {
    ASSERT_NO_FATAL_FAILURE(app->start());
    ASSERT_NO_FATAL_FAILURE(app->signIn());
    ASSERT_TRUE(app->waitForLine("ticket: HTTP 200"));
    CutData data = cut();
    EXPECT_EQ(data.stored("usuario"), standin::demo::ACTIVE);
    EXPECT_FALSE(data.stored("token").isEmpty());
}

// The self-test sets the combat effects from the options panel, as a player's tap does.
TEST_F(PowerCutTest, AfterAnOptionsChange) {
    app->writePackageFile("prueba_auto.txt", selfTestFile("app1015"));
    ASSERT_NO_FATAL_FAILURE(app->start());
    ASSERT_TRUE(app->waitForLine("PRUEBA1015 b (panel Mínimos)"));
    CutData data = cut();
    EXPECT_EQ(data.stored("efectos"), "minimos");
    EXPECT_EQ(data.stored("usuario"), standin::demo::ACTIVE);
}

TEST_F(PowerCutTest, AtAStartThatOwesAJournal) {
    ASSERT_NO_FATAL_FAILURE(app->start());
    ASSERT_NO_FATAL_FAILURE(app->signIn());
    ASSERT_TRUE(app->waitUntil([&] { return app->privateFile("estado.txt") == "cargando"; }));
    QThread::msleep(300);
    app->kill();
    const QString owed = app->privateFile("diag_actual.txt");
    ASSERT_TRUE(owed.contains("ticket: HTTP 200"));

    app->launch();
    ASSERT_TRUE(app->waitUntil([&] { return !app->privateFile("diag_pendiente.txt").isEmpty(); }));
    QThread::sleep(1);
    CutData data = cut();
    EXPECT_THAT(data.text("diag_pendiente.txt"), HasText("ticket: HTTP 200"));
    EXPECT_THAT(data.text("diag_anterior.txt"), HasText("ticket: HTTP 200"));
    EXPECT_FALSE(data.stored("token").isEmpty());
}

TEST_F(PowerCutTest, DuringAPreDownload) {
    ASSERT_EQ(app->server.command(R"(ticket {"descarga": {"modo": 2, "maxMB": 300}})"), "ok");
    ASSERT_NO_FATAL_FAILURE(app->start());
    ASSERT_NO_FATAL_FAILURE(app->signIn());
    ASSERT_TRUE(app->waitForLine("archivos por bajar"));
    // Past a few writes of both indexes.
    QThread::sleep(6);
    CutData data = cut();
    EXPECT_GT(data.indexedFiles(), 0);
    EXPECT_THAT(data.damagedCache(), testing::IsEmpty());
}

} // namespace
} // namespace test
