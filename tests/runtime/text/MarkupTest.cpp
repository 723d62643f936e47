/*
 * Checks that markup becomes the right text and per-character styles, and that a restriction
 * pattern lets the right characters through. Parsing starts from the initial style through one
 * helper, and expected styles are built by overriding that same style, so a case names just what
 * its tags change. Malformed markup is expected to yield text rather than an error.
 */
#include "runtime/text/Markup.h"

#include "runtime/text/Restriction.h"
#include "tests/support/Testing.h"

namespace {

using namespace rt;

RichText parse(const QString& markup) {
    return parseMarkup(markup, TextStyle::initial());
}

TEST(Markup, GivesTheTextHoweverItIsWritten) {
    // A br element gives \r while a written newline stays \n. Entities are decoded once, so an
    // escaped ampersand followed by lt; does not turn into a less-than sign.
    const std::pair<QString, QString> cases[] = {
        {"a  <B>b</b><blink>c</blink>", "a  bc"},
        {"a<br>b<BR/>c\nd", "a\rb\rc\nd"},
        {"<p>a</p><p>b</p>", "a\rb"},
        {"a<p>b</p>c", "a\rb\rc"},
        {"&amp;lt; &lt;&#65;&#x42; &nope; &#0; &", "&lt; <AB &nope; &#0; &"},
        {"</i>a < b", "a < b"},
        {escapeMarkup("<b>&amp;</b>"), "<b>&amp;</b>"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(parse(markup).text(), text) << markup;
    // The emoji takes two UTF-16 units, so chopping one leaves half a surrogate pair at the end of
    // the markup.
    EXPECT_THAT(parse(QString("&lt;😀").chopped(1)).text(), test::HasText("<"));
}

TEST(Markup, ElementsNestAndEnd) {
    const RichText text = parse("<p align=center><font COLOR='#f0c060' size=\"19\" face='_serif'>a<b>"
                                "<font size='+2' color='red' letterspacing='x'>b</font></font>c");
    const TextStyle paragraph = TextStyle::initial().with({.align = TextAlign::Center});
    const TextStyle outer = paragraph.with({.font = "_serif", .size = 19, .color = 0xF0C060});
    EXPECT_EQ(text.styleAt(0), outer);
    // Size +2 counts from the enclosing 19 and gives 21; the unusable colour and spacing leave the
    // outer values.
    EXPECT_EQ(text.styleAt(1), outer.with({.size = 21, .bold = true}));
    // The second font end tag also ends the unclosed b element inside it, so c is not bold.
    EXPECT_EQ(text.styleAt(2), paragraph);
}

TEST(Markup, HostileNestingAndLongTagsAreReadInOnePass) {
    // 7 MB and 2 MB. Read with a search per end tag, or from each letter of a tag, they take hours; the deep
    // one is held to a depth limit.
    constexpr int count = 1'000'000;
    // The i end tags match no open element, so y stays bold.
    const QString unmatched = QString("<b>").repeated(count) + "x" + QString("</i>").repeated(count) + "y";
    const QString deep = QString("<i>").repeated(count / 4) + "x" + QString("</i>").repeated(count / 4) + "y";
    const QString longTag = "<font " + QString("a").repeated(2 * count) + " color='#ff0000'>x</font>y";
    const TextStyle bold = TextStyle::initial().with({.bold = true});
    const TextStyle italic = TextStyle::initial().with({.italic = true});
    const TextStyle red = TextStyle::initial().with({.color = 0xFF0000});
    const struct {
        const QString& markup;
        TextStyle x, y;
    } cases[] = {
        {unmatched, bold, bold},
        {deep, italic, TextStyle::initial()},
        {longTag, red, TextStyle::initial()},
    };
    for (const auto& [markup, x, y] : cases) {
        const RichText text = parse(markup);
        ASSERT_EQ(text.text(), "xy");
        EXPECT_EQ(text.styleAt(0), x);
        EXPECT_EQ(text.styleAt(1), y);
    }
}

TEST(Restriction, KeepsWhatThePatternAllows) {
    // A final hyphen stands for itself, a backslash escapes the next character, and ^ switches to
    // exclusion: a-zA-Z^q keeps a and Z but drops q.
    const std::pair<QString, QString> cases[] = {
        {"", R"(aqZ 5-^\ñ😀)"},      {"^ ", R"(aqZ5-^\ñ😀)"}, {"0-9", "5"}, {"0-9-", "5-"},
        {R"(a\-z\^\\)", R"(a-^\)"}, {"a-zA-Z^q", "aZ"},     {"😀", "😀"},
    };
    for (const auto& [pattern, kept] : cases)
        EXPECT_EQ(Restriction(pattern).filter(R"(aqZ 5-^\ñ😀)"), kept) << pattern;
}

} // namespace
