/*
 * Tests the cache that holds downloaded files in memory and writes them to local storage one by
 * one, with an index of digests beside them. A file passes through three stages: cacheFile()
 * queues it, the writer stores its bytes and its index entry over the following frames, and a
 * later run finds it through the index. Nothing is accepted until checkCloseShardObject() has
 * obtained room. The second half covers the update rules, first with cases worked out by hand and
 * then against a simple model fed with random rules.
 */
#include "framework/loader/LoaderSavingManager.h"

#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/framework/FrameworkTest.h"

#include <QRegularExpression>
#include <QSet>

#include <random>
#include <stdexcept>

namespace framework {
namespace {

using RoomPolicy = rt::LocalObjects::RoomPolicy;
using testing::ElementsAre;

struct LoaderSavingManagerTest : test::FrameworkTest {
    LoaderSavingManagerTest() { cache().setup(); }

    LoaderSavingManager& cache() { return singleton<LoaderSavingManager>(); }
    rt::LocalObjects& storage() { return rig.service<rt::LocalObjects>(); }
    /// As the launcher reaches it.
    rt::Ref<rt::Dictionary> index() {
        // Looked up on each call, so a test can use it after a restart without holding a
        // dictionary from the run before.
        return storage().open("orvik/files")->data()->value("data").as<rt::Dictionary>();
    }

