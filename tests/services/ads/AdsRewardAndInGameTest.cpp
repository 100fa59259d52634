// The rewarded currency button, and the in-game ad helper and placements.
#include "AdsFixture.h"
#include "data/currency/CurrencyManager.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Toggle.h"
#include "services/ads/AdvertyHelper.h"
#include "services/ads/ButtonWatchAdToGetCurrency.h"

using namespace ads_testing;
using Base::Ads::AdvertyHelper;
using Base::Ads::ButtonWatchAdToGetCurrency;

namespace {

// Fixture in which a press needs no start-up first: the manager object exists, counts as
// initialised and has IronSource started before a test body runs.
class AdsRewardButtonTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Set before MakeManager, so the manager never exists with a different wait in the
        // configuration.
        config->timeToWaitOpenAd = 0.0f;
        MakeManager();
        // Raised by hand because these tests do not run AdsManager::DOInit; StartIron then brings
        // up the one network they use.
        Base::Ads::AdsManager::IsInit = true;
        StartIron();
    }
    // The Button and the CoinsFrom child are created before the component that works with them.
    // Nothing here assigns currencyFrom, yet the first test expects it to point at that child, so
    // the component finds it on its own. The currency is set after AddComponent, so code that runs
    // during the add still sees the default.
    ButtonWatchAdToGetCurrency* MakeButton(game::CurrencyType currency) {
        auto* object = engine::GameObject::Create("ButtonCash");
        object->AddComponent<engine::Button>();
        engine::GameObject::Create("CoinsFrom", object->transform());
        auto* button = object->AddComponent<ButtonWatchAdToGetCurrency>();
        button->currency = currency;
        return button;
    }
    // The five frames let the fake ad play its steps and deliver the reward. A test that must act
    // between the press and the reward presses the engine button itself.
    void Press(ButtonWatchAdToGetCurrency* button) {
        button->GetComponent<engine::Button>()->Press();
        Frames(5);
    }
};

// Each video pays 200, so five give 1000 and the fifth one hides the button.
TEST_F(AdsRewardButtonTest, FiveVideosPayAndHideTheButtonWhileFailuresPayNothing) {
    auto* button = MakeButton(game::CurrencyType::Soft);
    ASSERT_TRUE(button->currencyFrom);
    EXPECT_EQ(button->currencyFrom->gameObject()->name(), "CoinsFrom");
    // A video that is not there pays nothing.
    fakes.ironSource->SetReady(AdFormat::Rewarded, false);
    // With loading failing as well, a reload during the frames of Press cannot make the video
    // ready after all.
    fakes.ironSource->load(AdFormat::Rewarded).succeed = false;
    Press(button);
    EXPECT_EQ(game::CurrencyManager::TotalSoft(), 0);
    // A failed press uses up none of the five videos.
    EXPECT_EQ(button->totalInSession, 0);
    fakes.ironSource->load(AdFormat::Rewarded).succeed = true;
    for (int video = 1; video <= 5; ++video) {
        // Readiness is set anew in each round, so the result does not depend on a reload finishing
        // within the frames of the previous press.
        fakes.ironSource->SetReady(AdFormat::Rewarded, true);
        EXPECT_TRUE(button->gameObject()->activeSelf()) << video;
        Press(button);
    }
    EXPECT_EQ(game::CurrencyManager::TotalSoft(), 1000);
    EXPECT_EQ(button->totalInSession, 5);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // Five and not six: the press without a video never reached Show.
    EXPECT_EQ(fakes.ironSource->CountCalls("Show", AdFormat::Rewarded), 5);
}

TEST_F(AdsRewardButtonTest, OnlyHardPaysHardCurrency) {
    struct Case {
        game::CurrencyType currency;
        int soft, hard;
    };
    // Ad and VIP fall to the soft side, so a button set to VIP raises the soft balance from 0 to
    // 200 and leaves hard at 0.
    for (Case c : {Case{game::CurrencyType::Hard, 0, 200}, Case{game::CurrencyType::Ad, 200, 0},
                   Case{game::CurrencyType::VIP, 200, 0}}) {
        // The rounds share one user. Without the reset, the Ad round would still find the 200 hard
        // paid in the Hard round.
        user->SetTotalSoftCurrency(0);
        user->SetTotalHardCurrency(0);
        auto* button = MakeButton(c.currency);
        fakes.ironSource->SetReady(AdFormat::Rewarded, true);
        Press(button);
        EXPECT_EQ(game::CurrencyManager::TotalSoft(), c.soft) << static_cast<int>(c.currency);
        EXPECT_EQ(game::CurrencyManager::TotalHard(), c.hard) << static_cast<int>(c.currency);
    }
}

