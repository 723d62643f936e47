#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace rt;

struct DurabilityTest : testing::Test {
    DurabilityTest() { writer().record(true); }

    PrivateFolder& storage() { return rig.service<Files>().storage(); }
    DiskWriter& writer() { return storage().writer(); }

    /// Where each step happened; -1 when it did not.
    static qsizetype at(const QStringList& steps, const QString& step) { return steps.indexOf(step); }

    test::Rig rig;
};

TEST_F(DurabilityTest, EachKindOfFileReachesTheDiskInItsOwnOrder) {
    storage().replace("store/items", "secret");
    storage().replace("diag_actual.txt", "a journal", Durability::Unsynced);
    QStringList steps = writer().takeSteps();
    // A folder made for the file is kept by its parent too.
    EXPECT_THAT(steps, testing::IsSupersetOf({"sync store/items", "rename store/items", "folder store",
                                              "folder .", "rename diag_actual.txt"}));
    EXPECT_LT(at(steps, "sync store/items"), at(steps, "rename store/items"));
    EXPECT_LT(at(steps, "rename store/items"), at(steps, "folder store"));
    EXPECT_EQ(steps.filter("diag_actual").size(), 1);

    storage().replace("objects/a", "1", Durability::Batched);
    storage().replace("objects/b", "2", Durability::Batched);
    storage().replace("objects/b", "3", Durability::Batched);
    // Nothing waits for the disk until an index names them.
    EXPECT_EQ(writer().takeSteps(),
              (QStringList{"rename objects/a", "rename objects/b", "rename objects/b"}));

    storage().replace("cache/index", "a b", Durability::Index);
    steps = writer().takeSteps();
    EXPECT_EQ(steps.filter("sync objects/").size(), 2) << steps.join('\n').toStdString();
    for (const QString before : {"sync objects/a", "sync objects/b", "folder objects", "sync cache/index"})
        EXPECT_LT(at(steps, before), at(steps, "rename cache/index")) << before.toStdString();
    EXPECT_LT(at(steps, "rename cache/index"), at(steps, "folder cache"));

    // The next index waits for no file that the last one has seen synced.
    storage().replace("cache/index", "a b c", Durability::Index);
    EXPECT_EQ(writer().takeSteps(), (QStringList{"sync cache/index", "rename cache/index", "folder cache"}));
    EXPECT_EQ(storage().read("cache/index"), "a b c");
}

// The folder's own name must be on the disk too, however the first file in it came there.
TEST_F(DurabilityTest, AFolderMadeWithoutASyncIsKeptByItsParentOnceAFileThereMustBe) {
    storage().replace("cache/list", "unsynced", Durability::Unsynced);
    storage().append("journals/today", "a line");
    storage().replace("objects/a", "cached", Durability::Batched);
    EXPECT_EQ(writer().takeSteps().filter("folder"), QStringList());

    storage().replace("cache/index", "a", Durability::Index);
    storage().replace("journals/owed", "a journal", Durability::Synced);
    const QStringList steps = writer().takeSteps();
    for (const QString file : {"cache/index", "journals/owed"})
        EXPECT_TRUE(steps.mid(at(steps, "rename " + file) + 1, 2).contains("folder ."))
            << file.toStdString() << '\n'
            << steps.join('\n').toStdString();

    // Once is enough.
    storage().replace("cache/index", "a b", Durability::Index);
    EXPECT_EQ(writer().takeSteps(), (QStringList{"sync cache/index", "rename cache/index", "folder cache"}));
}

TEST_F(DurabilityTest, AQueuedIndexIsReadAtOnceAndReplacedByANewerOne) {
    storage().replace("objects/a", "old file", Durability::Batched);
    storage().replace("index", "old", Durability::Index);
    writer().takeSteps();
    writer().hold(true);
    storage().replace("objects/a", "file", Durability::Batched);
    storage().replace("index", "newer", Durability::Index);
    storage().replace("index", "newest", Durability::Index);
    EXPECT_EQ(readFile(storage().pathOf("index")), "old");
    EXPECT_EQ(storage().read("index"), "newest");
    EXPECT_EQ(storage().size("index"), 6);
    EXPECT_TRUE(storage().exists("index"));

    writer().hold(false);
    EXPECT_EQ(writer().takeSteps(), (QStringList{"rename objects/a", "sync objects/a", "folder objects",
                                                 "sync index", "rename index", "folder ."}));
    EXPECT_EQ(readFile(storage().pathOf("index")), "newest");
    // The needless draft is gone too.
    EXPECT_EQ(QDir(rig.dataDirectory()).entryList(QDir::Files | QDir::Hidden), QStringList{"index"});
}

