/*
 * Tests the private folder, the encrypted store, the local objects and the serialisation beneath
 * them, through one rig whose services can be restarted over the same files. Failures are provoked
 * by simulated disk conditions, by damaged file contents and by values that contain themselves.
 * Much depends on order: a restart forgets what is in memory, so a read after it shows what really
 * reached the disk. A simulated condition lasts until it is set back or the rig restarts.
 */
#include "runtime/codec/Seal.h"
#include "runtime/storage/EncryptedStore.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "runtime/storage/Serialization.h"
#include "tests/support/Testing.h"

#include <QDirIterator>

#include <thread>

namespace {

using namespace rt;

struct StorageTest : testing::Test {
    // These look the service up at every call, so they stay valid after rig.restart().
    PrivateFolder& storage() { return rig.service<Files>().storage(); }
    EncryptedStore& store() { return rig.service<EncryptedStore>(); }
    LocalObjects& objects() { return rig.service<LocalObjects>(); }

    /// Every file that the rig's directories hold, and any beside them.
    QStringList allFiles() {
        QStringList paths;
        QDirIterator walk(QFileInfo(rig.dataDirectory()).path(), QDir::Files | QDir::Hidden,
                          QDirIterator::Subdirectories);
        while (walk.hasNext())
            paths << walk.next();
        return paths;
    }

    /// Restarts once for each way in which the file can be cut or have a byte changed.
    void forEachDamageTo(const QString& path, const std::function<void()>& check) {
        // The file must exist, since the result is dereferenced unchecked.
        const QByteArray intact = *readFile(path);
        // A file of n bytes gives 2n rounds: cut to 0 up to n - 1 bytes, and with the lowest bit
        // of each byte flipped.
        for (qsizetype at = 0; at < intact.size(); ++at) {
            QByteArray changed = intact;
            changed[at] = static_cast<char>(changed[at] ^ 1);
            for (const QByteArray& damaged : {intact.first(at), changed}) {
                // The restart comes before the damage, so that nothing the ending run still writes
                // can cover it, and check() reads the file afresh.
                rig.restart();
                replaceFile(path, damaged);
                check();
            }
        }
        // Puts the file back without a restart. A caller that wants to read it again must restart
        // first.
        replaceFile(path, intact);
    }

    test::Rig rig;
};

TEST_F(StorageTest, FilesArePrivateAndStayInside) {
    storage().replace("cache/a", "one");
    storage().append("cache/a", "two");
    storage().append("log", "x");
    EXPECT_EQ(storage().read("cache/a"), "onetwo");
    for (const QString& path : allFiles())
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther)) << path;

    // Refused are names that climb with "..", an absolute path even when it points into the data
    // directory, and the empty name.
    for (const QString& name :
         QStringList{"../data/log", "cache/../../x", rig.dataDirectory() + "/log", ""}) {
        EXPECT_THROW(storage().replace(name, "x"), Error) << name;
        EXPECT_THROW(storage().remove(name), Error) << name;
        EXPECT_FALSE(rig.service<Files>().package().read(name)) << name;
    }
    EXPECT_THROW(storage().replace("cache", "a folder is in the way"), Error);
    // Just cache/a and log: the refused calls left neither a file outside nor a draft behind.
    EXPECT_EQ(allFiles().size(), 2);
}

TEST_F(StorageTest, TheStoreKeepsSecretsUnreadableAndIgnoresDamage) {
    store().setItem("token", "s3cret");
    store().setItem("gone", "x");
    store().removeItem("gone");
    // A write that fails must leave the stored items as they were, so the old token is still there
    // after the restart.
    storage().simulate(PrivateFolder::Condition::Full);
    EXPECT_THROW(store().setItem("token", "other"), Error);
    rig.restart();
    EXPECT_EQ(store().item("token"), "s3cret");
    EXPECT_FALSE(store().item("gone"));

    for (const QString& path : allFiles()) {
        EXPECT_FALSE(readFile(path)->contains("s3cret"));
        // Damage to any of the store's files, the key included, must read as a missing item and
        // not as an error or a wrong value.
        forEachDamageTo(path, [&] { EXPECT_FALSE(store().item("token")); });
    }
    // A key of the wrong length must not block the store: the next setItem() has to make it usable
    // again.
    storage().replace("store/key", "short");
    store().setItem("token", "new");
    EXPECT_EQ(store().item("token"), "new");

    // Sealed with the right key, but no dictionary of items.
    const QByteArray key = *storage().read("store/key");
    // The key was read after setItem() had replaced the short one. Each content opens correctly
    // but holds no items, so reads find nothing and the next write starts over.
    for (const QByteArray& plain : {serialize(QString("a text")), serialize(Value()), QByteArray("\xFF")}) {
        storage().replace("store/items", seal(key, plain));
        EXPECT_FALSE(store().item("token"));
        store().setItem("token", "again");
        EXPECT_EQ(store().item("token"), "again");
    }
}

