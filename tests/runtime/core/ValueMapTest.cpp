#include "runtime/core/ValueMap.h"
#include "runtime/core/Conversions.h"
#include "runtime/core/Dictionary.h"
#include "tests/support/Testing.h"

#include <QRandomGenerator>

#include <map>

namespace rt {
namespace {

/// What a QMap of the same entries would hold, in QString's order.
using Model = std::map<QString, Value>;

void expectSame(const ValueMap& map, const Model& model) {
    ASSERT_EQ(map.size(), std::ssize(model));
    auto expected = model.begin();
    for (const auto& [key, value] : map.asKeyValueRange()) {
        ASSERT_EQ(key, expected->first);
        ASSERT_EQ(value, expected->second) << key;
        ASSERT_EQ(value.toString().isNull(), expected->second.toString().isNull()) << key;
        ++expected;
    }
    const bool objects =
        std::ranges::any_of(model, [](const auto& entry) { return entry.second.isObject(); });
    EXPECT_EQ(map.holdsObjects(), objects);
}

/// Keys of Latin-1, of wider characters and of characters on both sides of the surrogates, whose order by
/// code point differs from QString's, and keys too long to pack.
QString keyOf(quint32 n) {
    static const QString tails[] = {"",
                                    "é",
                                    "ÿ",
                                    "Ā",
                                    QString::fromUtf8("\xF0\x9F\x98\x80"),
                                    QString::fromUtf8("\xEF\xBF\xBD"),
                                    QString(600, 'k'),
                                    QString(20'000, QChar(0x101))};
    return QString::number(n % 5000) + tails[n % std::size(tails)];
}

Value valueOf(quint32 n, const Ref<Dictionary>& object) {
    switch (n % 7) {
    case 0:
        return QString::number(n, 16).repeated(3);
    case 1:
        return QString(5000, QChar('a' + n % 26)); // kept as its own text
    case 2:
        return QString();
    case 3:
        return "";
    case 4:
        return QString("ñ€") + QString::number(n);
    case 5:
        return n * 0.5;
    default:
        return object;
    }
}

// A game's table sees inserts in every order, replacements and removals of files, and a wipe.
TEST(ValueMap, HoldsWhatAnOrderedMapWouldThroughEveryKindOfChange) {
    const auto object = Dictionary::create();
    QRandomGenerator random(1234);
    ValueMap map;
    Model model;
    for (int round = 0; round < 6; ++round) {
        for (int step = 0; step < 6000; ++step) {
            const quint32 n = random.generate();
            const QString key = keyOf(round == 0 ? static_cast<quint32>(step) : n);
            if (round >= 3 && n % 3 == 0) {
                EXPECT_EQ(map.remove(key), model.erase(key) == 1);
                continue;
            }
            const Value value = valueOf(n / 7, object);
            map.insert(key, value);
            model[key] = value;
        }
        ASSERT_NO_FATAL_FAILURE(expectSame(map, model));
        for (const auto& [key, value] : model) {
            ASSERT_TRUE(map.contains(key));
            ASSERT_EQ(map.value(key), value);
        }
        EXPECT_FALSE(map.contains(u"absent"));
        EXPECT_TRUE(map.value(u"absent").isNull());
    }
    for (auto entry = model.begin(); entry != model.end();) {
        ASSERT_TRUE(map.remove(entry->first));
        entry = model.erase(entry);
        if (model.size() % 997 == 0) {
            ASSERT_NO_FATAL_FAILURE(expectSame(map, model));
        }
    }
    EXPECT_TRUE(map.isEmpty());
    EXPECT_EQ(map.begin(), map.end());
}

// A copy is what another thread serialises while the game goes on changing its table.
TEST(ValueMap, ACopyKeepsWhatItWasWhateverTheOriginalDoesAndTheOtherWayRound) {
    ValueMap original;
    Model model;
    for (int i = 0; i < 10'000; ++i) {
        original.insert(keyOf(static_cast<quint32>(i)), i);
        model[keyOf(static_cast<quint32>(i))] = i;
    }
    ValueMap copy = original;
    for (int i = 0; i < 10'000; i += 3) {
        original.remove(keyOf(static_cast<quint32>(i)));
        original.insert(keyOf(static_cast<quint32>(i + 1)), "changed");
    }
    original.insert(u"zz", 1);
    ASSERT_NO_FATAL_FAILURE(expectSame(copy, model));
    copy.insert(u"a", 1);
    EXPECT_FALSE(original.contains(u"a"));
    EXPECT_NE(copy, original);
    original.clear();
    EXPECT_EQ(copy.size(), std::ssize(model) + 1);
}

QString orderedKey(int n) {
    return "k" + QString::number(n).rightJustified(6, u'0');
}

// A game that empties its table but for a few entries here and there leaves no chunk holding one entry in
// room for dozens.
TEST(ValueMap, EntriesThatGoLeaveChunksInProportionToThoseThatStay) {
    constexpr int RUN = 64;
    constexpr int RUNS = 500;
    ValueMap map;
    Model model;
    for (int n = 0; n < RUN * RUNS; ++n)
        map.insert(orderedKey(n), n);
    for (int n = 0; n < RUN * RUNS; ++n) {
        if (n % RUN == 0)
            model[orderedKey(n)] = n;
        else
            ASSERT_TRUE(map.remove(orderedKey(n)));
    }
    ASSERT_NO_FATAL_FAILURE(expectSame(map, model));
    EXPECT_LE(map.chunkCount(), RUNS / 16 + 1);
}

// Entries of thousands of characters fill a chunk with few of them: two such chunks that joined would split
// at the next change, and copy both again at each.
TEST(ValueMap, ChunksOfLargeEntriesDoNotJoinToSplitAgain) {
    const QString wide(4000, QChar(0x101));
    ValueMap map;
    Model model;
    std::size_t chunks = 0;
    for (int n = 0; n < 300; ++n) {
        map.insert(wide + orderedKey(n), wide);
        model[wide + orderedKey(n)] = wide;
        ASSERT_GE(map.chunkCount(), chunks) << n;
        chunks = map.chunkCount();
    }
    ASSERT_NO_FATAL_FAILURE(expectSame(map, model));
}

// However long a key is, remaking its chunk, as the changes of its neighbours do, does not copy its
// characters.
TEST(ValueMap, ALongKeyIsKeptOnceHoweverItsNeighboursChange) {
    const QString longKey = QString(100'000, 'm') + QString::fromUtf8("é");
    ValueMap map{{longKey, 1}};
    const QString before = map.constFind(longKey).key();
    for (int n = 0; n < 1000; ++n) {
        map.insert(orderedKey(n % 70), n);
        if (n % 3 == 0)
            map.remove(orderedKey((n + 35) % 70));
    }
    map.insert(longKey, "again");
    ValueMap copy = map;
    copy.insert(u"z", 1);
    const QString after = copy.constFind(longKey).key();
    EXPECT_EQ(after, longKey);
    EXPECT_EQ(after.constData(), before.constData());
    EXPECT_EQ(copy.value(longKey), "again");
    EXPECT_EQ(map.keys().first(), orderedKey(0));
    EXPECT_EQ(map.keys().last(), longKey);
}

TEST(ValueMap, ListsAndLooksUpAsAMapOfTexts) {
    const ValueMap map{{"b", 2}, {"a", "one"}, {"b", 3}, {"c", QString()}};
    EXPECT_EQ(map.keys(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(map.values(), QList<Value>({"one", 3, QString()}));
    EXPECT_EQ(map.constFind(u"b").value(), 3);
    EXPECT_EQ(map.constFind(u"b").key(), "b");
    EXPECT_EQ(map.constFind(u"x"), map.end());
    EXPECT_EQ(map, (ValueMap{{"a", "one"}, {"b", 3}, {"c", QString()}}));
    EXPECT_NE(map, (ValueMap{{"a", "one"}, {"b", 3}}));
}

} // namespace
} // namespace rt