// A full disk shows where the index is written, so that its caller can make room or do without.
TEST_F(DurabilityTest, AnIndexWhoseDraftCannotBeWrittenFailsTheCall) {
    const QString nowhere = rig.dataDirectory() + "/missing";
    DiskWriter writer(nowhere, DiskWriter::Mode::Inline);
    EXPECT_THROW(writer.replace(nowhere + "/index", "a", Durability::Index, {}), Error);
    EXPECT_FALSE(writer.busy());
}

// Nobody waits for an index made on the writer's thread, so its failure shows at its next write instead.
TEST_F(DurabilityTest, AnIndexMadeWhereItIsWrittenIsReadAtOnceAndAFailureThereShowsNext) {
    const QString path = storage().pathOf("index");
    writer().hold(true);
    storage().replaceLater("index", [] { return QByteArray("made later"); });
    EXPECT_EQ(storage().read("index"), "made later");
    EXPECT_FALSE(QFileInfo::exists(path));
    writer().hold(false);
    EXPECT_EQ(readFile(path), "made later");

    storage().replaceLater("index",
                           []() -> QByteArray { throw Error("IOError", errors::fileFailure, "full"); });
    EXPECT_EQ(readFile(path), "made later");
    EXPECT_THROW(storage().replaceLater("index", [] { return QByteArray("next"); }), Error);
    storage().replaceLater("index", [] { return QByteArray("next"); });
    EXPECT_EQ(readFile(path), "next");
    EXPECT_EQ(QDir(rig.dataDirectory()).entryList(QDir::Files | QDir::Hidden), QStringList{"index"});

    // So does a draft that cannot be put in place.
    ASSERT_TRUE(QDir().mkpath(storage().pathOf("held/in/place")));
    storage().replaceLater("held", [] { return QByteArray("never"); });
    EXPECT_THROW(storage().replaceLater("held", [] { return QByteArray("next"); }), Error);
    EXPECT_EQ(QDir(rig.dataDirectory()).entryList(QDir::Files | QDir::Hidden), QStringList{"index"});
}

// A save that the writer's thread could not put in place is owed, although the data has not changed since.
TEST_F(DurabilityTest, AnIndexObjectThatTheDiskRefusedIsSavedAgain) {
    Ref<LocalObject> index = rig.service<LocalObjects>().open("index");
    index->setDurability(Durability::Index);
    index->data()->insert("a", 1);
    index->flush();
    const QStringList files = QDir(rig.dataDirectory() + "/objects").entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QString path = rig.dataDirectory() + "/objects/" + files[0];
    ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path + "/in/place"));
    index->data()->insert("b", 2);
    index->flush();
    ASSERT_TRUE(QDir(path).removeRecursively());

    EXPECT_THROW(index->flush(), Error);
    index->flush();
    index = nullptr;
    rig.restart();
    const Ref<LocalObject> reread = rig.service<LocalObjects>().open("index");
    EXPECT_EQ(reread->data()->value("b").toNumber(), 2);
}

// Whether a queued index is there needs none of its bytes, which at a full cache take long to make.
TEST_F(DurabilityTest, AQueuedIndexIsMadeOnlyForAReadOfItsBytes) {
    int made = 0;
    writer().hold(true);
    storage().replaceLater("index", [&made] {
        ++made;
        return QByteArray("made");
    });
    EXPECT_TRUE(storage().exists("index"));
    storage().replace("objects/a", "cached", Durability::Batched);
    storage().remove("index", Removal::BehindQueued);
    EXPECT_FALSE(storage().exists("index"));
    storage().remove("index", Removal::BehindQueued);
    EXPECT_EQ(made, 0);
    writer().hold(false);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(QFileInfo::exists(storage().pathOf("index")));
}

