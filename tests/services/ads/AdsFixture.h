/*
 * Gives each ads test the same starting world and takes it down again, because the managers,
 * services, clocks and time scale are process-wide and would carry over into the next test. A test
 * runs SetUp, adjusts settings and config, calls MakeManager, and then starts the networks it
 * needs. Requests are answered by the fakes as frames run, so a test steps the engine before it
 * reads results from callbacks, notices or call counts.
 */
#pragma once
// A running engine with fake outside services, a profile and configuration,
// analytics ready, a wall clock that advances with simulated time, the
// notices recorded, and builders of the ads manager object with its wrappers.
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/MainThread.h"
#include "engine/sdk/Services.h"
#include "engine/testing/FakeServices.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/notices/Toast.h"
#include "services/ads/AdOpen.h"
#include "services/ads/AdsManager.h"
#include "services/ads/networks/AdmobHelper.h"
#include "services/ads/networks/IronHelper.h"
#include "services/ads/networks/MaxHelper.h"
#include "services/analytics/FirebaseManager.h"
#include "support/EngineFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Base::Ads {
inline void PrintTo(AdEvent event, std::ostream* os) { *os << AdEventName(event); }
inline void PrintTo(AdType type, std::ostream* os) { *os << AdTypeName(type); }
} // namespace Base::Ads

namespace ads_testing {

using Base::Ads::AdEvent;
using Base::Ads::AdMediation;
using Base::Ads::AdType;
using engine::AdFormat;

// Equality and printing let whole lists of notices be compared, with readable failures.
struct Notice {
    std::string message;
    game::ToastKind kind;
    friend bool operator==(const Notice&, const Notice&) = default;
    friend void PrintTo(const Notice& n, std::ostream* os) {
        *os << n.message << " (" << static_cast<int>(n.kind) << ")";
    }
};

/// What one show request's callback received.
struct Reports {
    std::vector<AdEvent> events;
    Base::Ads::AdCallback Callback() {
        // The callback holds a pointer to this object, so the object must stay in place and
        // outlive any answer still to come. The ad type is dropped; a test that needs it passes
        // its own callback.
        return [this](AdEvent event, AdType) { events.push_back(event); };
    }
};

class AdsTest : public testing_support::EngineTest {
protected:
    static constexpr std::int64_t StartTicks = 638'000'000'000'000'000; // a day in 2022

    void SetUp() override {
        EngineTest::SetUp();
        // Actions still queued by an earlier test would otherwise run in this one's first frame.
        engine::MainThread::Clear();
        ResetProcessState();
        // Reads simulated time, so 2.5 s of frames move the clock by 25,000,000 ticks. Unscaled
        // time is used because an ad on screen sets the time scale to 0 and the clock must still
        // run. The multiplication is done in double, as float holds only about seven digits.
        engine::WallClock::SetUtcSource([this] {
            return StartTicks + clockShiftTicks +
                   static_cast<std::int64_t>(static_cast<double>(engine::Time::unscaledTime()) *
                                             engine::DateTime::TicksPerSecond);
        });
        // Local time equals UTC, so results do not depend on the machine's time zone.
        engine::WallClock::SetLocalOffset([](std::int64_t) { return std::int64_t{0}; });
        fakes = engine::FakeServices{};
        fakes.Install();
        notices.clear();
        clockShiftTicks = 0;
        user = std::make_shared<game::UserData>();
        // High enough to pass the level gate, which these tests meet at level 1.
        user->totalComplete = 3;
        config = std::make_shared<game::GameConfig>();
        game::DataManager::UserData = user;
        game::DataManager::GameConfig = config;
        settings = std::make_shared<Base::Ads::AdsSettings>();
        // Keeps banner calls out of tests that are not about banners.
        settings->useBanner = AdMediation::NONE;
        settings->admobAndroidInterUnitId = "android-inter";
        settings->admobIOSInterUnitId = "ios-inter";
        settings->admobAndroidRewaredUnitId = "android-reward";
        settings->admobIOSRewaredUnitId = "ios-reward";
        Base::Ads::AdsManager::SetSettings(settings);
        game::Toast::SetPresenter(
            [this](const std::string& message, float, game::ToastKind kind) {
                notices.push_back({message, kind});
            },
            this);
        auto* firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<Base::FirebaseManager>();
        // The start-up check is switched off before any frame runs, and the status is set directly
        // instead.
        firebase->initAtStart = false;
        Base::FirebaseManager::AnalyticStatus = Base::FirebaseStatus::Initialized;
    }

