#pragma once
// The settings asset of the ad layer ("AdsSettingsAsset"): network keys, ad
// unit ids and the few tuning values. Keys and unit ids are configuration of
// the app and are never written to the log.
#include "services/ads/AdTypes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Base::Ads {

struct AdsSettings {
    static constexpr const char* ResourcePath = "AdsSettingsAsset";

    /// Interstitial successes per rewarded success before an interstitial
    /// request becomes a rewarded one; 0 or less switches the rule off.
    float ratioInterPerReward = 3.0f;
    /// IronSource reload attempts after load failures.
    std::int32_t autoRetryMax = 3;
    /// The network that serves the banner; NONE switches banners off.
    AdMediation useBanner = AdMediation::MAX;
    BannerPos bannerPosition = BannerPos::TOP;

    std::string ironAndroidAppKey, ironIOSAppKey;
    std::string adMobAndroidAppId, adMobIOSAppId;
    std::string admobAndroidBannerUnitId, admobIOSBannerUnitId;
    std::string admobAndroidInterUnitId, admobIOSInterUnitId;
    std::string admobAndroidRewaredUnitId, admobIOSRewaredUnitId;
    std::string admobAndroidBannerRectangleUnitId, admobIOSBannerRectangleUnitId;
    std::string openAnroidUnitId, openIOSUnitId;
    std::string maxSdkKey;
    std::string maxAndroidBannerUnitId, maxAndroidInterUnitId, maxAndroidRewaredUnitId, maxAndroidOpenUnitId;
    std::string maxIOSBannerUnitId, maxIOSInterUnitId, maxIOSRewaredUnitId, maxIOSOpenUnitId;

    /// True on the iPhone and macOS players, whose AdMob units are the iOS ones.
    static bool OnApplePlayer();
    /// `text` without leading and trailing blanks.
    static std::string Trimmed(std::string_view text);

    /// Reads every field present in `asset` (a wrong type or an unknown enum
    /// name keeps the default, with one line naming the asset and field).
    static AdsSettings FromJson(const nlohmann::json& asset, const std::string& path = ResourcePath);

    /// The loaded settings: read from the resource path on first use; nullptr
    /// (with the error line) while the asset is missing, so a later call tries again.
    static std::shared_ptr<const AdsSettings> Instance();
    /// Replaces the loaded settings (nullptr forgets them).
    static void SetInstance(std::shared_ptr<const AdsSettings> settings);
    static void ResetForTests() { SetInstance(nullptr); }
};

} // namespace Base::Ads
