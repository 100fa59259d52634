// The start-up of the networks, revenue records from worker threads, and the
// automatic reloads after load failures.
#include "AdsFixture.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"

#include <variant>

using namespace ads_testing;
using Base::Ads::AdsManager;

namespace {

// Here the networks start through the real DOInit coroutine in most tests, while the rest call
// StartIron to reach the later behaviour directly.
class AdsStartupTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        config->timeToWaitOpenAd = 0.0f; // no app-open initialisation on the AdMob fake
    }
    /// Runs the start-up on the manager to its end (at most `seconds`).
    void RunInit(float seconds = 5.0f) {
        manager->StartCoroutine(AdsManager::DOInit());
        Seconds(seconds);
    }
    // Keeps the lines in log order, so one comparison shows both which networks started and in
    // which sequence.
    std::vector<std::string> InitLines(const engine::LogCapture& log) const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.message.starts_with("[AdsManager] Init ")) lines.push_back(line.message);
        return lines;
    }
};

// AdMob behind IRON starts only with adUseBackup, and then loads only with loadBackupOnInitDone.
// As the first network it needs neither switch and loads at once.
TEST_F(AdsStartupTest, NetworksStartInTheirOrderAndOnlyWithTheBackupSwitch) {
    struct Case {
        std::vector<AdMediation> networks;
        bool adUseBackup;
        bool loadBackup;
        std::vector<std::string> lines;
        // Two AdMob loads stand for one interstitial and one rewarded ad.
        int ironInits, admobInits, admobLoads;
    };
    const Case cases[] = {
        {{AdMediation::IRON}, false, false, {"[AdsManager] Init IRON"}, 1, 0, 0},
        {{AdMediation::IRON, AdMediation::ADMOD}, false, false, {"[AdsManager] Init IRON"}, 1, 0, 0},
        {{AdMediation::IRON, AdMediation::ADMOD},
         true,
         false,
         {"[AdsManager] Init IRON", "[AdsManager] Init ADMOD"},
         1,
         1,
         0},
        {{AdMediation::IRON, AdMediation::ADMOD},
         true,
         true,
         {"[AdsManager] Init IRON", "[AdsManager] Init ADMOD"},
         1,
         1,
         2},
        {{AdMediation::ADMOD}, false, false, {"[AdsManager] Init ADMOD"}, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back() + (c.adUseBackup ? " backup" : "") + (c.loadBackup ? " load" : ""));
        // Every row gets a fresh world. The framework has already run SetUp for the first row and
        // runs TearDown after the last, so the calls stay paired. The row's switches are applied
        // after this pair, so the renewed set-up cannot undo them.
        TearDown();
        SetUp();
        config->adUseBackup = c.adUseBackup;
        MakeManager(c.networks);
        manager->loadBackupOnInitDone = c.loadBackup;
        engine::LogCapture log;
        RunInit();
        EXPECT_TRUE(AdsManager::IsInit);
        EXPECT_EQ(InitLines(log), c.lines);
        EXPECT_EQ(fakes.ironSource->CountCalls("Initialize"), c.ironInits);
        EXPECT_EQ(fakes.adMob->CountCalls("Initialize"), c.admobInits);
        EXPECT_EQ(fakes.adMob->CountCalls("Load"), c.admobLoads);
    }
}

TEST_F(AdsStartupTest, AMissingSettingsAssetStopsTheStartUpAndTheNextRequestRetries) {
    MakeManager();
    AdsManager::SetSettings(nullptr);
    const auto assets = engine::Resources::AssetsRoot();
    // With the settings cleared and no asset under this root, DOInit finds nothing to read and
    // stops before it touches a network.
    engine::Resources::SetAssetsRoot(dataDir.path());
    engine::LogCapture log;
    RunInit();
    EXPECT_FALSE(AdsManager::IsInit);
    EXPECT_TRUE(log.Contains("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings"));
    EXPECT_EQ(fakes.ironSource->CountCalls("Initialize"), 0);
    AdsManager::SetSettings(settings);
    engine::Resources::SetAssetsRoot(assets);
    // A request made while the manager is not initialised starts the start-up again, and this time
    // the settings are there. The callback may be null because only that side effect is of
    // interest.
    AdsManager::ShowVideoReward(nullptr, "shop", "coins");
    Seconds(2.0f);
    EXPECT_TRUE(AdsManager::IsInit);
    EXPECT_EQ(fakes.ironSource->CountCalls("Initialize"), 1);
}

