#pragma once
// The AppLovin MAX wrapper. No network stands behind it in this system: it
// keeps the operations of the family, is never ready, initialises nothing and
// answers every show request with ShowFailed. Its banner only logs.
#include "services/ads/networks/AdsBase.h"

#include <string>

namespace Base::Ads {

class MaxHelper final : public AdsBase<MaxHelper> {
    ENGINE_COMPONENT(MaxHelper)

public:
    void Awake() override;

    /// The configured MAX banner unit of this platform (empty without settings).
    static std::string bannerId();
    static bool InterIsReady() { return false; }
    static bool RewardIsReady() { return false; }
    static void ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                 const std::string& itemName);
    static void ShowRewarded(const AdCallback& onSuccess, const std::string& placementName,
                             const std::string& itemName);
    static void Init(bool /*isDebug*/) {}

    void FormatInit(AdType) {}
    void FormatLoad(AdType) {}

    static void InitBanner(BannerPos /*position*/);
    static void LoadBanner();
    static void DestroyBanner();
    static void ShowBanner() {}
    static void HideBanner() {}

    static void ResetForTests();

private:
    static void Fail(AdType type, const AdCallback& onSuccess, const std::string& placementName,
                     const std::string& itemName);
    /// Logs the error line for an empty banner id; true when the id is set.
    static bool CheckBannerId();
};

} // namespace Base::Ads
