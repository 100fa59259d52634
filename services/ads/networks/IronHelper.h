#pragma once
// The IronSource wrapper, the primary network: interstitials, rewarded
// videos and the banner. Every network event arrives on the main thread.
#include "engine/sdk/AdNetwork.h"
#include "services/ads/networks/AdsBase.h"

#include <string>
#include <string_view>

namespace Base::Ads {

class IronHelper final : public AdsBase<IronHelper> {
    ENGINE_COMPONENT(IronHelper)

public:
    /// The network's error code for a show that failed for want of a connection.
    static constexpr int NoInternetErrorCode = 520;

    /// The app key in use, set at initialisation (never logged).
    static inline std::string appKey = "UnSupport";
    static inline bool BannerIsInit = true;
    static inline BannerPos bannerPos = BannerPos::BOTTOM;
    /// The one banner retry of the run has been used.
    static inline bool tryLoadBanner = false;

    void Awake() override;

    static engine::AdNetworkService& Sdk();
    static bool InterIsReady();
    static bool RewardIsReady();
    static void ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                 const std::string& itemName);
    static void ShowRewarded(const AdCallback& onSuccess, const std::string& placementName,
                             const std::string& itemName);
    /// Initialises the SDK once per run; the formats are set up when it answers.
    static void Init(bool isDebug);
    /// The network's opened and ready events as analytics events.
    static void OnAdEvent(AdType type, std::string_view eventName, const engine::AdInfo& adInfo);
    static void ImpressionSuccessEvent(const engine::ImpressionData& impression);

    void FormatInit(AdType type);
    void FormatLoad(AdType type);
    void HandleLoaded(AdType type, const engine::AdInfo& info);
    void HandleLoadFailed(AdType type, const engine::AdError& error);
    void HandleShowFailed(AdType type, const engine::AdError& error);

    static void InitBanner(BannerPos position);
    static void LoadBanner();
    static void DestroyBanner();
    static void ShowBanner();
    static void HideBanner();

    static void ResetForTests();

private:
    void OnSdkInitialized(const engine::AdInitResult& result);
    engine::AdListener ListenerFor(AdType type);
    engine::AdListener BannerListener();
    /// The standard record (with the interstitial request's names) and the error.
    EventParameters ErrorParams(const engine::AdError& error) const;
    static void ReportBanner(AdEvent event);

    static inline bool sdkInitStarted_ = false;
};

} // namespace Base::Ads