TEST_F(StorageTest, ObjectsStayInsideAndReadAsEmptyWhenDamaged) {
    // The name tries to climb out of the folder, yet must end up as a single file under objects/.
    objects().open("../../x")->data()->insert("data", QByteArray("bytes"));
    objects().saveAll();
    ASSERT_THAT(allFiles(), testing::ElementsAre(test::HasText(rig.dataDirectory() + "/objects/")));
    forEachDamageTo(allFiles()[0], [&] { EXPECT_EQ(objects().open("../../x")->data()->size(), 0); });

    rig.restart();
    // Joined, this path and name read much like "../../x", but they must stand for a different,
    // empty object.
    EXPECT_EQ(objects().open("../x", "/../")->data()->size(), 0);
    EXPECT_EQ(objects().open("../../x")->data()->value("data"), QByteArray("bytes"));
    objects().open("../../x")->clear();
    objects().saveAll();
    // Saving a cleared object removes its file, and merely opening an empty one creates none.
    EXPECT_TRUE(allFiles().isEmpty());
}

TEST_F(StorageTest, AFlushWritesOnlyAfterAChangeAtSomeDepth) {
    const auto object = objects().open("index");
    const auto inner = Dictionary::create();
    const auto list = List::create({inner});
    // Flushes twice, so a result of 1 also shows that the second flush found nothing left to
    // write.
    const auto writes = [&] {
        const int before = storage().writeCount();
        object->flush();
        object->flush();
        return storage().writeCount() - before;
    };
    EXPECT_EQ(writes(), 0);
    object->data()->insert("list", list);
    EXPECT_EQ(writes(), 1);
    inner->insert("a", 1);
    EXPECT_EQ(writes(), 1);
    // The list is changed directly through its items, without a call on the object or its
    // dictionary, and the flush must still notice.
    list->items().emplace_back(2);
    storage().simulate(PrivateFolder::Condition::Unwritable);
    // A failed flush must leave the change owed: the next one writes, although nothing was altered
    // in between.
    EXPECT_THROW(object->flush(), Error);
    storage().simulate(PrivateFolder::Condition::Working);
    EXPECT_EQ(writes(), 1);

    // However a dictionary came to hold the one that changes, and whatever else it has lost since.
    const auto deep = Dictionary::create();
    const auto middle = Dictionary::create({{"deep", deep}, {"other", Dictionary::create()}, {"text", "t"}});
    object->data()->insert("middle", middle);
    EXPECT_EQ(writes(), 1);
    // Replacing a nested dictionary with text, inserting the same one again and removing a missing
    // key add up to one write. The change to deep that follows shows it is still watched after
    // being inserted twice.
    middle->insert("other", "a text now");
    middle->insert("deep", deep);
    middle->remove("text");
    middle->remove("missing");
    EXPECT_EQ(writes(), 1);
    deep->insert("b", 2);
    EXPECT_EQ(writes(), 1);
    // Another nested dictionary comes and goes here, and losing it must not stop changes in deep
    // from being noticed.
    middle->insert("other", Dictionary::create());
    middle->remove("other");
    EXPECT_EQ(writes(), 1);
    deep->insert("c", 3);
    EXPECT_EQ(writes(), 1);
}

TEST_F(StorageTest, OnlyWhatIsHeldOrUnsavedStaysInMemory) {
    const auto write = [&](const QString& name, const Value& value) {
        objects().open(name)->data()->insert("data", value);
        objects().open(name)->flush();
    };
    // Kept by the test itself, so the object named "nested" has to stay in memory although it is
    // saved.
    const auto map = Dictionary::create();
    write("nested", map);
    const auto data = objects().open("held")->data();
    objects().open("unsaved")->data()->insert("a", 1);
    for (int file = 0; file < 100; ++file)
        write(toText(file), QByteArray("bytes"));
    storage().simulate(PrivateFolder::Condition::Full);
    // Neither of these reaches the disk. The text is still in memory afterwards, while the object
    // holding bytes is let go.
    EXPECT_THROW(write("download", QByteArray("bytes")), Error);
    EXPECT_THROW(write("settings", "text"), Error);
    rig.advance();

    // The four are nested and held, whose data the test still holds, and unsaved and settings,
    // whose changes are on no disk. This count has to come before the open() calls below, which
    // can load more.
    EXPECT_EQ(objects().liveCount(), 4);
    EXPECT_EQ(objects().open("nested")->data()->value("data"), map);
    EXPECT_TRUE(objects().open("held")->data() == data);
    EXPECT_EQ(objects().open("unsaved")->data()->value("a"), 1);
    EXPECT_EQ(objects().open("settings")->data()->value("data"), "text");
    // Let go after its flush, so this is read back from its file.
    EXPECT_EQ(objects().open("7")->data()->value("data"), QByteArray("bytes"));
}

