// Profile setters and guarded getters, configuration guards and remote keys.
#include "data/config/GameConfig.h"
#include "data/profile/UserData.h"
#include "engine/base/Log.h"
#include "engine/testing/FakeServices.h"
#include "engine/sdk/Services.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>

namespace {

using game::GameConfig;
using game::UserData;

// The soft currency event is static and outlives a test, so SetUp subscribes, TearDown
// unsubscribes, and each test starts with its own fake analytics.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        analytics = std::make_shared<engine::FakeAnalytics>();
        engine::ServiceSet set;
        set.analytics = analytics;
        engine::Services::Install(set);
        token = UserData::OnSoftCurrencyChanged.Subscribe([this](int change, int balance) {
            events.emplace_back(change, balance);
        });
    }
    void TearDown() override {
        // The callback captures this; left subscribed, it would write into the events of a
        // destroyed fixture on the next currency change.
        UserData::OnSoftCurrencyChanged.Unsubscribe(token);
        engine::Services::Reset();
    }
    /// The last value sent for the user property `name`.
    std::optional<std::string> Property(const std::string& name) const {
        // Stays empty when the property was never sent, which lets a test tell "not reported" from
        // a reported value.
        std::optional<std::string> value;
        for (const auto& [n, v] : analytics->userProperties) {
            if (n == name) value = v;
        }
        return value;
    }
    std::shared_ptr<engine::FakeAnalytics> analytics;
    engine::EventToken token;
    std::vector<std::pair<int, int>> events;
};

TEST_F(ProfileTest, CurrencySettersCountEarningsAndSpendingsAndReportThem) {
    UserData user;
    // The balance starts at 0, so 0 to 100 earns 100, and 100 to 70 then spends 30. The two totals
    // grow separately and neither is reduced by the other.
    user.SetTotalSoftCurrency(100);
    user.SetTotalSoftCurrency(70);
    user.SetTotalSoftCurrency(70); // unchanged: nothing
    EXPECT_EQ(user.totalSoftEarn(), 100);
    EXPECT_EQ(user.totalSoftSpend(), 30);
    // The change is passed as a magnitude: the spend arrives as 30 with balance 70, not as -30.
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{100, 100}, {30, 70}}));
    EXPECT_EQ(Property("soft_currency_spend"), "30");
    EXPECT_EQ(Property("soft_currency"), "70");
    user.SetTotalHardCurrency(5);
    EXPECT_EQ(Property("hard_currency_earn"), "5");
}

TEST_F(ProfileTest, CurrencyTotalsSaturateInsteadOfOverflowing) {
    // Figures a damaged or edited save can hold.
    constexpr int kMax = std::numeric_limits<int>::max();
    UserData user;
    // Writes the field directly to get past the setter. Going from -2147483648 to 0 is a gain of
    // 2147483648, one more than an int holds, so the earned total stops at 2147483647.
    user._totalSoftCurrency = std::numeric_limits<int>::min();
    user.SetTotalSoftCurrency(0);
    EXPECT_EQ(user.totalSoftCurrency(), 0);
    EXPECT_EQ(user.totalSoftEarn(), kMax);
    // With room for 5 more, a spend of 10 must stop at the maximum instead of wrapping to a
    // negative total.
    user._totalSoftSpend = kMax - 5;
    user.SetTotalSoftCurrency(-10);
    EXPECT_EQ(user.totalSoftSpend(), kMax);
    // The reported change is clamped too. The last event still carries the full 10, although the
    // spent total could take just 5 of it.
    EXPECT_EQ(events.front(), (std::pair<int, int>{kMax, 0}));
    EXPECT_EQ(events.back(), (std::pair<int, int>{10, -10}));
}

TEST_F(ProfileTest, CounterSettersIgnoreValuesBelowTheirMinimum) {
    UserData user;
    // A play count of 0 is below the minimum, so nothing reaches analytics and the property stays
    // empty.
    user.SetTotalPlay(0);
    EXPECT_FALSE(Property("total_play"));
    user.SetTotalPlay(3);
    user.SetTotalTimePlay(12);
    user.SetIsVIP(true);
    EXPECT_EQ(Property("total_play"), "3");
    EXPECT_EQ(Property("total_timeplay"), "12");
    EXPECT_EQ(Property("is_vip"), "True");
}

