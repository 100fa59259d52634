// Configuration guards and remote keys.
#include "data/config/GameConfig.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using game::GameConfig;

TEST(GameConfigTest, GuardsRepairBadValuesAndKeepGoodOnes) {
    GameConfig config;
    struct Case {
        std::int32_t stored;
        std::int32_t (GameConfig::*get)();
        std::int32_t GameConfig::*field;
        std::int32_t expected;
    };
    // Each row gives the raw value, the getter, its field and the expected result. The two
    // teleportCount rows mark the limit: -1 becomes 10, while 0 is kept.
    const Case cases[] = {
        {0, &GameConfig::healthPlayer, &GameConfig::_healthPlayer, 99},
        {-1, &GameConfig::healthBot, &GameConfig::_healthBot, 99},
        {-1, &GameConfig::teleportCount, &GameConfig::_teleportCount, 10},
        {0, &GameConfig::teleportCount, &GameConfig::_teleportCount, 0},
        {-9999, &GameConfig::carTrialCount, &GameConfig::_carTrialCount, 1},
        {0, &GameConfig::carCount, &GameConfig::_carCount, 2},
        {-3, &GameConfig::cityCarCount, &GameConfig::_cityCarCount, 20},
    };
    // The rows share one config, which works because each stores its own value before reading.
    for (const Case& c : cases) {
        config.*c.field = c.stored;
        EXPECT_EQ((config.*c.get)(), c.expected);
        EXPECT_EQ(config.*c.field, c.expected) << "written back";
    }
    config._reviceCountDown = -1;
    EXPECT_EQ(config.reviceCountDown(), 5);
    // A reward level of 0 doesn't survive the round trip: the getter answers 100.
    config.SetRewardLevel(0);
    EXPECT_EQ(config.rewardLevel(), 100);
    config.SetNOSClickToActive(false);
    EXPECT_TRUE(config.NOSClickToActive());
}

TEST(GameConfigTest, RemoteKeysAreReadInOrderAndDefaultsLeaveOutCarTrialCount) {
    GameConfig config;
    const auto& keys = GameConfig::RemoteKeys();
    ASSERT_EQ(keys.size(), 27u);
    EXPECT_EQ(keys.front(), "buildVersion");
    EXPECT_EQ(keys.back(), "healthBot");
    const auto defaults = config.RemoteDefaults();
    // One fewer than the 27 keys, the difference being carTrialCount.
    EXPECT_EQ(defaults.size(), 26u);
    for (const auto& [key, value] : defaults) EXPECT_NE(key, "carTrialCount");
    EXPECT_EQ(std::get<float>(defaults[9].second), 5.0f) << "timeToWaitOpenAd sent as a float";

    // Two values are out of range for their guards, and timeToWaitOpenAd is an integer that has to
    // end up in a float field.
    std::map<std::string, std::int32_t> ints = {
        {"healthPlayer", 0}, {"teleportCount", -1}, {"timeToWaitOpenAd", 4}, {"gameFlowMode", 1}};
    game::RemoteReader reader{
        [&](const std::string& key) { return ints.count(key) ? ints[key] : -9999; },
        [](const std::string& key) { return key == "forceInterEverywhere"; },
        [](const std::string& key) { return key == "FTUELevel" ? std::string("track_1_2") : std::string(); }};
    config.ApplyRemote(reader);
    // Read the field before the getter: the getter writes its repair back, and the raw 0 would be
    // gone.
    EXPECT_EQ(config._healthPlayer, 0) << "remote values bypass the setters";
    EXPECT_EQ(config.healthPlayer(), 99);
    EXPECT_EQ(config.teleportCount(), 10);
    EXPECT_EQ(config.carTrialCount(), 1);
    EXPECT_FLOAT_EQ(config.timeToWaitOpenAd, 4.0f);
    // The remote integer 1 is converted to the StageList mode.
    EXPECT_EQ(config.gameFlowMode(), game::GameFlowMode::StageList);
    EXPECT_TRUE(config.forceInterEverywhere);
    EXPECT_EQ(config.FTUELevel, "track_1_2");
}

} // namespace