TEST_F(DurabilityTest, AnyOtherUseOfAQueuedFileWaitsForIt) {
    writer().hold(true);
    storage().replace("index", "queued", Durability::Index);
    storage().append("index", " and more");
    EXPECT_EQ(readFile(storage().pathOf("index")), "queued and more");

    storage().replace("index", "queued again", Durability::Index);
    storage().replace("index", "settings", Durability::Synced);
    EXPECT_EQ(readFile(storage().pathOf("index")), "settings");

    storage().replace("index", "queued once more", Durability::Index);
    storage().remove("index");
    EXPECT_FALSE(storage().exists("index"));

    // A run that ends puts in place what it has queued.
    storage().replace("index", "at the end", Durability::Index);
    rig.restart();
    EXPECT_EQ(rig.service<Files>().storage().read("index"), "at the end");
}

TEST_F(DurabilityTest, ARemovalBehindTheQueueWaitsForEveryWriteQueuedBeforeIt) {
    storage().replace("note", "stored files");
    writer().hold(true);
    storage().replace("index", "names them", Durability::Index);
    storage().remove("note", Removal::BehindQueued);
    storage().remove("note", Removal::BehindQueued);
    EXPECT_EQ(readFile(storage().pathOf("note")), "stored files");
    EXPECT_FALSE(storage().exists("note"));
    EXPECT_EQ(storage().read("note"), std::nullopt);
    writer().takeSteps();
    writer().hold(false);
    // Its folder is synced after it, as some file systems keep a removal only then.
    EXPECT_EQ(writer().takeSteps(),
              (QStringList{"sync index", "rename index", "folder .", "remove note", "folder ."}));
    EXPECT_FALSE(QFileInfo::exists(storage().pathOf("note")));

    // A write of the file waits for its removal, and with nothing queued a removal still waits for the
    // writer, away from the event thread.
    writer().hold(true);
    storage().replace("index", "again", Durability::Index);
    storage().replace("note", "queued first");
    storage().remove("note", Removal::BehindQueued);
    storage().replace("note", "after it", Durability::Unsynced);
    EXPECT_EQ(readFile(storage().pathOf("note")), "after it");
    storage().remove("note", Removal::BehindQueued);
    EXPECT_TRUE(QFileInfo::exists(storage().pathOf("note")));
    EXPECT_FALSE(storage().exists("note"));
    writer().hold(false);
    EXPECT_FALSE(QFileInfo::exists(storage().pathOf("note")));
}

TEST_F(DurabilityTest, ObjectsAreSyncedUnlessTheirOpenerSaysOtherwise) {
    const auto write = [&](const QString& name, std::optional<Durability> durability) {
        const auto object = rig.service<LocalObjects>().open(name);
        if (durability)
            object->setDurability(*durability);
        object->data()->insert("data", name);
        object->flush();
        const QStringList steps = writer().takeSteps();
        return steps.filter("sync ").size() + steps.filter("folder ").size();
    };
    EXPECT_GT(write("settings", std::nullopt), 0);
    EXPECT_EQ(write("a cached file", Durability::Batched), 0);
    EXPECT_EQ(write("its index", Durability::Index), 4);
}

// A power cut can leave a draft half written, and a file renamed into place before its bytes were written.
TEST_F(DurabilityTest, WhatAPowerCutLeavesReadsAsDamaged) {
    rig.service<LocalObjects>().open("settings")->data()->insert("data", "value");
    rig.service<LocalObjects>().saveAll();
    const QString file = QDir(rig.dataDirectory() + "/objects").entryInfoList(QDir::Files)[0].filePath();
    rig.restart();
    replaceFile(file, "");
    replaceFile(rig.dataDirectory() + "/.draft-ab12cd", "half");
    rig.restart();
    EXPECT_EQ(rig.service<LocalObjects>().open("settings")->data()->size(), 0);
    EXPECT_EQ(QDir(rig.dataDirectory()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