    void TearDown() override {
        game::Toast::ClearPresenter(this);
        // The engine goes first, so that objects being destroyed still find the static state and
        // the services they use.
        engine.reset();
        ResetProcessState();
        engine::Services::Reset();
        // The source set in SetUp refers to this fixture and must not stay installed after it.
        engine::WallClock::SetUtcSource(nullptr);
        engine::WallClock::SetLocalOffset(nullptr);
        // A test may end with an ad still open and the scale at 0, which would stop scaled time in
        // the next test.
        engine::Time::SetTimeScale(1.0f);
        engine::MainThread::Clear();
        EngineTest::TearDown();
    }

    static void ResetProcessState() {
        Base::Ads::AdsManager::ResetForTests();
        Base::FirebaseManager::ResetForTests();
        game::DataManager::ResetForTests();
    }

    /// The manager object with its three wrappers and the app-open component,
    /// as the shipped template has them.
    Base::Ads::AdsManager* MakeManager(std::vector<AdMediation> networks = {AdMediation::IRON}) {
        auto* root = engine::GameObject::Create("AdsManager");
        manager = root->AddComponent<Base::Ads::AdsManager>();
        // The network list and each wrapper's mediation are set before Step, so they are in place
        // when the components get their first frame.
        manager->adsNetWork = std::move(networks);
        manager->isDebug = true;
        engine::GameObject::Create("IronHelper", root->transform())->AddComponent<Base::Ads::IronHelper>()->mediation =
            AdMediation::IRON;
        engine::GameObject::Create("AdmobHelper", root->transform())
            ->AddComponent<Base::Ads::AdmobHelper>()
            ->mediation = AdMediation::ADMOD;
        engine::GameObject::Create("MaxHelper", root->transform())->AddComponent<Base::Ads::MaxHelper>()->mediation =
            AdMediation::MAX;
        engine::GameObject::Create("AdOpen", root->transform())->AddComponent<Base::Ads::AdOpen>();
        Step();
        return manager;
    }

    /// IronSource initialised with both formats loaded (ready) unless told otherwise.
    void StartIron() {
        Base::Ads::IronHelper::Init(false);
        // The initialisation and the loads are answered over frames, so nothing is ready before
        // these have run.
        Frames(3);
    }

    /// The AdMob interstitial and rewarded formats set up and loaded.
    void StartAdmobFormats() {
        Base::Ads::AdmobHelper::InitInter();
        Base::Ads::AdmobHelper::InitReward();
        Frames(2);
    }

    // Adding 0.5 rounds to the nearest frame, so a product of 41.99 gives 42 frames and not 41.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// One long frame: the unscaled clock (and the wall clock) jump ahead.
    void Jump(float seconds) { engine->Step(seconds); }

    // Counts whole-name matches; a name that only contains the text does not count.
    int Count(const std::vector<std::string>& names, const std::string& name) const {
        int n = 0;
        for (const auto& each : names) n += each == name;
        return n;
    }
    int AnalyticsCount(const std::string& name) const { return Count(fakes.analytics->EventNames(), name); }

    engine::FakeServices fakes;
    std::shared_ptr<game::UserData> user;
    std::shared_ptr<game::GameConfig> config;
    std::shared_ptr<Base::Ads::AdsSettings> settings;
    std::vector<Notice> notices;
    // Null until MakeManager runs. The engine owns the object, so the pointer is dead once
    // TearDown resets the engine.
    Base::Ads::AdsManager* manager = nullptr;
    /// Moves the wall clock against simulated time (100 ns ticks).
    std::int64_t clockShiftTicks = 0;
};

} // namespace ads_testing
