// Profile setters and guarded getters.
#include "data/profile/UserData.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/sdk/Services.h"
#include "engine/testing/FakeServices.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>

namespace {

using game::UserData;

// Each test gets its own analytics fake, installed as the live service, and a log of soft currency
// events in the order they were raised, so it can check both what was reported and what listeners
// were told.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        analytics = std::make_shared<engine::FakeAnalytics>();
        engine::ServiceSet set;
        set.analytics = analytics;
        engine::Services::Install(set);
        // The callback captures the fixture and writes into its event list, so it must not outlive
        // the fixture; TearDown resets the token for that reason.
        token = UserData::OnSoftCurrencyChanged.Subscribe(
            [this](int change, int balance) { events.emplace_back(change, balance); });
    }
    void TearDown() override {
        token.Reset();
        engine::ProcessState::ResetAll();
    }
    /// The last value sent for the user property `name`.
    std::optional<std::string> Property(const std::string& name) const {
        // Stays empty when the property was never sent, which lets a test tell "not reported" from
        // any reported value.
        std::optional<std::string> value;
        for (const auto& [n, v] : analytics->userProperties) {
            if (n == name) value = v;
        }
        return value;
    }
    std::shared_ptr<engine::FakeAnalytics> analytics;
    engine::Subscription token;
    std::vector<std::pair<int, int>> events;
};

TEST_F(ProfileTest, CurrencySettersCountEarningsAndSpendingsAndReportThem) {
    UserData user;
    // Going from 0 to 100 adds 100 to the earnings, and 100 to 70 adds 30 to the spendings. The
    // event carries the size of the change without a sign, then the new balance.
    user.SetTotalSoftCurrency(100);
    user.SetTotalSoftCurrency(70);
    user.SetTotalSoftCurrency(70); // unchanged: nothing
    EXPECT_EQ(user.totalSoftEarn(), 100);
    EXPECT_EQ(user.totalSoftSpend(), 30);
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
    // Written straight to the field, past the setter. The step from the lowest int up to 0 is
    // 2147483648, one more than an int holds, so the earnings stop at kMax.
    user._totalSoftCurrency = std::numeric_limits<int>::min();
    user.SetTotalSoftCurrency(0);
    EXPECT_EQ(user.totalSoftCurrency(), 0);
    EXPECT_EQ(user.totalSoftEarn(), kMax);
    // Only 5 of room is left, so spending 10 must stop the total at kMax, while the event still
    // gives the true change of 10.
    user._totalSoftSpend = kMax - 5;
    user.SetTotalSoftCurrency(-10);
    EXPECT_EQ(user.totalSoftSpend(), kMax);
    EXPECT_EQ(events.front(), (std::pair<int, int>{kMax, 0}));
    EXPECT_EQ(events.back(), (std::pair<int, int>{10, -10}));
}

TEST_F(ProfileTest, CounterSettersIgnoreValuesBelowTheirMinimum) {
    UserData user;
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
    const std::string group = user.abTesting();
    EXPECT_EQ(user.abTesting(), group);
    // "Z" does not displace the group handed out earlier.
    user.SetAbTesting("Z");
    EXPECT_EQ(user.abTesting(), group);

    // The getter returns the repaired value and also writes it back, which is why the field itself
    // is read afterwards.
    user._losePoint = 0.5f;
    EXPECT_FLOAT_EQ(user.losePoint(), -1.0f);
    EXPECT_FLOAT_EQ(user._losePoint, -1.0f);
    user._winPoint = 0;
    EXPECT_FLOAT_EQ(user.winPoint(), 0.1f);

    EXPECT_EQ(user.nitro(), 1) << "the free first nitro";
    // An explicit 0 has to stay 0: the free nitro is not granted again on the next read.
    user.SetNitro(0);
    EXPECT_EQ(user.nitro(), 0);

    user.SetWinStreak(2);
    // Starting a losing streak clears the winning streak of 2.
    user.SetLoseStreak(3);
    EXPECT_EQ(user.winStreak(), 0);
    user.SetLevelPoint(2.0f);
    engine::LogCapture log;
    user.SetLevelPoint();
    EXPECT_FLOAT_EQ(user.levelPoint(), 0.0f);
    EXPECT_TRUE(log.Contains("Set Level Point: winStreak: 0 loseStreak: 3 levelPoint: 0"));
}

} // namespace
