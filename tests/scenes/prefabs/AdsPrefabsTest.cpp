// The shipped ads manager template and settings asset, offline: the start-up
// ends, requests report that nothing is there, the game keeps running, the
// reloads stop and no log line holds a key or the device id.
#include "engine/scene/Prefabs.h"
#include "framework/debug/DebugMode.h"
#include "scenes/prefabs/Prefabs.h"
#include "services/ads/AdsFixture.h"
#include "services/ads/AdvertyHelper.h"

using namespace ads_testing;
using Base::Ads::AdsManager;

namespace {

class AdsOfflineTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::Services::Reset();        // the offline services this build ships
        AdsManager::SetSettings(nullptr); // the shipped asset
        engine::Prefabs::Reset();
        game::RegisterPrefabs();
    }
    void TearDown() override {
        engine::Prefabs::Reset();
        game::DebugMode::SetIsOn(false);
        AdsTest::TearDown();
    }
};

TEST_F(AdsOfflineTest, TheShippedTemplateRunsWithoutAdsCrashesOrLeakedKeys) {
    game::DebugMode::SetIsOn(true);
    engine::LogCapture log;
    ASSERT_TRUE(AdsManager::CheckInstance());
    AdsManager::instance->isDebug = true;
    EXPECT_EQ(AdsManager::AdsNetwork(), (std::vector<AdMediation>{AdMediation::IRON, AdMediation::ADMOD}));
    AdsManager::instance->StartCoroutine(AdsManager::DOInit());
    Seconds(6.0f);
    EXPECT_TRUE(AdsManager::IsInit);
    EXPECT_FALSE(Base::Ads::AdmobHelper::IsInit); // the backup waits for the remote switch

    Reports inter, reward;
    AdsManager::ShowInterstitial(inter.Callback(), "end", "lvl", false);
    AdsManager::ShowVideoReward(reward.Callback(), "shop", "coins");
    EXPECT_EQ(inter.events, std::vector<AdEvent>{AdEvent::ShowNotAvailable});
    EXPECT_EQ(reward.events, std::vector<AdEvent>{AdEvent::ShowNotAvailable});
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    for (int i = 0; i < 10; ++i) Jump(30.0f);
    Frames(5);
    const int failures = log.Count("OnLoadFailed Error");
    for (int i = 0; i < 10; ++i) Jump(30.0f);
    Frames(5);
    EXPECT_EQ(log.Count("OnLoadFailed Error"), failures); // the reloads ended
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    const auto settings = AdsManager::Settings();
    ASSERT_TRUE(settings);
    for (const std::string& secret : {settings->ironAndroidAppKey, settings->ironIOSAppKey, settings->maxSdkKey,
                                      engine::Services::deviceIds().DeviceUniqueIdentifier()}) {
        ASSERT_FALSE(secret.empty());
        EXPECT_EQ(log.Count(secret), 0) << secret;
    }
}

TEST_F(AdsOfflineTest, TheInGameAdHelperTemplateWaitsForTheManager) {
    auto* helper = engine::Prefabs::Instantiate("AdvertyHelper");
    ASSERT_TRUE(helper);
    Step();
    ASSERT_TRUE(Base::Ads::AdvertyHelper::instance);
    EXPECT_FALSE(Base::Ads::AdvertyHelper::instance->autoInit);
    EXPECT_TRUE(Base::Ads::AdvertyHelper::instance->androidKey.empty());
}

} // namespace
