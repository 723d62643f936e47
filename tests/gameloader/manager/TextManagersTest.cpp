/*
 * Loads small word lists and translation texts into the managers of a rig's domain and checks what
 * they make of a text. An analyzer parses the raw file and the manager takes its results in setup,
 * so a lookup made earlier meets an empty table. The managers share one domain, where the agent's
 * words and the translated channel names also take part in the masking.
 */
#include "gameloader/CodeUnit.h"
#include "gameloader/manager/AgentFilterManager.h"
#include "gameloader/manager/FilterWordManager.h"
#include "gameloader/manager/LanguageMgr.h"
#include "runtime/core/Class.h"
#include "tests/support/Testing.h"

namespace gameloader {
namespace {

class TextManagersTest : public ::testing::Test {
protected:
    template <class Analyzer, class Manager>
    void setUp(Manager& manager, const QString& file) {
        const auto analyzer = rig.make<Analyzer>();
        analyzer->analyze(file);
        manager.setup(*analyzer);
    }
    void setWords(const QString& file) { setUp<framework::FilterWordAnalyzer>(filter, file); }
    void setTexts(const QString& file) { setUp<framework::LanguageAnalyzer>(language, file); }

    /// With "_" for each character of a filler.
    QString masked(const QString& text) {
        // The characters of a mask vary from draw to draw, so they are evened out before a
        // comparison.
        return filter.filterWrod(text).replace(QRegularExpression("[~!@#$%^&*]"), "_");
    }

    test::Rig rig;
    FilterWordManager& filter = rig.domain().singleton<FilterWordManager>();
    LanguageMgr& language = rig.domain().singleton<LanguageMgr>();
};

TEST_F(TextManagersTest, FillsPlaceholdersOnce) {
    EXPECT_EQ(language.GetTranslation("pair"), "");
    setTexts("pair:{0} and {2}\r\ntwice:{0}{0}{99999999999}");

    EXPECT_EQ(language.GetTranslation("pair"), "{0} and {2}");
    // An argument goes in as it stands, with no meaning given to "$1" or "\1". {2} has no argument
    // here and becomes {}.
    EXPECT_EQ(language.GetTranslation("pair", {"$1\\1"}), "$1\\1 and {}");
    // Inserted text is not scanned again, or the argument "{0}" would be filled a second time. The
    // last index is past a 32-bit int and counts as a missing argument.
    EXPECT_EQ(language.GetTranslation("twice", {"{0}"}), "{0}{0}{}");
    EXPECT_EQ(language.GetTranslation("unknown", {1}), "");

    rig.domain().defineUnit(codeUnit);
    EXPECT_EQ(rig.domain().getDefinition("manager.LanguageMgr")->call("GetTranslation", {"pair", 1, 2, 3.5}),
              "1 and 3.5");
}

TEST_F(TextManagersTest, MasksWordsAndChannelTags) {
    EXPECT_EQ(masked(" bad "), " bad ");
    // The lines hold forbidden signs, words for names and general words, in that order. The empty
    // entries between bars must match nothing, and the dot is a plain character.
    setWords("\nadmin|\nbad||a.b");
    setTexts("chat.datas.getChatChannelName.TEAM:Team");
    rig.domain().singleton<AgentFilterManager>().setup("SPAM|\nsecond");

    // A text with a hit loses its outer spaces, while one without a hit keeps them. "İ" grows in
    // lower case, so a place found in a lowered copy would be off in the original.
    const std::pair<QString, QString> cases[] = {
        {"  fine second  ", "  fine second  "},
        {" This is BAD, Bad. ", "This is ___, ___."},
        {"a.b axb", "___ axb"},
        {"Spam the ADMIN", "____ the _____"},
        {"İİ bad x", "İİ ___ x"},
        {"[Team] bad", "[____] ___"},
        {"Team and [Team]", "Team and [Team]"},
        {"[team] [Team", "[team] [Team"},
        {"b a d", "b a d"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(masked(text), expected);

    // Spaces now go before the search: "so b a d" becomes "sobad", and then "so___".
    filter.filterTrim = true;
    EXPECT_EQ(masked("so b a d"), "so___");
}

TEST_F(TextManagersTest, KeepsItsPlaceAfterAWordLongerThanTheFiller) {
    const QString longWord(50, 'x');
    setWords("\n\n" + longWord + "|bad");

    for (int draw = 0; draw < 50; ++draw) {
        // The mask of 50 characters may come out up to 11 shorter, so the place of "bad" has to
        // move with it.
        EXPECT_THAT(masked(longWord + " so bad indeed").toStdString(),
                    ::testing::MatchesRegex("_{39,50} so ___ indeed"));
    }
}

// The word is made of the filler's characters, so that a mask can bring it back and be masked again. A long
// line of such words takes no longer than its length: once it took minutes.
TEST_F(TextManagersTest, MasksALongLineOfFillerWordsInOnePass) {
    setWords("\n\n@#");
    constexpr int WORDS = 100'000;
    EXPECT_EQ(masked(QString("x@#").repeated(WORDS)), QString("x__").repeated(WORDS));
}

TEST_F(TextManagersTest, TellsForbiddenWordsAndCharacters) {
    setWords("@Q\nadmin\nbad");
    rig.domain().singleton<AgentFilterManager>().setup("spam|");

    EXPECT_TRUE(filter.isGotForbiddenWords("so BAD"));
    EXPECT_TRUE(filter.isGotForbiddenWords("spam"));
    EXPECT_FALSE(filter.isGotForbiddenWords("admin"));
    // The scope "name" looks in the second line's words, and no scope in the third's and the
    // agent's.
    EXPECT_TRUE(filter.isGotForbiddenWords("Admin", "name"));
    EXPECT_FALSE(filter.isGotForbiddenWords("bad", "name"));
    EXPECT_FALSE(filter.isGotForbiddenWords("bad admin", "other"));
    // The listed Q is found as q but not as Q, so a text has to be in lower case for it.
    EXPECT_TRUE(filter.containUnableChar("aq"));
    EXPECT_FALSE(filter.containUnableChar("aQ"));
}

} // namespace
} // namespace gameloader
