/*
 * Pins down how TextFormat turns numbers into text and text into numbers, and how it treats ASCII
 * case and UTF-8 characters. Most cases are tables or short lists of input and expected text, so a
 * new rule is covered by adding a row. Number formatting works in two stages that explain many of
 * the expected values: the number is first reduced to a limited count of decimal digits, then
 * rounded to the pattern.
 */
#include "engine/text/TextFormat.h"

#include <gtest/gtest.h>

using engine::TextFormat;

namespace {

// Halves move away from zero on both sides: 2.25 gives 2.3 and -2.25 gives -2.3, where rounding to
// even would give 2.2. A negative value that rounds to zero loses its sign, so -0.4 gives "0".
TEST(TextFormatTest, FloatPatternsRoundHalvesAwayFromZero) {
    struct Case {
        float value;
        const char* format;
        const char* expected;
    };
    // Floats are cut to seven significant digits before the pattern is applied. 2.35f is really
    // about 2.3499999, becomes 2.350000 and so gives 2.4. In the same way 16777217.0f is stored as
    // 16777216 and becomes 16777220.
    const Case cases[] = {
        {2.25f, "#0.0", "2.3"},
        {2.35f, "#0.0", "2.4"},
        {-2.25f, "#0.0", "-2.3"},
        {-0.5f, "#0", "-1"},
        {0.5f, "#0", "1"},
        {1.5f, "#0", "2"},
        {2.5f, "#0", "3"},
        {-0.4f, "#0", "0"},
        {-0.04f, "#0.0", "0.0"},
        {3.14159f, "#0.00", "3.14"},
        {7.0f, "#00", "07"},
        {123.0f, "#00", "123"},
        {5.25f, "#00.0", "05.3"},
        {0.05f, "0.0", "0.1"},
        {12.0f, "0.0", "12.0"},
        {9.96f, "#0.0", "10.0"},
        {99.5f, "#0", "100"},
        {0.999f, "#0.00", "1.00"},
        {7.0f, "000", "007"},
        {41.0f, "#000", "041"},
        {2.5f, "F0", "3"},
        {-3.5f, "F0", "-4"},
        {1.005f, "F2", "1.01"},
        {62.4f, "00", "62"},
        {16777217.0f, "#0", "16777220"},
        {1234567.0f, "N0", "1,234,567"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(TextFormatTest, DoublesIntegersAndLargeValues) {
    EXPECT_EQ(TextFormat::Format(1e20, "#0"), "100000000000000000000");
    EXPECT_EQ(TextFormat::Format(-1234.5, "N0"), "-1,235");
    EXPECT_EQ(TextFormat::Format(2.675, "#0.00"), "2.68"); // 15 digits first: 2.67500000000000
    EXPECT_EQ(TextFormat::Format(1234567.891, "N2"), "1,234,567.89");
    EXPECT_EQ(TextFormat::Format(7, "000"), "007");
    // The minus sign does not count towards the width, so three digits still follow it.
    EXPECT_EQ(TextFormat::Format(-7, "000"), "-007");
    EXPECT_EQ(TextFormat::Format(5, "D2"), "05");
    EXPECT_EQ(TextFormat::Format(-5, "D3"), "-005");
    EXPECT_EQ(TextFormat::Format(123, "D2"), "123");
    EXPECT_EQ(TextFormat::Format(1000000, "N0"), "1,000,000");
    // The value is larger than a 32-bit int can hold, so it needs the 64-bit path.
    EXPECT_EQ(TextFormat::Format(9000000000LL, "#0"), "9000000000");
}

TEST(TextFormatTest, DefaultTextOfFloatsAndDoubles) {
    EXPECT_EQ(TextFormat::ToString(0.1f), "0.1");
    EXPECT_EQ(TextFormat::ToString(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(TextFormat::ToString(100.0f), "100");
    EXPECT_EQ(TextFormat::ToString(-2.5f), "-2.5");
    EXPECT_EQ(TextFormat::ToString(0.0f), "0");
    // Without a pattern a float shows at most seven digits. This number has nine before the point,
    // so it switches to an exponent.
    EXPECT_EQ(TextFormat::ToString(123456789.0f), "1.234568E+08");
    EXPECT_EQ(TextFormat::ToString(0.0001f), "0.0001");
    EXPECT_EQ(TextFormat::ToString(0.00001), "1E-05");
    EXPECT_EQ(TextFormat::ToString(0.1 + 0.2), "0.3");
    // Doubles show up to 15 digits. 1e15 has 16 before the point and gets an exponent, while the
    // 15-digit number below stays plain.
    EXPECT_EQ(TextFormat::ToString(1e15), "1E+15");
    EXPECT_EQ(TextFormat::ToString(123456789012345.0), "123456789012345");
}

TEST(TextFormatTest, CompositePatterns) {
    EXPECT_EQ(TextFormat::Composite("{0:00}", {5}), "05");
    EXPECT_EQ(TextFormat::Composite("{0:D2}:{1:D2}:{2:D3}", {1, 5, 42}), "01:05:042");
    EXPECT_EQ(TextFormat::Composite("LEVEL {0}", {12}), "LEVEL 12");
    EXPECT_EQ(TextFormat::Composite("{0:#0.0} km/h {1}", {2.25f, "fast"}), "2.3 km/h fast");
    // Doubled braces stand for one literal brace, so the text around {0} becomes {7}. Placeholder
    // 3 has no argument and is left as written.
    EXPECT_EQ(TextFormat::Composite("{{{0}}} {3}", {7}), "{7} {3}");
    EXPECT_EQ(TextFormat::Composite("[{0,4}]", {7}), "[   7]");
}

TEST(TextFormatTest, AsciiCaseOnly) {
    EXPECT_EQ(TextFormat::ToLowerAscii("City RACE-1"), "city race-1");
    EXPECT_EQ(TextFormat::ToLowerAscii("\xC3\x80X"), "\xC3\x80x"); // non-ASCII bytes stay
    EXPECT_EQ(TextFormat::ToUpperAscii("lap 2"), "LAP 2");
}

TEST(TextFormatTest, InvariantParsing) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Spaces around the number, one sign and an exponent are accepted. A comma, a named value,
    // hex, trailing text or a number too large for the type is refused.
    const Case floats[] = {
        {"3.5", true, 3.5f}, {" -2 ", true, -2.0f}, {"+4", true, 4.0f}, {"1e3", true, 1000.0f},
        {"1,5", false, 0},   {"inf", false, 0},     {"nan", false, 0},  {"", false, 0},
        {"0x10", false, 0},  {"1e999", false, 0},   {"--1", false, 0},  {"2.5abc", false, 0},
    };
    for (const Case& c : floats) {
        // The start value shows that a failed parse leaves the output untouched.
        float v = -99.0f;
        EXPECT_EQ(TextFormat::TryParseFloat(c.text, v), c.ok) << c.text;
        EXPECT_FLOAT_EQ(v, c.ok ? c.value : -99.0f) << c.text;
    }
    int i = -1;
    EXPECT_TRUE(TextFormat::TryParseInt(" 12 ", i));
    EXPECT_EQ(i, 12);
    EXPECT_FALSE(TextFormat::TryParseInt("12.5", i));
    EXPECT_FALSE(TextFormat::TryParseInt("99999999999", i));
    EXPECT_FALSE(TextFormat::TryParseInt("+-3", i));
    // Still 12 from the one successful parse, after three refused ones.
    EXPECT_EQ(i, 12);
}

} // namespace

TEST(TextFormatTest, CodePointCountCountsCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t count;
    };
    // The count is of bytes that start a character, so "caf" plus a two-byte letter gives 4. The
    // euro literal is split because a hex escape would otherwise take in the digits "10" that
    // follow.
    const Case cases[] = {
        {"", 0},
        {"hello world!", 12},
        {"caf\xC3\xA9", 4}, // two-byte e acute
        {"\xE2\x82\xAC"
         "10",
         3},                     // three-byte euro sign
        {"\xF0\x9F\x9A\x97", 1}, // four-byte car
        {"\x80\x80", 0},         // stray continuation bytes start nothing
        {"\xC3", 1},             // a cut sequence still counts as one
    };
    for (const Case& c : cases) EXPECT_EQ(engine::TextFormat::CodePointCount(c.text), c.count) << c.text;
}
