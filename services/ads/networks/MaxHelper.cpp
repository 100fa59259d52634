/*
 * Stands in for an ad network that never has an ad: a show request is recorded and answered with
 * ShowFailed, and the banner calls only check the configured unit id and write to the log. Both
 * show methods go through Fail, and the three banner methods go through CheckBannerId, which reads
 * the settings anew through bannerId.
 */
#include "services/ads/networks/MaxHelper.h"

#include "engine/base/Log.h"

namespace Base::Ads {

void MaxHelper::Awake() {
    instance = this;
    TAG = "MAX ";
}

std::string MaxHelper::bannerId() {
    const auto settings = AdsManager::Settings();
    if (!settings) return {};
    return AdsSettings::OnApplePlayer() ? settings->maxIOSBannerUnitId : settings->maxAndroidBannerUnitId;
}

void MaxHelper::Fail(AdType type, const AdCallback& onSuccess, const std::string& placementName,
                     const std::string& itemName) {
    MaxHelper* self = instance.get();
    // Without an instance the request is not reported at all; the caller gets an exception instead
    // and has to be ready for it.
    if (!self) throw AdsUnavailable(TAG + "instance NULL");
    AdFormatShared& shared = Shared(type);
    if (!shared.isInit) self->FormatInit(type);
    // The names are stored before Report, so code that reads the shared record during the report
    // sees this request and not the previous one.
    shared.placementName = placementName;
    shared.itemName = itemName;
    Report(onSuccess, AdEvent::ShowFailed, type);
}

void MaxHelper::ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                 const std::string& itemName) {
    Fail(AdType::Inter, onSuccess, placementName, itemName);
}

void MaxHelper::ShowRewarded(const AdCallback& onSuccess, const std::string& placementName,
                             const std::string& itemName) {
    Fail(AdType::Reward, onSuccess, placementName, itemName);
}

bool MaxHelper::CheckBannerId() {
    // Missing settings and an unset id both arrive here as an empty string and give the same error
    // line.
    if (!bannerId().empty()) return true;
    engine::Log::Error(TAG + "Banner Id is NULL or EMPTY");
    return false;
}

void MaxHelper::InitBanner(BannerPos) {
    if (!instance) return;
    if (!CheckBannerId()) return;
    AdsManager::Log(TAG + "InitBanner " + bannerId() +
                    " IsNotShowAds: " + std::string(FlagText(AdsManager::IsNotShowAds())));
}

void MaxHelper::LoadBanner() { CheckBannerId(); }
void MaxHelper::DestroyBanner() { CheckBannerId(); }

void MaxHelper::ResetForTests() { ResetSharedForTests(); }

} // namespace Base::Ads
