/*
 * Checks the text helpers against published vectors and against a table of expected answers. MD5
 * and the first StringUtils tests call C++ directly, while the table goes through the class
 * definition, as a caller that knows only names would. That second path needs a rig whose domain
 * has the framework's code unit defined.
 */
#include "framework/utils/StringUtils.h"

#include "framework/CodeUnit.h"
#include "framework/utils/MD5.h"
#include "runtime/core/Dictionary.h"
#include "tests/support/Testing.h"

namespace {

using framework::MD5;
using framework::StringUtils;

TEST(MD5, AgreesWithRfc1321AndDropsHighBytes) {
    const std::pair<QString, QString> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {QString("1234567890").repeated(8), "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(MD5::hash(text), digest) << text;
    // Only the low byte of a character counts: Ł is U+0141, whose low byte 0x41 is the letter A.
    EXPECT_EQ(MD5::hash("Ł"), MD5::hash("A"));
}

TEST(StringUtils, Base64AgreesWithRfc4648) {
    const QStringList encoded = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (int length = 0; length < encoded.size(); ++length)
        EXPECT_EQ(StringUtils::base64Encode(QString("foobar").left(length)), encoded[length]);
    // The same byte rule applies here: ÿŁ becomes the bytes FF 41, which encode to /0E=.
    EXPECT_EQ(StringUtils::base64Encode("ÿŁ"), "/0E=");
}

// An empty pad can never bring the text up to the wanted width, so the helpers have to return
// instead of padding on.
TEST(StringUtils, AnEmptyPadOrDelimiterEndsAtOnce) {
    EXPECT_EQ(StringUtils::ljust("ab", 5, ""), "ab");
    EXPECT_EQ(StringUtils::rjust("ab", 5, ""), "ab");
    EXPECT_EQ(StringUtils::center("ab", 5, ""), "ab");
    EXPECT_EQ(StringUtils::padLeft("ab", "", 5), "ab");
    EXPECT_EQ(StringUtils::block("a.b", 2, ""), QStringList());
    EXPECT_EQ(StringUtils::block("a.b", 0), QStringList());
}

TEST(StringUtils, BlockCutsAfterDelimiters) {
    // The first piece ends after the last full stop within 10 characters, at length 9. The space
    // after it stays at the head of the next piece.
    EXPECT_EQ(StringUtils::block("One. Two. Six.", 10), QStringList({"One. Two.", " Six."}));
    EXPECT_EQ(StringUtils::block("no stop in here.", 10), QStringList({"no stop...", "", " here."}));
    EXPECT_EQ(StringUtils::block("no stop", 3), QStringList());
}

TEST(StringUtils, AnswersByNameWithItsDefaultsAndQuirks) {
    // One row is one call. Padding rows show the rounding: centring ab in 5 leaves 3 stars, 1 on
    // the left and 2 on the right, while padRight adds the whole pad until the width is reached,
    // so 7 grows to 701 and then 70101, past the 4 asked for.
    const struct {
        const char* member;
        // Rows may leave out trailing arguments to test the defaults, as in repeat with the text
        // alone. At least one argument is needed, since the failure message reads the first.
        rt::Arguments arguments;
        // Some answers can be worked out: flaw and lawn are 2 edits apart over a length of 4, so
        // their similarity is 1 - 2/4 = 0.5, and añ中 measures 1 + 2 + 3 = 6. In supplant, inserted
        // text is not searched again, so an argument of {1} stays as it is, and a placeholder
        // without a value is kept.
        rt::Value expected;
    } cases[] = {
        {"afterFirst", {"a::b::c", "::"}, "b::c"},
        {"afterLast", {"a::b::c", "::"}, "c"},
        {"beforeLast", {"abc", "x"}, ""},
        {"between", {")a(b)c)", "(", ")"}, "b"},
        {"beginsWith", {"", ""}, true},
        {"beginsWith", {nullptr, ""}, false},
        {"contains", {nullptr, ""}, false},
        {"endsWith", {"a_png", ".png"}, true},
        {"endsWith", {"a.png\n", ".png"}, false},
        {"endsWith", {"a(", "("}, false},
        {"countOf", {"aaaA", "aa"}, 1},
        {"countOf", {"aaaA", "aa", false}, 2},
        {"countOf", {"a.b[c", ".|["}, 2},
        {"remove", {R"(a\b+a\b)", R"(^a\)"}, R"(b+a\b)"},
        {"trim", {"\f a b\v\r\n"}, "a b\v"},
        {"trim", {nullptr}, ""},
        {"trimAll", {"\n a\tb c\uE7DB"}, "abc"},
        {"removeExtraWhitespace", {" a \t\n b "}, "a b"},
        {"hasText", {" \t"}, false},
        {"repeat", {"ab"}, "ab"},
        {"ljust", {"ab", 4}, "ab  "},
        {"rjust", {"ab", 4, "*-"}, "**ab"},
        {"center", {"ab", 5, "*"}, "*ab**"},
        {"padRight", {"7", "01", 4}, "70101"},
        {"truncate", {"hello world", 8}, "hello..."},
        {"truncate", {"hello world", 10}, "hello..."},
        {"truncate", {"hello world", 0}, "hello..."},
        {"truncate", {"abc", 2}, "abc"},
        {"substr", {"中文字", 3}, "中文"},
        {"substr", {"abc", 0}, "a"},
        {"capitalize", {"  big red fox", true}, "Big Red Fox"},
        {"capitalize", {"  big red fox", 1}, "Big red fox"},
        {"capitalize", {"ñu"}, "ñu"},
        {"properCase", {"HELLO. i AM, i"}, "Hello. I am, i"},
        {"properCase", {" \t hello"}, "Hello"},
        {"properCase", {"-ABC i"}, "-abc I"},
        {"swapCase", {"¡Hello"}, "¡hello"},
        {"reverse", {"abc"}, "cba"},
        {"reverseWords", {"big red  fox"}, "foxredbig"},
        {"wordCount", {"it's a_b año"}, 5},
        {"stripTags", {"<B\n>a</b> <> b"}, "a <> b"},
        {"quote", {"a\\\"\r\n"}, R"("a\\\"\r\n")"},
        {"supplant", {"{0} and {1}{0}{2}", "{1}", 2}, "{1} and 2{1}{2}"},
        {"supplant", {"{who} {0}", rt::Dictionary::create({{"who", "Ana"}})}, "Ana {0}"},
        {"editDistance", {"flaw", "lawn"}, 2},
        {"editDistance", {"kitten", "sitting"}, 3},
        {"similarity", {"", nullptr}, 1},
        {"similarity", {"flaw", "lawn"}, 0.5},
        {"isNumeric", {"-.5e+3"}, true},
        {"isNumeric", {"5."}, false},
        {"checkStringLength", {"añ中"}, 6},
        {"relativePath", {"a/b/c", "A/d/"}, "../../d"},
        {"relativePath", {"a/b/", "a/b/c"}, "./c"},
        {"relativePath", {"a.b", "a.b", "."}, "."},
        {"relativePath", {"a", "b/c"}, "b/c"},
        {"substrLastFolder", {"a/b/c.png"}, "b"},
        {"substrMovieName", {"ui/x/swf/core.swf?a/b"}, "core"},
        {"substrBswfName", {"c.bswf"}, "c"},
    };
    test::Rig rig;
    // The unit has to be defined before the lookup by name below can find the class.
    rig.domain().defineUnit(framework::codeUnit);
    const auto utils = rig.domain().getDefinition("com.fennick.utils.StringUtils");
    for (const auto& [member, arguments, expected] : cases)
        EXPECT_EQ(utils->call(member, arguments), expected) << member << ' ' << arguments[0].toString();
}

} // namespace
