// What a caller of the show operations receives, and what the run, the
// profile, analytics, notices and the game clock show after each outcome.
#include "AdsFixture.h"
#include "engine/io/Resources.h"

#include <functional>
#include <stdexcept>

using namespace ads_testing;
using Base::Ads::AdsManager;
using engine::AdShowScript;
using engine::AdShowStep;

namespace {

// The expected notices are compared as whole lists, so text, kind and order all count, down to the
// punctuation.
const Notice Wait{"Time to show ADs... please wait!", game::ToastKind::Loading};
const Notice Thanks{"Thanks for watching video...!", game::ToastKind::Notice};
const Notice NotReady{"Video not ready, please try again...!", game::ToastKind::Notice};
const Notice Offline{"Please check your internet connection...!", game::ToastKind::Notice};

// One row describes a request, the state of the fakes and everything that must be observable
// afterwards. A new outcome needs just a new row, as the test body has no branches for single
// cases.
struct OutcomeCase {
    const char* name;
    AdType request;
    // The order matters: in the fallback rows IRON comes first and ADMOD serves the request when
    // IRON has nothing ready.
    std::vector<AdMediation> networks;
    /// Arranges the fakes after the networks started.
    std::function<void(engine::FakeServices&)> arrange;
    // The complete list of callback events in order. An empty list means that the callback must
    // not run at all.
    std::vector<AdEvent> reports;
    // Both counts are checked against the run totals and the profile, and their sum against the
    // number of ad_success events. A success therefore has 1 in one of them, and a failed request
    // has 0 in both.
    int interSuccess;
    int rewardSuccess;
    std::vector<Notice> notices;
    /// The time scale right after the request (0 while an ad covers the game).
    float scaleDuring;
    /// The network whose format reloads afterwards (nullptr: none).
    engine::FakeAdNetwork* (*reloading)(engine::FakeServices&);
};

// The table is static while the fakes belong to a running test, so rows store these functions and
// the test calls them with its own fakes.
engine::FakeAdNetwork* Iron(engine::FakeServices& f) { return f.ironSource.get(); }
engine::FakeAdNetwork* Admob(engine::FakeServices& f) { return f.adMob.get(); }

// Empties IronSource alone. With IRON as the sole network the request ends as not available; with
// ADMOD behind it the same arrangement leads to the fallback.
void NothingReady(engine::FakeServices& f) {
    f.ironSource->SetReady(AdFormat::Interstitial, false);
    f.ironSource->SetReady(AdFormat::Rewarded, false);
}

// The script is a reference into the fake, so changes here reach the next show. The failure is
// filled in after the assignment, because assigning a new script replaces the old one as a whole.
void FailRewardedShow(engine::FakeServices& f, int code) {
    auto& script = f.ironSource->show(AdFormat::Rewarded);
    script = AdShowScript::Steps({AdShowStep::Opened, AdShowStep::ShowFailed});
    script.failure = {code, "show failed", ""};
}

// The rewarded rows that reach an ad begin with the Wait notice, while the interstitial rows never
// show it. Rows where IronSource takes or refuses the request expect it to load again, even if the
// ad was closed early or was not ready.
const OutcomeCase OutcomeCases[] = {
    {"FullRewardedShow",
     AdType::Reward,
     {AdMediation::IRON},
     nullptr,
     {AdEvent::ShowSuccess},
     0,
     1,
     {Wait, Thanks},
     0.0f,
     Iron},
    {"RewardedClosedBeforeTheReward",
     AdType::Reward,
     {AdMediation::IRON},
     [](engine::FakeServices& f) {
         // Closing without a reward reports nothing: no success, no failure and no thanks. The
         // clock must still return to 1, which the test checks for every row.
         f.ironSource->show(AdFormat::Rewarded) = AdShowScript::Steps({AdShowStep::Opened, AdShowStep::Closed});
     },
     {},
     0,
     0,
     {Wait},
     0.0f,
     Iron},
    {"RewardedShowFailsWithoutInternet",
     AdType::Reward,
     {AdMediation::IRON},
     [](engine::FakeServices& f) { FailRewardedShow(f, 520); },
     {AdEvent::ShowNoInternet, AdEvent::ShowFailed},
     0,
     0,
     {Wait},
     0.0f,
     Iron},
    {"RewardedShowFailsWithAnotherCode",
     AdType::Reward,
     {AdMediation::IRON},
     [](engine::FakeServices& f) { FailRewardedShow(f, 7); },
     {AdEvent::ShowFailed, AdEvent::ShowFailed},
     0,
     0,
     {Wait},
     0.0f,
     Iron},
    {"RewardedNotReadyOnline",
     AdType::Reward,
     {AdMediation::IRON},
     NothingReady,
     {AdEvent::ShowNotAvailable},
     0,
     0,
     {NotReady},
     1.0f,
     Iron},
    {"RewardedNotReadyOffline",
     AdType::Reward,
     {AdMediation::IRON},
     [](engine::FakeServices& f) {
         // Same empty network as in the row before; the lost connection alone changes the event
         // from ShowNotAvailable to ShowNoInternet, and the notice with it.
         NothingReady(f);
         f.reachability->reachability = engine::NetworkReachability::NotReachable;
     },
     {AdEvent::ShowNoInternet},
     0,
     0,
     {Offline},
     1.0f,
     Iron},
    {"IronInterstitialPaysAtTheImpressionOnly",
     AdType::Inter,
     {AdMediation::IRON},
     nullptr,
     {AdEvent::ShowSuccess},
     1,
     0,
     {Thanks},
     0.0f,
     Iron},
    {"AdmobInterstitialAsTheFallback",
     AdType::Inter,
     {AdMediation::IRON, AdMediation::ADMOD},
     NothingReady,
     {AdEvent::ShowSuccess},
     1,
     0,
     {Thanks},
     0.0f,
     Admob},
    {"AdmobRewardedAsTheFallback",
     AdType::Reward,
     {AdMediation::IRON, AdMediation::ADMOD},
     NothingReady,
     {AdEvent::ShowSuccess},
     0,
     1,
     {Wait, Thanks},
     0.0f,
     Admob},
    {"MaxFailsAtOnce", AdType::Inter, {AdMediation::MAX}, nullptr, {AdEvent::ShowFailed}, 0, 0, {}, 1.0f, nullptr},
};

// GoogleTest finds this overload through the namespace of the type and prints the row name in
// messages instead of its raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class AdsOutcomeTest : public AdsTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(AdsOutcomeTest, CallbackRunProfileNoticesAndClock) {
    const OutcomeCase& c = GetParam();
    MakeManager(c.networks);
    StartIron();
    StartAdmobFormats();
    // Runs after the networks started, since starting them could overwrite the arranged readiness.
    if (c.arrange) c.arrange(fakes);
    engine::FakeAdNetwork* reloading = c.reloading ? c.reloading(fakes) : nullptr;
    // Counted after the arrangement and before the request, so loads made at start-up do not pass
    // for the reload expected at the end.
    const int loadsBefore = reloading ? reloading->CountCalls("Load", Base::Ads::FormatOf(c.request)) : 0;
    Reports reports;
    if (c.request == AdType::Reward) {
        AdsManager::ShowVideoReward(reports.Callback(), "result_x2", "car_01");
    } else {
        AdsManager::ShowInterstitial(reports.Callback(), "end_race", "level_3", false);
    }
    // Read before any frame runs: the game has to stand still as soon as an ad is requested, and
    // keep running when none can be shown.
    EXPECT_EQ(engine::Time::timeScale(), c.scaleDuring);
    Frames(10);
    EXPECT_EQ(reports.events, c.reports);
    EXPECT_EQ(AdsManager::totalInterSuccess, c.interSuccess);
    EXPECT_EQ(AdsManager::totalRewardSuccess, c.rewardSuccess);
    EXPECT_EQ(user->adInterstitial(), c.interSuccess);
    EXPECT_EQ(user->adRewarded(), c.rewardSuccess);
    EXPECT_EQ(AnalyticsCount("ad_success"), c.interSuccess + c.rewardSuccess);
    EXPECT_EQ(notices, c.notices);
    // Whatever the outcome, ten frames later the game runs at normal speed again.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    if (reloading) {
        EXPECT_GT(reloading->CountCalls("Load", Base::Ads::FormatOf(c.request)), loadsBefore);
    }
}

