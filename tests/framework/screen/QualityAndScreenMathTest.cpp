/*
 * Checks two sets of pure functions with no engine fixture: the quality level picked from memory
 * figures, and the scale, common divisor and diagonal derived from screen figures. The choices run
 * as tables whose rows sit on or beside the limits, so a moved limit or a changed comparison fails
 * with its own input printed.
 */
#include "framework/quality/Quality.h"
#include "framework/screen/ScreenMetrics.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Base;

TEST(QualityChoiceTest, MemoryThresholdsPerPlatform) {
    struct Case {
        bool android;
        int system, graphics;
        Quality expected;
    };
    // Both figures must reach a level's minimum: 8192 of system memory with 1023 of graphics gives
    // High on Android, not Ultra. The pair 4096/1024 is Ultra elsewhere, while Android needs more
    // system memory for it.
    const std::vector<Case> cases = {
        {true, 6145, 1024, Quality::Ultra},  {true, 6144, 2048, Quality::High}, // one megabyte short of Ultra
        {true, 8192, 1023, Quality::High},   {true, 4096, 512, Quality::High},   {true, 4095, 4096, Quality::Normal},
        {true, 2048, 256, Quality::Normal},  {true, 2048, 255, Quality::Low},    {true, 0, 0, Quality::Low},
        {false, 4096, 1024, Quality::Ultra}, {false, 4095, 1024, Quality::High}, {false, 2048, 512, Quality::High},
        {false, 1024, 256, Quality::Normal}, {false, 1023, 4096, Quality::Low},  {false, -1, -1, Quality::Low},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QualityForMemory(c.android, c.system, c.graphics), c.expected)
            << (c.android ? "android " : "other ") << c.system << "/" << c.graphics;
    }
}

TEST(ScreenMetricsTest, ScaleRatioBandsAndBoundaries) {
    struct Case {
        float ratio;
        float scale;
        bool tablet;
    };
    // The scale doesn't fall steadily: it drops to 0.95 at 2.06, then returns to 1.0 just above.
    const std::vector<Case> cases = {
        {0.75f, 1.22f, true},
        {1.0f, 1.22f, true},
        {1.2f, 1.12f, true},
        {2048.0f / 1536.0f, 1.12f, true},
        // 1.34f widens to 1.3400000334 (above the bound); 1.67f, 1.78f and 2.06f
        // widen to just below theirs.
        {1.34f, 1.02f, false},
        {1.67f, 1.02f, false},
        {1.78f, 1.0f, false},
        {1920.0f / 1080.0f, 1.0f, false},
        {1.7800001f, 0.96f, false},
        {2.0f, 0.96f, false},
        {2.06f, 0.95f, false},
        {2.0600002f, 1.0f, false},
        {2400.0f / 1080.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        const ScreenMetrics::DeviceClass device = ScreenMetrics::ForRatio(c.ratio);
        EXPECT_EQ(device.scale, c.scale) << c.ratio;
        EXPECT_EQ(device.isTablet, c.tablet) << c.ratio;
    }
}

TEST(ScreenMetricsTest, FactorAndDiagonal) {
    EXPECT_EQ(ScreenMetrics::Factor(1080, 1920), 120);
    EXPECT_EQ(ScreenMetrics::Factor(1920, 1080), 120);
    // A zero side yields the other side, and two zeros yield 0.
    EXPECT_EQ(ScreenMetrics::Factor(7, 0), 7);
    EXPECT_EQ(ScreenMetrics::Factor(0, 0), 0);
    // A 300 by 400 screen has a diagonal of 500 pixels, 5 inches at 100 per inch.
    EXPECT_NEAR(ScreenMetrics::DiagonalInches(300, 400, 100), 5.0f, 1e-6f);
    EXPECT_EQ(ScreenMetrics::DiagonalInches(300, 400, 0), 0.0f);
}
