// The pacing of interstitials, the ratio rule, the order of a status report
// and a wall clock that is set back.
#include "AdsFixture.h"

using namespace ads_testing;
using Base::Ads::AdsManager;
using engine::AdShowScript;
using engine::AdShowStep;

namespace {

// Starts each test with start-up marked as done and both IronSource formats loaded, so the result
// of a request depends on the pacing rules alone.
class AdsPacingTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        config->timeToWaitOpenAd = 0.0f;
        MakeManager();
        AdsManager::IsInit = true;
        StartIron();
    }
    // Moves the last ad back instead of moving time forward, so limits such as 9.9 and 10.0 s can
    // be tested without running frames.
    void SecondsSinceLastAd(double seconds) {
        AdsManager::SetLastTimeShowAd(engine::DateTime::Now().AddSeconds(-seconds));
    }
    std::vector<AdEvent> RequestInterstitial(bool forceToShow = false) {
        // The callback writes to this local, so the helper suits only shows that are answered
        // within the five frames. A test that holds an ad open keeps its own Reports.
        Reports reports;
        AdsManager::ShowInterstitial(reports.Callback(), "end", "lvl", forceToShow);
        Frames(5);
        return reports.events;
    }
};

const std::vector<AdEvent> Shown{AdEvent::ShowSuccess};
const std::vector<AdEvent> NotTime{AdEvent::ShowNotTime};

TEST_F(AdsPacingTest, TheWaitShrinksWithTheFirstTwoSuccessesOfTheRun) {
    struct Case {
        int successes;
        double seconds;
        bool time;
    };
    // The wait is 15 s with no success, 10 s after one and 5 s from the second on; the third
    // shortens it no further. Each pair of rows sits just below and exactly on the limit, which
    // itself counts as enough.
    const Case cases[] = {{0, 14.9, false}, {0, 15.0, true}, {1, 9.9, false}, {1, 10.0, true},
                          {2, 4.9, false},  {2, 5.0, true},  {3, 4.9, false}, {3, 5.0, true}};
    for (const Case& c : cases) {
        AdsManager::totalSuccess = c.successes;
        SecondsSinceLastAd(c.seconds);
        EXPECT_EQ(AdsManager::IsTimeToShowAds(), c.time) << c.successes << " after " << c.seconds;
        // The call also leaves its result in this static flag, and the two must agree.
        EXPECT_EQ(AdsManager::isTimeToShowAds, c.time);
    }
}

TEST_F(AdsPacingTest, AfterASuccessTheNextRequestWaitsTenSeconds) {
    EXPECT_EQ(RequestInterstitial(), Shown); // the clock starts 600 s back
    SecondsSinceLastAd(9.9);
    EXPECT_EQ(RequestInterstitial(), NotTime);
    SecondsSinceLastAd(10.0);
    EXPECT_EQ(RequestInterstitial(), Shown);
    // The refused request in the middle adds nothing to the count.
    EXPECT_EQ(AdsManager::totalInterSuccess, 2);
}

TEST_F(AdsPacingTest, SwitchedOffAdsAndTheLevelGateAreNotSkippedByForceToShow) {
    user->totalComplete = 0; // below adShowFromLevel 1
    engine::LogCapture log;
    EXPECT_TRUE(RequestInterstitial(true).empty()); // no callback at all
    EXPECT_TRUE(log.Contains("[AdsManager] adShowFromLevel 0/1 --> return"));
    user->totalComplete = 3;
    user->SetIsVIP(true);
    // Unlike the level gate, which stays silent, switched-off ads do answer the callback.
    EXPECT_EQ(RequestInterstitial(true), NotTime);
    Reports reward;
    AdsManager::ShowVideoReward(reward.Callback(), "shop", "coins");
    Frames(5);
    EXPECT_EQ(reward.events, Shown); // rewarded videos ignore VIP and pacing
    user->SetIsVIP(false);
    // One second is below even the shortest wait of 5 s, so only forceToShow can let the next
    // interstitial through.
    SecondsSinceLastAd(1.0);
    EXPECT_EQ(RequestInterstitial(), NotTime);
    EXPECT_EQ(RequestInterstitial(true), Shown); // forceToShow skips the time test only
}

