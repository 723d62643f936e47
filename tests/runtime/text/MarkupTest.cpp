#include "runtime/text/Markup.h"

#include "runtime/text/Restriction.h"
#include "tests/support/Testing.h"

namespace {

using namespace rt;

RichText parse(const QString& markup) {
    return parseMarkup(markup, TextStyle::initial());
}

TEST(Markup, GivesTheTextHoweverItIsWritten) {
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
    EXPECT_THAT(parse(QString("&lt;😀").chopped(1)).text(), test::HasText("<"));
}

TEST(Markup, ElementsNestAndEnd) {
    const RichText text = parse("<p align=center><font COLOR='#f0c060' size=\"19\" face='_serif'>a<b>"
                                "<font size='+2' color='red' letterspacing='x'>b</font></font>c");
    const TextStyle paragraph = TextStyle::initial().with({.align = TextAlign::Center});
    const TextStyle outer = paragraph.with({.font = "_serif", .size = 19, .color = 0xF0C060});
    EXPECT_EQ(text.styleAt(0), outer);
    EXPECT_EQ(text.styleAt(1), outer.with({.size = 21, .bold = true}));
    EXPECT_EQ(text.styleAt(2), paragraph);
}

TEST(Restriction, KeepsWhatThePatternAllows) {
    const std::pair<QString, QString> cases[] = {
        {"", R"(aqZ 5-^\ñ😀)"},      {"^ ", R"(aqZ5-^\ñ😀)"}, {"0-9", "5"}, {"0-9-", "5-"},
        {R"(a\-z\^\\)", R"(a-^\)"}, {"a-zA-Z^q", "aZ"},     {"😀", "😀"},
    };
    for (const auto& [pattern, kept] : cases)
        EXPECT_EQ(Restriction(pattern).filter(R"(aqZ 5-^\ñ😀)"), kept) << pattern;
}

} // namespace
