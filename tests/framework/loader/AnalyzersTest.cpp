/*
 * Feeds texts to the analyzers that fill the word filter, the language table and the list of
 * module sizes, and checks both the parsed values and what a repeated call keeps. The filter
 * starts afresh each time, the language table grows, and a new size list replaces the last one
 * only if it can be read.
 */
#include "framework/CodeUnit.h"
#include "framework/loader/FilterWordAnalyzer.h"
#include "framework/loader/LanguageAnalyzer.h"
#include "framework/loader/UiConfigAnalyzer.h"
#include "tests/support/Testing.h"

namespace {

using namespace framework;
using Entries = rt::Dictionary::Entries;

TEST(Analyzers, TheWordFilterIsLowerCasedAndCallsBackInOrder) {
    test::Rig rig;
    QStringList calls;
    const auto analyzer = rig.make<FilterWordAnalyzer>(DataAnalyzer::Completion{
        rig.observer(), [&](DataAnalyzer& done) { calls << done.get("unableChar").toString(); }});
    analyzer->analyzeCompleteCall = {rig.observer(), [&] { calls << "second"; }};

    // Lines split at the line feed alone, so the first keeps its carriage return. The second holds
    // the names and the third the words, where an empty piece between two bars stays; the fourth
    // is not used.
    analyzer->analyze("ABÑ\r\nFoo|Bar\nx||y\nignored");
    EXPECT_EQ(analyzer->nickNames, QStringList({"foo", "bar"}));
    EXPECT_EQ(analyzer->words, QStringList({"x", "", "y"}));

    // Input that is no text empties the lists, and both callbacks still run.
    analyzer->analyze(42);
    EXPECT_EQ(analyzer->nickNames + analyzer->words, QStringList());
    EXPECT_EQ(calls, QStringList({"abñ\r", "second", "", "second"}));
}

TEST(Analyzers, LanguageLinesAreAddedToTheTable) {
    test::Rig rig;
    const auto analyzer = rig.make<LanguageAnalyzer>();
    analyzer->analyze("old:kept\na:replaced");
    // The first colon splits key from value, and `##` cuts off the rest together with the space
    // before it. A line is skipped when `#` is its very first character, but not after a space. Of
    // the written-out breaks each `\n` is turned into a real one, but only the first `\r`.
    analyzer->analyze("a:b:c\r\ngreet: hello ## to all\n#k:v\n #k:v\nno colon\nnone:##\n"
                      R"(breaks:1\n2\n3\r4\r5)");
    EXPECT_EQ(analyzer->languages->entries(), Entries({{"old", "kept"},
                                                       {"a", "b:c"},
                                                       {"greet", " hello"},
                                                       {" #k", "v"},
                                                       {"none", ""},
                                                       {"breaks", "1\n2\n3\r4\\r5"}}));
}

TEST(Analyzers, ModuleSizesBelongToTheGameAndSurviveAMalformedList) {
    test::Rig rig;
    rig.domain().defineUnit(codeUnit);
    const auto type = rig.domain().getDefinition("com.fennick.loader.UiConfigAnalyzer");
    const auto analyzer = type->instantiate();
    EXPECT_TRUE(type->get("data").isNull());

    // The next list replaces this one, so "gone" must not turn up below.
    analyzer->call("analyze", {"<r><Item name='gone' size='1'/></r>"});
    analyzer->call("analyze", {"<r><Item name='a.png' size='1200.9'/><g><Item name='b.png'/></g></r>"});
    // The unclosed Item makes the parse throw, and the sizes read before must stay: 1200.9 cut to
    // 1200, and 0 for the nested item without a size.
    EXPECT_THROW(analyzer->call("analyze", {"<r><Item name='c.png'></r>"}), rt::Error);

    EXPECT_EQ(UiConfigAnalyzer::data(rig.domain())->entries(), Entries({{"a.png", 1200}, {"b.png", 0}}));
    // Another domain has no sizes, as the table belongs to the domain that analyzed it.
    EXPECT_FALSE(UiConfigAnalyzer::data(*rig.runtime().createDomain()));
}

} // namespace