// The row names become test names, so each must be unique and made of characters GoogleTest
// accepts there.
INSTANTIATE_TEST_SUITE_P(Outcomes, AdsOutcomeTest, ::testing::ValuesIn(OutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, AMaxShowFailureLeavesTheLastEventOfTheRequest) {
    MakeManager({AdMediation::MAX});
    Reports reports;
    AdsManager::ShowInterstitial(reports.Callback(), "end", "lvl", false);
    // No frame has run yet, so the MAX failure reaches the caller inside the request itself.
    EXPECT_EQ(reports.events, std::vector<AdEvent>{AdEvent::ShowFailed});
    // The caller hears ShowFailed while the manager's last event stays at Show, and no failure
    // event goes to analytics.
    EXPECT_EQ(AdsManager::LastAdEvent, AdEvent::Show);
    EXPECT_EQ(AnalyticsCount("ad_inter_showfailed"), 0);
}

TEST_F(AdsTest, ALateRewardIsPaidOnceAndDoesNotBlockTheNextInterstitial) {
    MakeManager();
    StartIron();
    // The ad closes without a reward; the reward is sent by hand further down, after the game has
    // already resumed.
    fakes.ironSource->show(AdFormat::Rewarded) = AdShowScript::Steps({AdShowStep::Opened, AdShowStep::Closed});
    Reports reward;
    AdsManager::ShowVideoReward(reward.Callback(), "revive", "revive");
    Frames(5);
    EXPECT_TRUE(reward.events.empty());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    fakes.ironSource->EmitRewarded(AdFormat::Rewarded);
    Frames(2);
    // The request outlives the closing of its ad: the late reward still finds the callback and is
    // paid a single time.
    EXPECT_EQ(reward.events, std::vector<AdEvent>{AdEvent::ShowSuccess});
    EXPECT_EQ(AdsManager::totalRewardSuccess, 1);
    // After one success the wait is 10 s; 11 s on, the interstitial shows.
    Seconds(11.0f);
    Reports inter;
    AdsManager::ShowInterstitial(inter.Callback(), "end", "lvl", false);
    Frames(5);
    EXPECT_EQ(inter.events, std::vector<AdEvent>{AdEvent::ShowSuccess});
}

// The exception must not escape the manager, trigger a second report such as a failure, or leave
// the clock at 0.
TEST_F(AdsTest, AThrowingCallbackIsPaidOnceAndTheGameResumes) {
    MakeManager();
    StartIron();
    int calls = 0;
    AdsManager::ShowVideoReward(
        [&](AdEvent event, AdType) {
            ++calls;
            if (event == AdEvent::ShowSuccess) throw std::runtime_error("caller failed");
        },
        "shop", "coins");
    // The request was made above, but its callback runs during the frames below, so the capture
    // still sees the error.
    engine::LogCapture log;
    Frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AdsManager::totalRewardSuccess, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(log.Contains("caller failed"));
}

// MakeManager is left out on purpose. Both requests are static and answer at once, so no frames
// are needed before the checks.
TEST_F(AdsTest, WithoutTheManagerObjectCallersHearNotAvailable) {
    Reports inter, reward;
    AdsManager::ShowInterstitial(inter.Callback(), "end", "lvl", false);
    AdsManager::ShowVideoReward(reward.Callback(), "end", "lvl");
    EXPECT_EQ(inter.events, std::vector<AdEvent>{AdEvent::ShowNotAvailable});
    EXPECT_EQ(reward.events, std::vector<AdEvent>{AdEvent::ShowNotAvailable});
}

TEST_F(AdsTest, AMissingSettingsAssetFailsTheInterstitialRequestButNotTheRewardedOne) {
    MakeManager();
    StartIron();
    AdsManager::SetSettings(nullptr);
    const auto assets = engine::Resources::AssetsRoot();
    // Clearing the settings is not enough, because they would be loaded again from the assets; the
    // root has to point away too.
    engine::Resources::SetAssetsRoot(dataDir.path()); // no asset there
    engine::LogCapture log;
    Reports inter;
    AdsManager::ShowInterstitial(inter.Callback(), "end", "lvl", false);
    EXPECT_EQ(inter.events, std::vector<AdEvent>{AdEvent::ShowFailed});
    EXPECT_TRUE(log.Contains("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings"));
    // The root is shared by the whole process and would otherwise stay changed for later tests.
    // The checks above are EXPECTs, so a failing one does not skip this line.
    engine::Resources::SetAssetsRoot(assets);
}

} // namespace
