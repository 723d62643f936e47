/*
 * Pins down how texts and numbers convert, round and format, mostly at the edges where C++'s own
 * conversions would differ.
 */
#include "runtime/core/Conversions.h"
#include "tests/support/Testing.h"

#include <cmath>

namespace rt {

TEST(Conversions, TextsBecomeIntegersByCuttingAndWrapping) {
    // Values wrap at 32 bits: 4294967297 is 2^32 + 1 and becomes 1. What is not a finite number,
    // such as "12px" or 1e999, becomes 0.
    const std::pair<const char*, int> cases[] = {
        {" 12.9 ", 12}, {"-12.9", -12}, {"1e3", 1000}, {"0xFF", 255}, {"0xFFFFFFFF", -1}, {"4294967297", 1},
        {"", 0},        {"12px", 0},    {"1,5", 0},    {"1e999", 0},  {".5e1", 5},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(toInt(toNumber(QString(text))), expected) << text;
    EXPECT_TRUE(std::isnan(toNumber(u"12px")));
}

TEST(Conversions, HalvesGoUp) {
    // Up means towards positive infinity: -2.5 gives -2, not -3.
    EXPECT_EQ(roundToInt(10.5), 11);
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(toFixed(0.25, 1), "0.3");
}

TEST(Conversions, FormatDoesNotSearchWhatItFilledIn) {
    EXPECT_EQ(format("{} · {} {} {} {}", "{}", 1234567.0, 0.1, true, Value()), "{} · 1234567 0.1 true ");
}

} // namespace rt