    void queueFiles(int count) {
        // Room has to be granted first; without it cacheFile() would not keep the files.
        cache().checkCloseShardObject();
        for (int number = 0; number < count; ++number)
            cache().cacheFile(rt::format("{}.png", number), "bytes", "md5");
    }
};

TEST(CacheKey, LosesTheQueryAndAPlainOrigin) {
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP://res.test:8080/UI/A.png?x=1", "UI-A-png"},
        {"https://res.test/a.png", "https---res-test-a-png"},
        {"http://my-host/a|b", "http---my-host-a-b"},
        {"x/http://one/http://two/a", "x-http---two-a"},
    };
    for (const auto& [address, key] : cases)
        EXPECT_EQ(LoaderSavingManager::getPath(address), key);
}

TEST_F(LoaderSavingManagerTest, AFirstRunCachesOnlyOnceItHasRoomAndTheNextAtOnce) {
    const QString name = "com.fennick.loader.LoaderSavingManager";
    cache().cacheFile("a.png", "bytes", "md5");
    EXPECT_EQ(classNamed(name).call("checkIsCached", {"a.png"}), false);
    // Returns 2 when room is granted at once; the next test shows 0 for a refusal and 1 while the
    // user is being asked.
    EXPECT_EQ(classNamed(name).call("checkCloseShardObject"), 2);

    restart();
    cache().setup();
    // Neither a request for room nor a file is needed in the second run: setup() alone makes the
    // cache usable.
    EXPECT_TRUE(cache().cacheAble());
}

TEST_F(LoaderSavingManagerTest, ARequestForRoomEndsAsTheUserAnswers) {
    QStringList heard;
    for (const char* type :
         {LoaderSavingManager::SO_OPEN, LoaderSavingManager::SO_SUCCESS, LoaderSavingManager::SO_FAILED})
        cache().addEventListener(
            type, {rig.observer(), [&](rt::Event& event) { heard << event.type().section('.', -1); }});
    const auto answer = [&](bool granted) {
        storage().answerRoomRequests(granted);
        // The answer is not acted on until time moves on.
        rig.advance();
    };

    storage().setRoomPolicy(RoomPolicy::Refuse);
    EXPECT_EQ(cache().checkCloseShardObject(), 0);
    storage().setRoomPolicy(RoomPolicy::AskUser);
    EXPECT_EQ(cache().checkCloseShardObject(), 1);
    answer(false);
    // A single refusal ends nothing: "Failed" here is still the one from the Refuse policy, and
    // the request stays open until the second refusal.
    EXPECT_THAT(heard, ElementsAre("Failed", "Open"));
    answer(false);
    EXPECT_FALSE(cache().cacheAble());
    cache().checkCloseShardObject();
    answer(true);
    EXPECT_TRUE(cache().cacheAble());
    EXPECT_THAT(heard, ElementsAre("Failed", "Open", "Failed", "Open", "Success"));
}

TEST_F(LoaderSavingManagerTest, TheTwoHundredAndFirstFileStartsTheWriterAtOnePerFrame) {
    queueFiles(200);
    runFrames(2);
    EXPECT_EQ(index()->size(), 0);
    // A waiting file is served from memory without comparing digests, so asking with "another"
    // still gives the bytes.
    EXPECT_EQ(cache().loadCachedFile("7.png", "another"), QByteArray("bytes"));

    // This is file number 201 and starts the writer. 200 frames write 200 files, and one more
    // frame empties the queue.
    cache().cacheFile("last.png", "bytes", "md5");
    runFrames(200);
    EXPECT_EQ(index()->size(), 200);
    runFrames();
    EXPECT_FALSE(cache().hasFileToSave());
    EXPECT_EQ(storage().open("last-png")->data()->value("data"), QByteArray("bytes"));
}

TEST_F(LoaderSavingManagerTest, AFailedWriteLosesOneFileAndStopsTheWriter) {
    queueFiles(3);
    cache().saveFilesToLocal();
    runFrames();
    auto& disk = rig.service<rt::Files>().storage();
    // One file is stored by now. The next write fails and costs "1.png"; the writer then stops, so
    // the remaining frames do not use up "2.png" as well.
    disk.simulate(rt::PrivateFolder::Condition::Unwritable);
    runFrames(3);
    disk.simulate(rt::PrivateFolder::Condition::Working);
    // A working disk does not start the writer again by itself; that takes the second
    // saveFilesToLocal().
    runFrames(3);
    EXPECT_TRUE(cache().hasFileToSave());

    cache().saveFilesToLocal();
    runFrames(3);
    EXPECT_THAT(index()->keys(), ElementsAre("0-png", "2-png"));
}

TEST_F(LoaderSavingManagerTest, AStoredCopyNeedsItsDigestAndItsBytes) {
    // Four kinds of entry follow: "good" has bytes and the right digest, "stale" another digest,
    // "legacy" the value true in place of a digest, and "hollow" a digest without bytes.
    for (const char* key : {"good", "stale", "legacy"})
        storage().open(key)->data()->insert("data", QByteArray("bytes"));
    for (const char* key : {"good", "hollow"})
        index()->insert(key, "md5");
    index()->insert("stale", "older");
    index()->insert("legacy", true);

    for (const QString& key : index()->keys())
        EXPECT_EQ(cache().loadCachedFile(key, "md5").has_value(), key == "good") << key;
    // A failed lookup also removes the entry from the index, so only the sound one is left.
    EXPECT_THAT(index()->keys(), ElementsAre("good"));
}

TEST_F(LoaderSavingManagerTest, AClearedFileDoesNotComeBackAndADiscardedOneIsGoneFromStorage) {
    queueFiles(3);
    // The file is cleared while it still waits for the writer, which must then pass it over.
    // "1.png" is discarded after it was written, so it has to be removed from storage.
    cache().clearFiles("0.png");
    cache().saveFilesToLocal();
    runFrames(3);
    cache().discardFile("1.png");

    restart();
    EXPECT_THAT(index()->keys(), ElementsAre("2-png"));
}

TEST_F(LoaderSavingManagerTest, SwitchingOffKeepsOnlyTheOldestWaitingFile) {
    queueFiles(5);
    cache().setCacheAble(false);
    // Files were queued in number order, so "0.png" is the oldest and the only one of these two to
    // stay.
    EXPECT_TRUE(cache().checkIsCached("0.png"));
    EXPECT_FALSE(cache().checkIsCached("1.png"));
}

TEST_F(LoaderSavingManagerTest, UpdateRulesRemoveMatchesOrEverything) {
    const QStringList all{"icon-a-b-png", "ui-icon-a_1-png", "version"};
    const struct {
        const char* rules;
        QStringList keys;
        int version;
    } cases[] = {
        {"<version from='3' to='5'><file value='icon/*.png'/></version>", {"icon-a-b-png", "version"}, 5},
        {"<version from='3' to='5'><file value='a_1'/><file value='^icon'/></version>", {"version"}, 5},
        {"<version from='3' to='4'/><more><version from='4' to='6'/></more>", all, 6},
        {"<version from='4' to='5'/>", {"version"}, 5},
        {"<version from='5' to='5'/><version from='1' to='3'><file value='icon'/></version>", all, 3},
        {"<version from='3' to='5'><file value='('/></version>", {}, 0},
        // An outer rule takes the files of those nested in it, which then find them gone.
        {"<version from='3' to='4'><x><version from='1' to='2'><file value='a_1'/></version></x></version>",
         {"icon-a-b-png", "version"},
         4},
        {"<version from='3' to='4'><version from='4' to='5'><file value='icon'/></version></version>",
         {"version"},
         5},
        {"<version from='1' to='2'><version from='3' to='4'><file value='a_1'/></version></version>",
         {"icon-a-b-png", "version"},
         4},
        {"<version from='4' to='5'><version from='5' to='6'><file value='('/></version></version>", {}, 0},
    };
    for (const auto& [rules, keys, version] : cases) {
        // A restart for each case keeps the keys and version left by the previous rules out of the
        // next one.
        restart();
        storage()
            .open("orvik/files")
            ->data()
            ->insert("data", rt::Dictionary::create({{all[0], "md5"}, {all[1], "md5"}, {"version", 3}}));
        // parseUpdate() tells whether the index changed. Only the case whose rules are both
        // skipped stays at 3, so the expected version doubles as the expected answer.
        cache().setup();
        EXPECT_EQ(cache().parseUpdate(rt::Xml::parse(rt::format("<update>{}</update>", rules))), version != 3)
            << rules;
        EXPECT_EQ(index()->keys(), keys) << rules;
        EXPECT_EQ(index()->value("version").toInt(), version) << rules;
    }
}

/// The rules read as they stand: every rule in document order, each with all the files below it.
struct PlainRules {
    QSet<QString> keys;
    // The version the index stands at, or -1 once a malformed pattern has emptied it.
    int version;
    bool changed = false;

