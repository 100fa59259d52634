#pragma once
// The outside services in use. Every service starts as its offline
// implementation; the game (or a test) installs others.
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/InGameAds.h"
#include "engine/sdk/Messaging.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/RemoteConfig.h"

#include <memory>

namespace engine {

enum class AdNetworkId { IronSource, AdMob, Max };

/// One implementation of each service; an empty member means "offline".
struct ServiceSet {
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<RemoteConfigService> remoteConfig;
    std::shared_ptr<MessagingService> messaging;
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<ReviewService> review;
    std::shared_ptr<ReachabilityService> reachability;
    std::shared_ptr<DeviceIdService> deviceIds;
    std::shared_ptr<AdNetworkService> ironSource;
    std::shared_ptr<AdNetworkService> adMob;
    std::shared_ptr<AdNetworkService> max;
    std::shared_ptr<InGameAdService> inGameAds;
};

/// Main thread only.
class Services {
public:
    static AnalyticsService& analytics();
    static AttributionService& attribution();
    static RemoteConfigService& remoteConfig();
    static MessagingService& messaging();
    static ConsentService& consent();
    static ReviewService& review();
    static ReachabilityService& reachability();
    static DeviceIdService& deviceIds();
    static AdNetworkService& adNetwork(AdNetworkId id);
    static InGameAdService& inGameAds();

    /// Replaces every service; empty members get a fresh offline implementation.
    static void Install(ServiceSet set);
    /// Back to fresh offline implementations of everything.
    static void Reset() { Install({}); }
};

} // namespace engine
