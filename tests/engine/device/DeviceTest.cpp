/*
 * Checks the simulated device settings: memory sizes, platform, quality level and vibration count.
 * They are static and shared by the whole process, so the tests reset what they rely on at the
 * start and put back what they changed at the end.
 */
#include "engine/device/QualitySettings.h"
#include "engine/device/Vibration.h"
#include "engine/io/Application.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DeviceTest, MemoryIsASettingWithAMidRangeDefaultAndAndroidIsTheDefaultPlatform) {
    Application::ResetForTests();
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 1024);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    SystemInfo::SetMemorySizes(6144, 2048);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 6144);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 2048);
    SystemInfo::Reset();
}

TEST(DeviceTest, OnlyTheAndroidAndIPhonePlayersAreMobile) {
    // Each platform is paired with the expected answer, so a desktop player and the catch-all
    // value are checked as well as the two phones.
    const std::pair<RuntimePlatform, bool> cases[] = {{RuntimePlatform::Android, true},
                                                      {RuntimePlatform::IPhonePlayer, true},
                                                      {RuntimePlatform::OSXPlayer, false},
                                                      {RuntimePlatform::Other, false}};
    for (const auto& [platform, mobile] : cases) {
        Application::SetPlatform(platform);
        EXPECT_EQ(Application::isMobilePlatform(), mobile) << static_cast<int>(platform);
    }
    // The loop ends on Other, which later tests would otherwise see as their platform.
    Application::ResetForTests();
}

TEST(DeviceTest, QualityLevelIsClampedAndCarriesItsSettings) {
    QualitySettings::Reset();
    struct Case {
        int requested;
        int used;
        int antiAliasing;
    };
    // Requests outside the range go to the nearest end: 7 becomes 3 and -1 becomes 0. The
    // anti-aliasing value follows the level actually used, so 7 gives 4, the same as 3.
    for (Case c : {Case{3, 3, 4}, Case{7, 3, 4}, Case{-1, 0, 0}, Case{2, 2, 2}}) {
        QualitySettings::SetQualityLevel(c.requested, true);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.used) << c.requested;
        EXPECT_EQ(QualitySettings::antiAliasing(), c.antiAliasing) << c.requested;
    }
    QualitySettings::Reset();
}

TEST(DeviceTest, VibrationsAreCounted) {
    Vibration::Reset();
    Vibration::Vibrate();
    Vibration::Vibrate();
    EXPECT_EQ(Vibration::count(), 2);
    Vibration::Reset();
    EXPECT_EQ(Vibration::count(), 0);
}

} // namespace