    void apply(const rt::Xml& update) {
        try {
            for (const auto& rule : update.descendants("version")) {
                const int fromv = rt::toInt(rt::toNumber(rule->attribute("from")));
                const int tov = rt::toInt(rt::toNumber(rule->attribute("to")));
                QStringList files;
                for (const auto& file : rule->descendants("file"))
                    files << file->attribute("value");
                // A rule counts only if it leads upward and beyond the present version. At version
                // 3, a rule from 5 to 5 and one from 1 to 3 are both passed over.
                if (tov <= fromv || version >= tov)
                    continue;
                // The index is older than the rule's starting point, so the steps between are
                // unknown and everything goes. At 3, a rule from 4 to 5 does this.
                if (version < fromv)
                    keys.clear();
                // After such a gap the patterns are not even compiled, so a malformed one in that
                // rule does no harm. A rule nested in it can still meet the same pattern and fail.
                for (const QString& file : version < fromv ? QStringList() : files)
                    removeMatches(file);
                version = tov;
                // The entry may have gone with the cleared keys or matched a pattern itself, so it
                // is put back after each applied rule.
                keys.insert("version");
                changed = true;
            }
        } catch (const std::invalid_argument&) {
            // One malformed pattern undoes the whole update, including rules already applied, and
            // the emptied index still counts as changed.
            version = -1;
            keys.clear();
            changed = true;
        }
    }