TEST_F(StorageTest, RoomIsRefusedOrWaitsForTheUser) {
    const auto object = objects().open("index");
    QStringList codes;
    object->addEventListener(FlushStatusEvent::FLUSH_STATUS,
                             {rig.observer(), [&](FlushStatusEvent& event) { codes << event.code(); }});
    object->data()->insert("a", 1);
    storage().simulateFreeSpace(1000);
    // One byte more than is free, and with no user to ask the flush fails at once.
    EXPECT_THROW(object->flush(1001), Error);

    objects().setRoomPolicy(LocalObjects::RoomPolicy::AskUser);
    for (const bool granted : {false, true}) {
        // Under this policy a flush is pending even though 1000 bytes would fit. It is settled
        // only by the answer, and writes only if that is yes.
        EXPECT_EQ(object->flush(1000), FlushResult::Pending);
        objects().answerRoomRequests(granted);
        rig.advance();
        EXPECT_EQ(storage().writeCount(), granted ? 1 : 0);
    }
    EXPECT_EQ(codes, (QStringList{FlushStatusEvent::FAILED, FlushStatusEvent::SUCCESS}));
    // Room once granted is not asked for again.
    EXPECT_EQ(object->flush(1000), FlushResult::Flushed);
}

TEST_F(StorageTest, ADeepCopyKeepsPlainDataAndRefusesCycles) {
    // The edge cases are null, an empty text, characters outside ASCII and bytes with a zero
    // inside, which need the explicit length of 3.
    const std::vector<Value> plain{
        {}, true, false, -0.25, "", "ñ😀", QByteArray("a\0b", 3), rig.clock().wallTime()};
    const auto original = Dictionary::create({{"list", List::create(plain)}, {"object", rig.observer()}});
    const Value copy = deepCopy(original);
    // The copy holds a list of its own with equal items. The observer is no plain data and becomes
    // null.
    EXPECT_NE(copy.get("list"), original->value("list"));
    EXPECT_EQ(copy.get("list").as<List>()->items(), plain);
    EXPECT_TRUE(copy.get("object").isNull());

    const QByteArray bytes = serialize(original);
    // Every shorter prefix, the empty one included, must be refused rather than read as a smaller
    // value.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(deserialize(bytes.first(size)), Error);
    original->insert("self", original);
    EXPECT_THROW(serialize(original), Error);
    // Breaks the cycle, as a dictionary that holds itself would keep itself alive.
    original->clear();
}

// The index of a full cache is serialised on the storage's own thread while the game goes on changing it.
TEST_F(StorageTest, AFrozenValueSerialisesAsTheOriginalWasWhenItWasFrozen) {
    // So many entries make it likely that the thread is still serialising while the loop below
    // changes them.
    Dictionary::Entries many;
    for (int i = 0; i < 20'000; ++i)
        many.insert(QString::number(i), "0123456789abcdef0123456789abcdef");
    const auto files = Dictionary::create(many);
    const auto list = List::create({1, "two", Dictionary::create({{"when", rig.clock().wallTime()}})});
    const auto original = Dictionary::create(
        {{"data", files}, {"list", list}, {"bytes", QByteArray("a\0b", 3)}, {"object", rig.observer()}});
    const QByteArray before = serialize(original);
    // Taken on this thread before the other starts; from here on the originals may change freely.
    const FrozenValue frozen(original);

    QByteArray serialised;
    std::thread elsewhere([&] { serialised = serialize(frozen); });
    // Even keys are overwritten and odd ones removed, so 0 changes and 1 disappears. Both kinds of
    // change must stay invisible to the frozen value.
    for (int i = 0; i < 20'000; i += 2) {
        files->insert(QString::number(i), "changed");
        files->remove(QString::number(i + 1));
    }
    list->items().push_back("three");
    original->insert("later", true);
    // The result belongs to the other thread until it has been joined.
    elsewhere.join();
    EXPECT_EQ(serialised, before);
    // A frozen value can be serialised again, and still gives the old bytes after all the changes.
    EXPECT_EQ(serialize(frozen), before);

    original->insert("self", original);
    EXPECT_THROW(FrozenValue{original}, Error);
    original->clear();
}

} // namespace
