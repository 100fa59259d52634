// Banner areas and placeholders, banner retries and the medium rectangle.
#include "AdsFixture.h"
#include "engine/widgets/RectTransform.h"
#include "services/ads/AdsBannerArea.h"

#include <thread>

using namespace ads_testing;
using Base::Ads::AdsManager;
using Base::Ads::BannerPos;

namespace {

// Puts a 720 by 1360 canvas on the manager as its reference rectangle, with one stretched panel
// that reacts to the banner and one placeholder object. The shared fixture switches banners off,
// so useBanner is set before MakeManager runs the manager's first frame.
class AdsBannerTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        settings->useBanner = AdMediation::IRON;
        MakeManager();
        auto* root = engine::GameObject::Create("Canvas");
        reference = root->AddComponent<engine::RectTransform>();
        reference->SetSizeDelta({720.0f, 1360.0f});
        manager->parentTransform = reference;
        auto* panelObject = engine::GameObject::Create("Panel", root->transform());
        panel = panelObject->AddComponent<engine::RectTransform>();
        panel->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        panelObject->AddComponent<Base::Ads::AdsBannerArea>();
        placeholder = engine::GameObject::Create("BannerSlot", root->transform());
        placeholder->AddComponent<engine::RectTransform>();
        placeholder->AddComponent<Base::Ads::AdsBannerObj>();
        // MakeManager ran its frame before the canvas objects existed, so this is the first frame
        // they take part in.
        Step();
    }
    engine::RectTransform* reference = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::GameObject* placeholder = nullptr;
};

TEST_F(AdsBannerTest, AreasMakeRoomAtTheBannerEdgeUntilAdsAreSwitchedOff) {
    struct Case {
        const char* name;
        AdMediation useBanner;
        BannerPos position;
        float referenceHeight;
        float minY, maxY;
    };
    // The room is a share of the reference height: 0.05 of 1360 is 68 units. A top banner lowers
    // the panel's upper anchor to 0.95, a bottom one raises the lower anchor to 0.05. Without an
    // edge, with banners off or with a height of 0, the panel must keep its full 0 to 1 span.
    const Case cases[] = {
        {"Top", AdMediation::IRON, BannerPos::TOP, 1360.0f, 0.0f, 0.95f},
        {"Bottom", AdMediation::IRON, BannerPos::BOTTOM, 1360.0f, 0.05f, 1.0f},
        {"NoEdge", AdMediation::IRON, BannerPos::NONE, 1360.0f, 0.0f, 1.0f},
        {"BannersOff", AdMediation::NONE, BannerPos::TOP, 1360.0f, 0.0f, 1.0f},
        {"NoReferenceHeight", AdMediation::IRON, BannerPos::TOP, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a full panel, so it cannot pass or fail on what the row before left
        // behind, such as the 0.95 from "Top".
        panel->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        settings->useBanner = c.useBanner;
        settings->bannerPosition = c.position;
        reference->SetSizeDelta({720.0f, c.referenceHeight});
        AdsManager::UpdateBannerArea();
        EXPECT_NEAR(panel->anchorMin().y, c.minY, 1e-5f);
        EXPECT_NEAR(panel->anchorMax().y, c.maxY, 1e-5f);
        EXPECT_TRUE(placeholder->activeSelf());
    }
    // The last row left the height at 0 and the panel full. A real 0.95 is needed here first, or
    // the return to 1.0 after the VIP switch would prove nothing.
    settings->useBanner = AdMediation::IRON;
    settings->bannerPosition = BannerPos::TOP;
    reference->SetSizeDelta({720.0f, 1360.0f});
    AdsManager::UpdateBannerArea();
    EXPECT_NEAR(panel->anchorMax().y, 0.95f, 1e-5f);
    user->SetIsVIP(true); // the manager listens to the profile
    EXPECT_NEAR(panel->anchorMax().y, 1.0f, 1e-5f);
    EXPECT_FALSE(placeholder->activeSelf());
    // The count runs from the start of the test, so the area updates above and the VIP switch
    // together may make just one Destroy call.
    EXPECT_EQ(fakes.ironSource->CountCalls("Destroy", AdFormat::Banner), 1);
}

TEST_F(AdsBannerTest, AnAreaWithoutARectangleOnlyLogs) {
    // The object has no RectTransform, and the expected log line begins with the object's own
    // name.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<Base::Ads::AdsBannerArea>();
    engine::LogCapture log;
    bare->SetArea(0.05f, BannerPos::TOP);
    EXPECT_TRUE(log.Contains("Bare AdsBannerArea rectTransform NULL"));
}

TEST_F(AdsBannerTest, AnAdmobBannerFailureFromAWorkerIsRetriedOnceOnTheMainThread) {
    settings->useBanner = AdMediation::ADMOD;
    settings->admobAndroidBannerUnitId = "android-banner";
    // Declared before the subscription handle, so it is destroyed after it; the handler writes to
    // it by reference.
    std::vector<AdEvent> banner;
    const auto states =
        AdsManager::OnStateChanged.Subscribe([&](AdType type, AdEvent event, const std::string&, const std::string&) {
            if (type == AdType::Banner) banner.push_back(event);
        });
    // The fake gives no answer by itself, so the failures in this test come from EmitLoadFailed
    // alone.
    fakes.adMob->load(AdFormat::Banner).timing = engine::AnswerTiming::Never();
    Base::Ads::AdmobHelper::InitBanner(BannerPos::TOP);
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(fakes.adMob->LastLoadRequest(AdFormat::Banner), nullptr);
    EXPECT_EQ(fakes.adMob->LastLoadRequest(AdFormat::Banner)->position, engine::AdScreenPosition::Top);
    for (int failure = 0; failure < 2; ++failure) {
        std::thread worker([&] { fakes.adMob->EmitLoadFailed(AdFormat::Banner, {2, "no fill", ""}); });
        // Joining before Step means the failure has been raised in full before the main thread
        // runs the frame that handles it.
        worker.join();
        Step();
    }
    // InitBanner loads, the first failure is reported and loads again, and the second failure is
    // reported and ends there. A second retry would add a third Load here and in the count below.
    EXPECT_EQ(banner,
              (std::vector<AdEvent>{AdEvent::Load, AdEvent::LoadNotAvaiable, AdEvent::Load, AdEvent::LoadNotAvaiable}));
    EXPECT_EQ(fakes.adMob->CountCalls("Load", AdFormat::Banner), 2);
}

TEST_F(AdsBannerTest, TheMediumRectangleKeepsItsFirstPositionAndStaysHiddenWhenHiddenBeforeItLoads) {
    settings->admobAndroidBannerRectangleUnitId = "android-rectangle";
    // The one-second answer leaves a gap in which the rectangle is requested but not loaded, and
    // the hide call falls into it.
    fakes.adMob->load(AdFormat::MediumRectangle).timing = engine::AnswerTiming::After(1.0);
    AdsManager::ShowBannerMediumRectangle("reward", 0.0f, 0.0f);
    const auto* request = fakes.adMob->LastLoadRequest(AdFormat::MediumRectangle);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->unitId, "android-rectangle");
    EXPECT_EQ(request->position, engine::AdScreenPosition::TopLeft);
    EXPECT_FALSE(request->customPosition.has_value());
    AdsManager::HideBannerMediumRectangle();
    // 1.5 s is 90 frames, enough for the one-second answer. The load must complete without a Show,
    // since the hide came first.
    Seconds(1.5f);
    EXPECT_TRUE(Base::Ads::AdmobHelper::bannerMediumRectangleIsLoaded);
    EXPECT_EQ(fakes.adMob->CountCalls("Show", AdFormat::MediumRectangle), 0);
    // The rectangle is already loaded, so this call shows it without a new request. The last
    // request is still the first one, which is why it has no custom position despite the new
    // coordinates.
    AdsManager::ShowBannerMediumRectangle("reward", 120.7f, 300.2f);
    EXPECT_EQ(fakes.adMob->CountCalls("Show", AdFormat::MediumRectangle), 1);
    EXPECT_EQ(fakes.adMob->CountCalls("Load", AdFormat::MediumRectangle), 1);
    EXPECT_FALSE(fakes.adMob->LastLoadRequest(AdFormat::MediumRectangle)->customPosition.has_value());
}