    void removeMatches(const QString& file) {
        QString pattern = LoaderSavingManager::getPath(file);
        // Only the first star becomes a wildcard for letters, digits and underscores; a later one
        // would keep its meaning as a repeat sign in the expression.
        if (const qsizetype star = pattern.indexOf('*'); star >= 0)
            pattern.replace(star, 1, "[A-Za-z0-9_]*");
        const QRegularExpression expression(pattern);
        if (!expression.isValid())
            throw std::invalid_argument("pattern");
        // The pattern may match anywhere in a key unless it carries its own ^ or $.
        erase_if(keys, [&](const QString& key) { return expression.match(key).hasMatch(); });
    }
};

/// Rules, files and other elements nested at random, the rules' versions around the index's.
QString randomRules(std::mt19937& random, int depth) {
    static const QStringList values{"icon/*.png",
                                    "a_1",
                                    "^icon",
                                    "png$",
                                    "ui/",
                                    "res/x.png",
                                    "version",
                                    "",
                                    "x*y",
                                    "[a-z]+-png$",
                                    "http://h.test/res/x.png"};
    // Recursion happens only when an element asks for content, and it ends at depth 0, where
    // elements stay empty.
    const auto below = [&] { return depth > 0 ? randomRules(random, depth - 1) : QString(); };
    QString rules;
    for (int count = std::uniform_int_distribution(0, 3)(random); count-- > 0;) {
        // Of six equal chances, three give a rule, two a file and one a plain wrapper element.
        switch (std::uniform_int_distribution(0, 5)(random)) {
        case 0:
        case 1:
        case 2:
            // With the index at 3, drawing from 0 to 6 and 0 to 7 yields rules that are skipped,
            // that apply directly and that leave a gap.
            rules += rt::format("<version from='{}' to='{}'>{}</version>",
                                std::uniform_int_distribution(0, 6)(random),
                                std::uniform_int_distribution(0, 7)(random), below());
            break;
        case 3:
        case 4: {
            // A malformed pattern now and then.
            const bool malformed = std::bernoulli_distribution(0.06)(random);
            const auto pick = std::uniform_int_distribution<qsizetype>(0, values.size() - 1)(random);
            // The unclosed parenthesis in "ic(on" makes the expression invalid, which empties the
            // index if the rule holding it applies.
            rules += rt::format("<file value='{}'/>", malformed ? "ic(on" : values[pick]);
            break;
        }
        default:
            rules += rt::format("<more>{}</more>", below());
        }
    }
    return rules;
}

TEST_F(LoaderSavingManagerTest, UpdateRulesNestedAnyWayGiveWhatTheyGiveReadOneByOne) {
    const QStringList all{"icon-a-b-png", "ui-icon-a_1-png", "res-x-png", "axxy", "version"};
    // A fixed seed repeats the same shapes on each run of the same build, so a failing one can be
    // studied again.
    std::mt19937 random(19);
    int malformed = 0;
    int applied = 0;
    for (int shape = 0; shape < 600; ++shape) {
        const QString text = rt::format("<update>{}</update>", randomRules(random, 4));
        restart();
        storage()
            .open("orvik/files")
            ->data()
            ->insert(
                "data",
                rt::Dictionary::create(
                    {{all[0], "md5"}, {all[1], "md5"}, {all[2], "md5"}, {all[3], "md5"}, {"version", 3}}));
        cache().setup();
        PlainRules expected{{all.begin(), all.end()}, 3};
        // The model and the cache parse the same text separately, so neither sees changes the
        // other might make to the tree.
        expected.apply(*rt::Xml::parse(text));

        ASSERT_EQ(cache().parseUpdate(rt::Xml::parse(text)), expected.changed) << text.toStdString();
        const QStringList keys = index()->keys();
        // Compared as sets, since the model keeps no order of keys.
        ASSERT_EQ(QSet<QString>(keys.begin(), keys.end()), expected.keys) << text.toStdString();
        // An index emptied by a malformed pattern has no version entry, and the missing value
        // reads as 0, not as the model's -1.
        ASSERT_EQ(index()->value("version").toInt(), expected.keys.contains("version") ? expected.version : 0)
            << text.toStdString();
        // Counts how many shapes ended in each way, so that the test cannot pass on rules that
        // mostly did nothing.
        malformed += expected.version == -1;
        applied += expected.version > 3;
    }
    // The shapes reach both ends.
    EXPECT_GT(malformed, 10);
    EXPECT_GT(applied, 100);
}

TEST_F(LoaderSavingManagerTest, OnlyEntriesWithoutADigestTakeTheTables) {
    index()->insert("a", true);
    index()->insert("b", "orvik");
    index()->insert("c", "own");
    // The value true and the text "orvik" both count as having no digest and are replaced. "c"
    // keeps its own, and "d", which the index lacks, is not added.
    cache().updateVersionToMD5(*rt::Dictionary::create({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}));
    EXPECT_THAT(index()->entries().values(), ElementsAre("1", "2", "own"));
}

} // namespace
} // namespace framework
