/*
 * Brings up the ads manager over fake services, then lets a test script how rewarded ads end and
 * count their shows. Fakes and settings go in before the prefab is instantiated, and the frames
 * run afterwards let start-up work finish.
 */
#include "support/game/FakeAds.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Prefabs.h"
#include "scenes/prefabs/Prefabs.h"
#include "services/ads/AdsManager.h"
#include "services/ads/networks/IronHelper.h"
#include "services/analytics/FirebaseManager.h"

#include <memory>

namespace testing_support {

FakeAds::FakeAds(engine::Engine& engine, engine::FakeServices& fakes) : fakes_(fakes) {
    fakes_.Install();
    Base::Ads::AdsManager::SetSettings(std::make_shared<Base::Ads::AdsSettings>());
    Base::FirebaseManager::AnalyticStatus = Base::FirebaseStatus::Initialized;
    // Registers the prefabs only when the test has not done so already.
    if (!engine::Prefabs::Has(Base::Ads::AdsManager::ResourcePath)) game::RegisterPrefabs();
    engine::Prefabs::Instantiate(Base::Ads::AdsManager::ResourcePath);
    engine.Step();
    Base::Ads::AdsManager::IsInit = true;
    Base::Ads::IronHelper::Init(false);
    engine.RunFrames(3);
}

FakeAds::~FakeAds() { Base::Ads::AdsManager::ResetForTests(); }

void FakeAds::FailNextRewarded() {
    // The ad opens and then fails, so the script holds no reward or close step.
    network().show(engine::AdFormat::Rewarded) =
        engine::AdShowScript::Steps({engine::AdShowStep::Opened, engine::AdShowStep::ShowFailed});
}

void FakeAds::WatchRewardedToTheEnd() {
    network().show(engine::AdFormat::Rewarded) = engine::AdShowScript::Full(engine::AdFormat::Rewarded);
}

int FakeAds::RewardedShows() const {
    return static_cast<int>(fakes_.ironSource->CountCalls("Show", engine::AdFormat::Rewarded));
}

} // namespace testing_support