TEST_F(AdsPacingTest, AnAdOnScreenBlocksTheTimeTestUntilItCloses) {
    // The show is left unanswered, which keeps the first ad on screen while the second request is
    // made.
    fakes.ironSource->show(AdFormat::Interstitial).timing = engine::AnswerTiming::Never();
    Reports first;
    AdsManager::ShowInterstitial(first.Callback(), "end", "lvl", false);
    // The game is paused while the ad is up.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::LogCapture log;
    // Enough time has passed since the clock's starting point, so it is the open ad that refuses
    // this request, as the log line confirms.
    EXPECT_EQ(RequestInterstitial(), NotTime);
    EXPECT_TRUE(log.Contains("[AdsManager] is Inter is ShowStart --> return"));
    // Held answers are let go first; the new timing then applies to the ad shown at the end.
    fakes.ironSource->answers.ReleaseHeld();
    fakes.ironSource->show(AdFormat::Interstitial).timing = engine::AnswerTiming::NextFrame();
    Frames(3);
    EXPECT_EQ(first.events, Shown);
    // One success has been counted, so the wait is 10 s and 11 s is enough.
    SecondsSinceLastAd(11.0);
    EXPECT_EQ(RequestInterstitial(), Shown);
}

TEST_F(AdsPacingTest, ThreeInterstitialSuccessesTurnTheNextRequestIntoARewardedVideo) {
    // Requests made after zero, one and two successes must all stay interstitials; only the third
    // success tips the ratio. Forcing them skips the wait between ads.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RequestInterstitial(true), Shown);
    std::vector<AdType> types;
    // Records the type, which Reports leaves out, because the switch to a rewarded video shows
    // only there.
    AdsManager::ShowInterstitial([&](AdEvent, AdType type) { types.push_back(type); }, "end", "lvl", true);
    Frames(5);
    EXPECT_EQ(types, std::vector<AdType>{AdType::Reward});
    EXPECT_EQ(AdsManager::totalRewardSuccess, 1);
    EXPECT_EQ(RequestInterstitial(true), Shown); // 3.001 / 2 is below the ratio again
}

TEST_F(AdsPacingTest, AClockSetBackDoesNotBlockAds) {
    EXPECT_EQ(RequestInterstitial(), Shown);
    // One hour back puts the last ad in the future, so the time since it is about -3600 s.
    clockShiftTicks -= 3600 * engine::DateTime::TicksPerSecond;
    // Eleven seconds exceed the 10 s wait after one success, yet the plain difference is still
    // about -3589 s. The request passes only if a negative gap is not treated as time left to
    // wait.
    Seconds(11.0f);
    EXPECT_EQ(RequestInterstitial(), Shown);
}

/// Records every observable step of a status report in one sequence.
class RecordingAttribution : public engine::AttributionService {
public:
    // The list is borrowed, so nothing may be sent through this object once the test's own list is
    // gone.
    explicit RecordingAttribution(std::vector<std::string>& steps) : steps_(steps) {}
    // Keeps the name alone, since the test compares the order of steps and not the values.
    void SendEvent(std::string_view name, const engine::AttributionValues&) override {
        steps_.push_back("attribution " + std::string(name));
    }
    std::string AttributionId() const override { return {}; }

private:
    std::vector<std::string>& steps_;
};