TEST_F(AdsStartupTest, RequestsDuringARunWaitForItInsteadOfStartingAnother) {
    MakeManager();
    // The consent answer takes a second, which holds the run open while both requests arrive, one
    // in the same frame and one a frame later.
    fakes.consent->timing = engine::AnswerTiming::After(1.0);
    manager->StartCoroutine(AdsManager::DOInit());
    AdsManager::ShowInterstitial(nullptr, "a", "a", false);
    Step();
    AdsManager::ShowVideoReward(nullptr, "b", "b");
    Seconds(3.0f);
    EXPECT_TRUE(AdsManager::IsInit);
    // A second run would have initialised IronSource again, so the count of 1 shows that both
    // requests joined the first.
    EXPECT_EQ(fakes.ironSource->CountCalls("Initialize"), 1);
}

TEST_F(AdsStartupTest, AdmobThatNeverAnswersEndsTheRunAndALateAnswerLoadsEachFormatOnce) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* interUnit;
        const char* rewardUnit;
    };
    for (const Case& c : {Case{engine::RuntimePlatform::Android, "android-inter", "android-reward"},
                          Case{engine::RuntimePlatform::Other, "android-inter", "android-reward"},
                          Case{engine::RuntimePlatform::OSXPlayer, "ios-inter", "ios-reward"}}) {
        SCOPED_TRACE(c.interUnit);
        TearDown();
        SetUp();
        engine::Application::SetPlatform(c.platform);
        config->adUseBackup = true;
        MakeManager({AdMediation::IRON, AdMediation::ADMOD});
        manager->loadBackupOnInitDone = true;
        // The answer is held back rather than dropped, so it can be released later in the round.
        fakes.adMob->initTiming = engine::AnswerTiming::Never();
        fakes.ironSource->SetReady(AdFormat::Interstitial, false);
        // Not ready and unable to load: IronSource can neither serve the interstitial below nor
        // recover in the meantime, which pushes the request to AdMob.
        fakes.ironSource->load(AdFormat::Interstitial).succeed = false;
        manager->StartCoroutine(AdsManager::DOInit());
        Seconds(2.0f);
        // Checked on both sides of the limit: after 2 s the run still waits, after 4 s it has
        // ended without AdMob.
        EXPECT_FALSE(AdsManager::IsInit);
        Seconds(2.0f); // the AdMob wait gives up after about 3 s
        EXPECT_TRUE(AdsManager::IsInit);
        // A request IronSource cannot serve joins the pending AdMob start.
        AdsManager::ShowInterstitial(nullptr, "end", "lvl", false);
        // Still 1 although the run gave up on AdMob: the pending start is reused.
        EXPECT_EQ(fakes.adMob->CountCalls("Initialize"), 1);
        fakes.adMob->answers.ReleaseHeld();
        Frames(3);
        EXPECT_TRUE(Base::Ads::AdmobHelper::IsInit);
        // Both loadBackupOnInitDone and the waiting request ask for ads once AdMob answers, yet
        // each format is loaded a single time.
        EXPECT_EQ(fakes.adMob->CountCalls("Load", AdFormat::Interstitial), 1);
        EXPECT_EQ(fakes.adMob->CountCalls("Load", AdFormat::Rewarded), 1);
        // Fatal on purpose, as the next line dereferences the pointer.
        ASSERT_NE(fakes.adMob->LastLoadRequest(AdFormat::Interstitial), nullptr);
        EXPECT_EQ(fakes.adMob->LastLoadRequest(AdFormat::Interstitial)->unitId, c.interUnit);
        EXPECT_EQ(fakes.adMob->LastLoadRequest(AdFormat::Rewarded)->unitId, c.rewardUnit);
    }
}

// The forced backup replaces the units from the settings with those the network offers for
// testing, in both formats.
TEST_F(AdsStartupTest, TestForceBackupLoadsTheNetworksTestUnits) {
    config->adUseBackup = true;
    MakeManager({AdMediation::IRON, AdMediation::ADMOD});
    manager->testForceBackup = true;
    RunInit();
    ASSERT_NE(fakes.adMob->LastLoadRequest(AdFormat::Interstitial), nullptr);
    EXPECT_EQ(fakes.adMob->LastLoadRequest(AdFormat::Interstitial)->unitId,
              fakes.adMob->TestUnitId(AdFormat::Interstitial));
    EXPECT_EQ(fakes.adMob->LastLoadRequest(AdFormat::Rewarded)->unitId, fakes.adMob->TestUnitId(AdFormat::Rewarded));
}

const engine::AnalyticsValue* Parameter(const engine::RecordedAnalyticsEvent& event, std::string_view name) {
    return event.Find(name);
}