// The video still counts as a success for the manager, but the currency is paid through the
// button, so the balance stays at 0.
TEST_F(AdsRewardButtonTest, AButtonDestroyedBeforeTheRewardIsNotTouched) {
    auto* button = MakeButton(game::CurrencyType::Soft);
    button->GetComponent<engine::Button>()->Press();
    // Destroyed in the same frame as the press, before the frames that bring the reward.
    engine::DestroyImmediate(button->gameObject());
    Frames(5);
    EXPECT_EQ(Base::Ads::AdsManager::totalRewardSuccess, 1);
    EXPECT_EQ(game::CurrencyManager::TotalSoft(), 0);
}

using AdvertyTest = AdsTest;

TEST_F(AdvertyTest, TheFirstHelperStaysAndEveryPlacementRemovesItself) {
    auto* first = engine::GameObject::Create("AdvertyHelper");
    auto* toggle = engine::GameObject::Create("HideToggle")->AddComponent<engine::Toggle>();
    // The object is inactive while the component is added, so the toggle is already assigned when
    // the helper wakes up.
    first->SetActive(false);
    first->AddComponent<AdvertyHelper>()->hideAdInGameToggle = toggle;
    first->SetActive(true);
    auto* second = engine::GameObject::Create("AdvertyHelper (2)");
    second->AddComponent<AdvertyHelper>();
    Step();
    EXPECT_EQ(AdvertyHelper::instance.get(), first->GetComponent<AdvertyHelper>());
    EXPECT_FALSE(engine::GameObject::Find("AdvertyHelper (2)"));

    // A placement removes itself as soon as it is enabled.
    engine::GameObject::Create("Billboard")->AddComponent<Base::Ads::AdvertyGO>();
    Step();
    EXPECT_FALSE(engine::GameObject::Find("Billboard"));
    // Placements that woke up switched off go when the player flips the switch.
    for (const char* name : {"BillboardA", "BillboardB"}) {
        auto* placement = engine::GameObject::Create(name);
        placement->SetActive(false);
        // Disabled while its object is inactive, so activating the object wakes the placement
        // without enabling it. An enabled one would remove itself like Billboard above.
        placement->AddComponent<Base::Ads::AdvertyGO>()->SetEnabled(false);
        placement->SetActive(true);
    }
    Step();
    EXPECT_TRUE(engine::GameObject::Find("BillboardA"));
    // This is the toggle handed to the first helper; flipping it sets the shared flag and clears
    // both waiting placements.
    toggle->SetIsOn(true);
    Step();
    EXPECT_TRUE(AdvertyHelper::IsHideAdInGame);
    EXPECT_FALSE(engine::GameObject::Find("BillboardA"));
    EXPECT_FALSE(engine::GameObject::Find("BillboardB"));
}

TEST_F(AdvertyTest, StartUpWaitsForTheGameOnlyWithAutoInit) {
    auto* helper = engine::GameObject::Create("AdvertyHelper")->AddComponent<AdvertyHelper>();
    const auto run = helper->StartCoroutine(AdvertyHelper::DOInit());
    Step();
    EXPECT_FALSE(run.IsRunning()); // autoInit off: no wait for the game data
    helper->autoInit = true;
    const auto waiting = helper->StartCoroutine(AdvertyHelper::DOInit());
    Frames(3);
    EXPECT_TRUE(waiting.IsRunning()); // the game data is not loaded
    // The wait ends once the data counts as loaded and a state manager reports Main.
    game::DataManager::IsLoaded = true;
    auto* states = engine::GameObject::Create("GameStateManager")->AddComponent<Base::GameStateManager>();
    states->current = Base::GameState::Main;
    Frames(2);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(AdvertyTest, TheSdkGetsTheMainCameraAndAnUnspecifiedPlayer) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    // The tag and the camera are in place before the initialising component is added, so its
    // lookup can find them.
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject::Create("Adverty")->AddComponent<Base::Ads::InitializeAdvertySDK>();
    Step();
    ASSERT_EQ(fakes.inGameAds->cameras.size(), 1u);
    EXPECT_EQ(fakes.inGameAds->cameras[0].get(), camera);
    ASSERT_EQ(fakes.inGameAds->initializations.size(), 1u);
    EXPECT_EQ(fakes.inGameAds->initializations[0].gender, engine::InGameGender::Unspecified);
}

} // namespace