TEST_F(AdsPacingTest, ARewardedSuccessReportRunsItsStepsInOrder) {
    std::vector<std::string> steps;
    // Reuses the fixture's analytics and reachability fakes and replaces only the attribution
    // service with the recording one.
    engine::ServiceSet set;
    set.analytics = fakes.analytics;
    set.attribution = std::make_shared<RecordingAttribution>(steps);
    set.reachability = fakes.reachability;
    engine::Services::Install(set);
    // Registered under the same owner as the fixture's presenter, so TearDown removes this one
    // too.
    game::Toast::SetPresenter(
        [&](const std::string& message, float, game::ToastKind) { steps.push_back("notice " + message); }, this);
    const auto states =
        AdsManager::OnStateChanged.Subscribe([&](AdType, AdEvent event, const std::string&, const std::string&) {
            steps.push_back("state " + std::string(Base::Ads::AdEventName(event)));
        });
    // Analytics and saving are observed through their log lines. The analytics prefix is 21
    // characters long, so substr(21) leaves the bare event name. No DataManager object exists
    // here, so an attempt to save shows up as the "DataManager NULL" line.
    const auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) {
        if (line.starts_with("[Firebase] LogEvent: ")) steps.push_back("analytics " + std::string(line.substr(21)));
        if (line == "DataManager NULL") steps.push_back("save");
    });
    AdsManager::SetStatus(AdType::Reward, AdEvent::ShowSuccess, "Shop", "Coins", AdMediation::IRON);
    // The sink is process-wide and refers to this test's local list, so the previous one is put
    // back before the test ends.
    engine::Log::SetSink(previous);
    // Counting, saving and the notice come before the listeners are told, and the format's own
    // analytics and attribution events follow last. Moving a step in SetStatus changes this list.
    EXPECT_EQ(steps, (std::vector<std::string>{"analytics ad_success", "save", "notice Thanks for watching video...!",
                                               "state ShowSuccess", "analytics ad_reward_showsuccess",
                                               "attribution af_rewarded_ad_displayed", "attribution ad_reward"}));
    EXPECT_EQ(AdsManager::totalSuccess, 1);
    EXPECT_EQ(user->adRewarded(), 1);
    EXPECT_EQ(AdsManager::LastAdEvent, AdEvent::ShowSuccess);
}

TEST_F(AdsPacingTest, ABannerReportChangesNoCounterNorTheLastEvent) {
    // The values are read first and compared later, so the test does not depend on what a reset
    // manager starts with.
    const AdEvent lastEvent = AdsManager::LastAdEvent;
    const AdType lastType = AdsManager::LastAdType;
    int raised = 0;
    const auto states = AdsManager::OnStateChanged.Subscribe(
        [&](AdType, AdEvent, const std::string&, const std::string&) { ++raised; });
    AdsManager::SetStatus(AdType::Banner, AdEvent::ShowSuccess, "default", "default", AdMediation::IRON);
    EXPECT_EQ(AdsManager::totalSuccess, 0);
    EXPECT_EQ(AdsManager::LastAdEvent, lastEvent);
    EXPECT_EQ(AdsManager::LastAdType, lastType);
    // Listeners still hear of the banner exactly once, although the counters stay as they were.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(AnalyticsCount("ad_banner_showsuccess"), 1);
    // Fatal, because back() needs a non-empty list. The general ad_banner event must be the last
    // one sent.
    ASSERT_GE(fakes.attribution->events.size(), 2u);
    EXPECT_EQ(fakes.attribution->events.back().name, "ad_banner");
}

TEST_F(AdsPacingTest, StandardRecordCarriesTheRunAndTheProfile) {
    user->SetSession(4);
    user->SetAdInterstitial(2);
    user->SetAdRewarded(5);
    fakes.reachability->reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    const auto params = AdsManager::ParamsBase("End_Race", "Level 3", AdMediation::ADMOD);
    // Placement and item are put in lower case, while the platform name keeps its capitals. The
    // total is the profile's two ad counts together, 2 + 5 = 7, and every number is passed as
    // text.
    const Base::EventParameters expected{{"internet", std::string("Carrier")},
                                         {"in_session", std::string("0")},
                                         {"session", std::string("4")},
                                         {"ad_interstitial", std::string("2")},
                                         {"ad_rewarded", std::string("5")},
                                         {"ad_platform", std::string("ADMOD")},
                                         {"placement", std::string("end_race")},
                                         {"item", std::string("level 3")},
                                         {"total", std::string("7")}};
    EXPECT_EQ(params, expected);
}

} // namespace
