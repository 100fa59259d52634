/*
 * Creates one fake per service with its default script and passes them all to Services::Install in
 * one call. The struct keeps shared handles to the same objects, so a test can script and inspect
 * them after installing.
 */
#pragma once
// A complete set of fake services for tests, installed as the services in use.
#include "engine/sdk/Services.h"
#include "engine/testing/FakeAdNetwork.h"
#include "engine/testing/FakeAnalytics.h"
#include "engine/testing/FakeInGameAds.h"
#include "engine/testing/FakePlatform.h"
#include "engine/testing/FakeRemoteConfig.h"

#include <memory>

namespace engine {

// Copying this struct copies the handles, not the fakes, so both copies script the same objects.
struct FakeServices {
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
    std::shared_ptr<FakeRemoteConfig> remoteConfig = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<FakeMessaging> messaging = std::make_shared<FakeMessaging>();
    std::shared_ptr<FakeConsent> consent = std::make_shared<FakeConsent>();
    std::shared_ptr<FakeReview> review = std::make_shared<FakeReview>();
    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
    std::shared_ptr<FakeDeviceIds> deviceIds = std::make_shared<FakeDeviceIds>();
    std::shared_ptr<FakeAdNetwork> ironSource = std::make_shared<FakeAdNetwork>("IronSource");
    std::shared_ptr<FakeAdNetwork> adMob = std::make_shared<FakeAdNetwork>("AdMob");
    std::shared_ptr<FakeAdNetwork> max = std::make_shared<FakeAdNetwork>("MAX");
    std::shared_ptr<FakeInGameAds> inGameAds = std::make_shared<FakeInGameAds>();

    /// Makes these the services in use.
    void Install() const {
        // The list is positional. The three ad networks share one type, so swapping two of them
        // would still compile and only their names would tell.
        Services::Install({analytics, attribution, remoteConfig, messaging, consent, review, reachability, deviceIds,
                           ironSource, adMob, max, inGameAds});
    }
};

} // namespace engine
