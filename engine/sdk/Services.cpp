/*
 * Keeps the one ServiceSet of the process and hands out references to its members. Both ways of
 * setting it, first use and Install, go through WithOfflineGaps, so the accessors can dereference
 * their pointer without a null test. Install drops the shared pointers of the former set, so a
 * reference taken earlier must not be kept across it.
 */
#include "engine/sdk/Services.h"

#include "engine/base/ProcessState.h"
#include "engine/sdk/OfflineAdNetwork.h"
#include "engine/sdk/OfflineAnalytics.h"
#include "engine/sdk/OfflinePlatform.h"
#include "engine/sdk/OfflineRemoteConfig.h"

namespace engine {
namespace {

template <class Offline, class Service>
void FillOffline(std::shared_ptr<Service>& slot) {
    if (!slot) slot = std::make_shared<Offline>();
}

// A member added to ServiceSet needs a line here, or its accessor would dereference null. The ad
// networks are filled by hand because their constructor takes a name, which FillOffline cannot
// pass.
ServiceSet WithOfflineGaps(ServiceSet set) {
    FillOffline<OfflineAnalytics>(set.analytics);
    FillOffline<OfflineAttribution>(set.attribution);
    FillOffline<OfflineRemoteConfig>(set.remoteConfig);
    FillOffline<OfflineMessaging>(set.messaging);
    FillOffline<OfflineConsent>(set.consent);
    FillOffline<OfflineReview>(set.review);
    FillOffline<OfflineReachability>(set.reachability);
    FillOffline<OfflineDeviceIds>(set.deviceIds);
    FillOffline<OfflineInGameAds>(set.inGameAds);
    if (!set.ironSource) set.ironSource = std::make_shared<OfflineAdNetwork>("IronSource");
    if (!set.adMob) set.adMob = std::make_shared<OfflineAdNetwork>("AdMob");
    if (!set.max) set.max = std::make_shared<OfflineAdNetwork>("MAX");
    return set;
}

ServiceSet& Current() {
    // Built at the first call, so code that runs during static initialization finds a filled set
    // too.
    static ServiceSet set = WithOfflineGaps({});
    return set;
}

} // namespace

AnalyticsService& Services::analytics() { return *Current().analytics; }
AttributionService& Services::attribution() { return *Current().attribution; }
RemoteConfigService& Services::remoteConfig() { return *Current().remoteConfig; }
MessagingService& Services::messaging() { return *Current().messaging; }
ConsentService& Services::consent() { return *Current().consent; }
ReviewService& Services::review() { return *Current().review; }
ReachabilityService& Services::reachability() { return *Current().reachability; }
DeviceIdService& Services::deviceIds() { return *Current().deviceIds; }

InGameAdService& Services::inGameAds() { return *Current().inGameAds; }

AdNetworkService& Services::adNetwork(AdNetworkId id) {
    switch (id) {
    case AdNetworkId::IronSource: return *Current().ironSource;
    case AdNetworkId::AdMob: return *Current().adMob;
    case AdNetworkId::Max: break;
    }
    // Max arrives here through its break, as would a value outside the enum.
    return *Current().max;
}

void Services::Install(ServiceSet set) { Current() = WithOfflineGaps(std::move(set)); }

namespace {
const ProcessState::Registrar kServicesReset{"engine::Services", &Services::Reset};
} // namespace

} // namespace engine