TEST_F(AdsStartupTest, PaidEventsFromAWorkerAreRecordedOnceOnTheMainThread) {
    MakeManager({AdMediation::IRON, AdMediation::ADMOD});
    StartIron();
    StartAdmobFormats();
    const auto before = fakes.analytics->events.size();
    fakes.adMob->EmitPaidFromWorker(AdFormat::Interstitial, engine::AdValue{1'500'000, "EUR"});
    // The worker's call leaves the list unchanged; the two records appear during the next Step on
    // the main thread.
    EXPECT_EQ(fakes.analytics->events.size(), before);
    Step();
    ASSERT_EQ(fakes.analytics->events.size(), before + 2);
    const auto& impression = fakes.analytics->events[before];
    EXPECT_EQ(impression.name, "ad_impression");
    EXPECT_EQ(fakes.analytics->events[before + 1].name, "paid_ad_impression");
    // The amount arrives in millionths: 1'500'000 becomes 1.5, and the currency is passed on
    // unchanged.
    EXPECT_EQ(*Parameter(impression, "value"), engine::AnalyticsValue(1.5));
    EXPECT_EQ(*Parameter(impression, "currency"), engine::AnalyticsValue(std::string("EUR")));
    // Text values get an underscore before each further capital, so ADMOD is sent as a_d_m_o_d.
    EXPECT_EQ(*Parameter(impression, "ad_platform"), engine::AnalyticsValue(std::string("a_d_m_o_d")));

    engine::LogCapture log;
    // The optional values are left empty. The record then carries 0.0 and the log line ends in
    // 0.00000 USD, instead of the event being dropped.
    fakes.ironSource->EmitPaidFromWorker(
        AdFormat::Rewarded,
        engine::ImpressionData{"UnityAds", "rewarded_video", "Main", "US", std::nullopt, std::nullopt});
    Step();
    const auto& iron = fakes.analytics->events.back();
    EXPECT_EQ(iron.name, "paid_ad_impression");
    EXPECT_EQ(*Parameter(iron, "value"), engine::AnalyticsValue(0.0));
    EXPECT_EQ(*Parameter(iron, "ad_platform"), engine::AnalyticsValue(std::string("i_r_o_n")));
    EXPECT_EQ(*Parameter(iron, "ad_source"), engine::AnalyticsValue(std::string("unity_ads")));
    EXPECT_TRUE(log.Contains("--------> ad_impression IRON unity_ads rewarded_video main 0.00000 USD"));
}

TEST_F(AdsStartupTest, LoadFailuresReloadThreeTimesFifteenSecondsApart) {
    MakeManager();
    // Set before StartIron, because starting the network makes the first load.
    fakes.ironSource->load(AdFormat::Interstitial).succeed = false;
    StartIron();
    const auto loads = [&] { return fakes.ironSource->CountCalls("Load", AdFormat::Interstitial); };
    EXPECT_EQ(loads(), 1);
    std::vector<float> reloadTimes;
    float lastLoad = engine::Time::unscaledTime();
    // At 60 frames a second this covers 100 s. Three reloads end after about 45 s, so a fourth one
    // at 60 s would be noticed.
    for (int frame = 0; frame < 60 * 100; ++frame) {
        const int before = loads();
        Step();
        // Frames without a new load are skipped; otherwise the time since the previous load is
        // noted. The tolerance of 0.1 s below absorbs the rounding to whole frames.
        if (loads() == before) continue;
        reloadTimes.push_back(engine::Time::unscaledTime() - lastLoad);
        lastLoad = engine::Time::unscaledTime();
    }
    ASSERT_EQ(reloadTimes.size(), 3u); // and no fourth
    for (float gap : reloadTimes) EXPECT_NEAR(gap, 15.0f, 0.1f);
    // A ready event starts the count again.
    fakes.ironSource->EmitLoaded(AdFormat::Interstitial);
    Step();
    // Without this the network would still hold an ad, and the failure below would not describe a
    // format in need of a reload.
    fakes.ironSource->SetReady(AdFormat::Interstitial, false); // the ad went stale
    fakes.ironSource->EmitLoadFailed(AdFormat::Interstitial, {3, "no fill", ""});
    Seconds(16.0f);
    // One load at the start, three reloads and one after the new failure make 5. Had the ready
    // event not reset the count, it would stay at 4.
    EXPECT_EQ(loads(), 5);
}

TEST_F(AdsStartupTest, ALoadFailureLeavesAGamePausedByAnotherScreenPaused) {
    MakeManager();
    StartIron();
    // Stands for another screen that stopped the game. No ad is showing, so the failure handler
    // has no pause of its own to lift and must leave the clock alone.
    engine::Time::SetTimeScale(0.0f);
    fakes.ironSource->EmitLoadFailed(AdFormat::Interstitial, {3, "no fill", ""});
    Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

} // namespace