TEST_F(AdsBannerTest, AMediumRectangleWithoutAUnitIsSkipped) {
    engine::LogCapture log;
    // The fixture fills in the interstitial and rewarded unit ids but none for the rectangle.
    AdsManager::ShowBannerMediumRectangle("reward", 0.0f, 0.0f);
    EXPECT_TRUE(log.Contains("ShowBannerMediumRectangle: adRectangleUnitId IsNullOrEmpty!"));
    EXPECT_EQ(fakes.adMob->CountCalls("Load", AdFormat::MediumRectangle), 0);
}

TEST_F(AdsBannerTest, TheIronBannerLoadsAtItsEdgeAndRetriesOnce) {
    // With failing loads, the first attempt and its one retry make two Load calls, and the
    // remaining frames must add no third.
    fakes.ironSource->load(AdFormat::Banner).succeed = false;
    Base::Ads::IronHelper::InitBanner(BannerPos::BOTTOM);
    Frames(5);
    EXPECT_EQ(fakes.ironSource->CountCalls("Load", AdFormat::Banner), 2);
    EXPECT_EQ(fakes.ironSource->LastLoadRequest(AdFormat::Banner)->position, engine::AdScreenPosition::Bottom);
    fakes.ironSource->load(AdFormat::Banner).succeed = true;
    // An explicit load still works after the retry has been used up. The single Show also proves
    // that the failed loads showed nothing.
    Base::Ads::IronHelper::LoadBanner();
    Frames(2);
    EXPECT_EQ(fakes.ironSource->CountCalls("Show", AdFormat::Banner), 1);
}

} // namespace
