/*
 * Checks the text, colour and date helpers against tables of inputs and expected results. The
 * helpers are called without an engine fixture, so a test that changes process-wide state, the C
 * locale or the wall clock's sources, has to put it back itself. The tables favour edges:
 * out-of-range channels, letters outside ASCII, impossible dates and countdowns that have run out.
 */
#include "engine/time/WallClock.h"
#include "framework/extensions/ColorExtend.h"
#include "framework/extensions/DateTimeConverter.h"
#include "framework/extensions/StringExtend.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

using namespace Base;
using engine::Color;
using engine::DateTime;

TEST(ColorExtendTest, AlphaAndHexText) {
    // -1 gives full opacity in both the int and the float form; it is not limited to 0.
    EXPECT_EQ(ColorExtend::SetAlpha(Color(0.2f, 0.4f, 0.6f, 0.3f), -1).a, 1.0f);
    EXPECT_EQ(ColorExtend::SetAlpha(Color(0.2f, 0.4f, 0.6f, 0.3f), -1.0f).a, 1.0f);
    // A whole-number alpha counts in 255ths, so 51 gives 51 / 255 = 0.2, while a float is used as
    // it is.
    EXPECT_EQ(ColorExtend::SetAlpha(Color(0.2f, 0.4f, 0.6f, 0.3f), 51), Color(0.2f, 0.4f, 0.6f, 0.2f));
    EXPECT_EQ(ColorExtend::SetAlpha(Color(0.2f, 0.4f, 0.6f, 0.3f), 0.5f), Color(0.2f, 0.4f, 0.6f, 0.5f));

    struct Case {
        Color c;
        int alpha;
        const char* hex;
    };
    const float nan = std::nanf("");
    // The alpha argument replaces the colour's own, and 300 is held at 255. Channels are rounded:
    // 0.5 × 255 = 127.5 gives 80 in hex and 0.25 × 255 = 63.75 gives 40.
    const std::vector<Case> cases = {
        {Color::red(), 255, "FF0000FF"},
        {Color(0.5f, 0.25f, 1.0f, 1.0f), 128, "8040FF80"},
        {Color(-1.0f, 2.0f, 0.0f, 1.0f), 0, "00FF0000"}, // channels limited to [0, 1]
        {Color(nan, 1.0f, nan, 1.0f), 255, "00FF00FF"},  // NaN counts as 0
        {Color(1, 1, 1, 1), 300, "FFFFFFFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExtend::ConverterColor(c.c, c.alpha), c.hex) << c.hex;

    EXPECT_EQ(ColorExtend::ConvertStringColor("5", Color::red()), "<color=#FF0000FF>5</color>");
    EXPECT_EQ(ColorExtend::ConvertStringColor("x", Color(0, 0, 1, 0)), "<color=#0000FFFF>x</color>");
}

TEST(StringExtendTest, RegexToIdTable) {
    struct Case {
        const char* name;
        const char* id;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"Moto-Cross Track", "moto_cross_track"},
        {"City Race", "city_race"},
        {"CityRace", "cityrace"},
        {"ISTANBUL", "istanbul"},
        {"\xC4\xB1zmir Drift", "izmir_drift"}, // dotless ı becomes i
        {"Stage 01", "stage_01"},
        {"Caf\xC3\x89", "caf\xC3\x89"}, // non-ASCII letters are kept as they are
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtend::RegexToId(c.name), c.id) << c.name;
}

TEST(StringExtendTest, RegexToIdIgnoresProcessLocale) {
    // A Turkish locale (when installed) turns I into dotless ı with locale-aware lowering.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "tr_TR.UTF-8")) std::setlocale(LC_ALL, "C.UTF-8");
    EXPECT_EQ(StringExtend::RegexToId("IRON Island"), "iron_island");
    // The name was copied into a string because later setlocale calls may overwrite the buffer it
    // came from.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(DateTimeConverterTest, ParsesInvariantDatesAndFallsBack) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    const DateTime fallback = DateTime::FromParts(1999, 1, 1);
    // Slashes with the year last are read month first, so 03/05/2024 is 5 March. 29 February
    // passes in 2020 but not in 2023, and hour 24 is refused.
    const std::vector<Case> cases = {
        {"2024-03-05 14:07:09", DateTime::FromParts(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14:07", DateTime::FromParts(2024, 3, 5, 14, 7, 0)},
        {"2024/03/05", DateTime::FromParts(2024, 3, 5)},
        {"03/05/2024 01:02:03.5", DateTime::FromParts(2024, 3, 5, 1, 2, 3, 500)},
        {"  2020-02-29  ", DateTime::FromParts(2020, 2, 29)},
        {"not a date", fallback},
        {"", fallback},
        {"2023-02-29", fallback},
        {"2024-13-01", fallback},
        {"2024-01-01 24:00", fallback},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTimeConverter::ToDateTime(c.text), c.expected) << c.text;
}

TEST(DateTimeConverterTest, CountDownTable) {
    const DateTime now = DateTime::FromParts(2024, 6, 1, 12, 0, 0);
    engine::WallClock::SetUtcSource([&] { return now.Ticks(); });
    engine::WallClock::SetLocalOffset([](std::int64_t) { return 0; });
    struct Case {
        double secondsAhead;
        const char* text;
    };
    // Whole days are dropped and fractions cut off, so 25 h and 0.5 s gives 01:00:00. Half a
    // second still shows 00:00, while zero or a past time gives empty text.
    const std::vector<Case> cases = {
        {90, "01:30"},
        {3 * 3600 + 5 * 60, "03:05:00"},
        {25 * 3600 + 0.5, "01:00:00"},
        {59 * 60 + 59, "59:59"},
        {0.5, "00:00"},
        {0, ""},
        {-30, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeConverter::ToCountDown(now.AddSeconds(c.secondsAhead)), c.text) << c.secondsAhead;
    }
    // The time source refers to the local now, so it must be cleared before the test returns.
    engine::WallClock::SetUtcSource({});
    engine::WallClock::SetLocalOffset({});
}