TEST_F(ProfileTest, GuardedGettersRepairAndStreaksExcludeEachOther) {
    UserData user;
    // Both reads must agree, so the group the getter settles on has to be kept. The unknown group
    // "Z" is then refused and leaves it in place.
    const std::string group = user.abTesting();
    EXPECT_EQ(user.abTesting(), group);
    user.SetAbTesting("Z");
    EXPECT_EQ(user.abTesting(), group);

    // The bad value goes straight into the field; the getter returns -1 and also stores it, which
    // the second check confirms.
    user._losePoint = 0.5f;
    EXPECT_FLOAT_EQ(user.losePoint(), -1.0f);
    EXPECT_FLOAT_EQ(user._losePoint, -1.0f);
    user._winPoint = 0;
    EXPECT_FLOAT_EQ(user.winPoint(), 0.1f);

    EXPECT_EQ(user.nitro(), 1) << "the free first nitro";
    // A stored 0 must stay 0, so the getter has to tell a used-up nitro from one that was never
    // set.
    user.SetNitro(0);
    EXPECT_EQ(user.nitro(), 0);

    user.SetWinStreak(2);
    // Setting a lose streak of 3 clears the win streak of 2.
    user.SetLoseStreak(3);
    EXPECT_EQ(user.winStreak(), 0);
    // Starting from 2 makes the later 0 a visible result of the call without an argument.
    user.SetLevelPoint(2.0f);
    engine::LogCapture log;
    user.SetLevelPoint();
    EXPECT_FLOAT_EQ(user.levelPoint(), 0.0f);
    EXPECT_TRUE(log.Contains("Set Level Point: winStreak: 0 loseStreak: 3 levelPoint: 0"));
}

TEST(GameConfigTest, GuardsRepairBadValuesAndKeepGoodOnes) {
    GameConfig config;
    // Pairs a getter with its backing field through member pointers, so a row can store a raw
    // value without the setter and then check the write-back.
    struct Case {
        std::int32_t stored;
        std::int32_t (GameConfig::*get)();
        std::int32_t GameConfig::*field;
        std::int32_t expected;
    };
    // The limits differ by field: 0 is repaired for healthPlayer and carCount but is a valid
    // teleportCount, where -1 is what gets replaced by 10.
    const Case cases[] = {
        {0, &GameConfig::healthPlayer, &GameConfig::_healthPlayer, 99},
        {-1, &GameConfig::healthBot, &GameConfig::_healthBot, 99},
        {-1, &GameConfig::teleportCount, &GameConfig::_teleportCount, 10},
        {0, &GameConfig::teleportCount, &GameConfig::_teleportCount, 0},
        {-9999, &GameConfig::carTrialCount, &GameConfig::_carTrialCount, 1},
        {0, &GameConfig::carCount, &GameConfig::_carCount, 2},
        {-3, &GameConfig::cityCarCount, &GameConfig::_cityCarCount, 20},
    };
    for (const Case& c : cases) {
        config.*c.field = c.stored;
        EXPECT_EQ((config.*c.get)(), c.expected);
        EXPECT_EQ(config.*c.field, c.expected) << "written back";
    }
    config._reviceCountDown = -1;
    EXPECT_EQ(config.reviceCountDown(), 5);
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
    EXPECT_EQ(defaults.size(), 26u);
    for (const auto& [key, value] : defaults) EXPECT_NE(key, "carTrialCount");
    // std::get throws if the variant holds another type, so this pins the type as well as position
    // 9 in the list.
    EXPECT_EQ(std::get<float>(defaults[9].second), 5.0f) << "timeToWaitOpenAd sent as a float";

    std::map<std::string, std::int32_t> ints = {{"healthPlayer", 0}, {"teleportCount", -1}, {"timeToWaitOpenAd", 4},
                                                {"gameFlowMode", 1}};
    // The callbacks serve integers, booleans and strings in that order, and answer -9999, false
    // and an empty string for a key they don't hold.
    game::RemoteReader reader{
        [&](const std::string& key) { return ints.count(key) ? ints[key] : -9999; },
        [](const std::string& key) { return key == "forceInterEverywhere"; },
        [](const std::string& key) { return key == "FTUELevel" ? std::string("track_1_2") : std::string(); }};
    config.ApplyRemote(reader);
    // This check must come before the getter call, because healthPlayer() replaces the stored 0
    // with 99.
    EXPECT_EQ(config._healthPlayer, 0) << "remote values bypass the setters";
    EXPECT_EQ(config.healthPlayer(), 99);
    EXPECT_EQ(config.teleportCount(), 10);
    // The key has no entry in ints and would read as -9999, which the guard turns into 1.
    EXPECT_EQ(config.carTrialCount(), 1);
    EXPECT_FLOAT_EQ(config.timeToWaitOpenAd, 4.0f);
    EXPECT_EQ(config.gameFlowMode(), game::GameFlowMode::StageList);
    EXPECT_TRUE(config.forceInterEverywhere);
    EXPECT_EQ(config.FTUELevel, "track_1_2");
}

} // namespace
