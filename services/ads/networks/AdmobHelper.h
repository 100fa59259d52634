#pragma once
// The AdMob wrapper: the backup network for interstitials and rewarded ads,
// and the network of the AdMob banner and the medium rectangle. Every network
// event arrives on the main thread.
#include "engine/routine/Routine.h"
#include "engine/sdk/AdNetwork.h"
#include "services/ads/networks/AdsBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Base::Ads {

class AdmobHelper final : public AdsBase<AdmobHelper> {
    ENGINE_COMPONENT(AdmobHelper)

public:
    /// A completion action of the initialisation (a plain function, so a
    /// start-up routine can pass it safely across its waits).
    using InitDone = void (*)();
    /// Seconds DOInit waits for the network at most.
    static constexpr float InitWaitSeconds = 3.0f;

    /// The SDK has finished initialising.
    static inline bool IsInit = false;
    /// The interstitial's load state.
    static inline AdEvent StatusAdInter = AdEvent::Offer;
    // Banner and medium rectangle.
    static inline bool bannerView = false;
    static inline std::string bannerAdUnitId;
    static inline BannerPos bannerPos = BannerPos::BOTTOM;
    static inline bool tryLoadBanner = false;
    static inline bool bannerMediumRectangle = false;
    static inline bool bannerMediumRectangleIsLoaded = false;
    static inline bool bannerMediumRectangleIsRequestShow = false;
    static inline std::string lastPlacementBannerMediumRectangle = "default";

    /// The unit ids in use.
    std::string adInterUnitId;
    std::string adRewardUnitId;

    void Awake() override;

    static engine::AdNetworkService& Sdk();
    static bool InterIsReady();
    static bool RewardIsReady();
    static void ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                 const std::string& itemName);
    static void ShowRewarded(const AdCallback& onSuccess, const std::string& placementName,
                             const std::string& itemName);
    /// Initialises the SDK, or joins the initialisation under way (its
    /// completion action and loadOnInitDone are added to it). Waits at most
    /// InitWaitSeconds; the completion may run later.
    static engine::Routine DOInit(bool isDebug, InitDone onInitDone, bool loadOnInitDone);
    /// Sets up and loads the format (on the wrapper object, when it exists).
    static void InitInter();
    static void InitReward();
    /// The same, only while the format is not set up yet.
    static void InitInterOnce();
    static void InitRewardOnce();
    static void OnPaidEvent(const engine::AdPaid& value);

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
    static void ShowBannerMediumRectangle(const std::string& placement, float x, float y);
    static void ShowBannerMediumRectangle(AdBannerPosition position, std::string placement, float x, float y,
                                          std::string adRectangleUnitId);
    static void HideBannerMediumRectangle();

    static void ResetForTests();

private:
    static void StartInitialize(bool isDebug);
    static void OnInitialized(const engine::AdInitResult& result);
    static void InitFailed(const std::string& message);
    std::string UnitFor(AdType type) const;
    engine::AdListener ListenerFor(AdType type);
    static void ReportBanner(AdEvent event, const std::string& placement, const std::string& item);

    static inline bool initPending_ = false;
    static inline bool pendingLoad_ = false;
    static inline std::vector<InitDone> pendingDone_;
    static inline engine::AdLoadRequest mediumRectangleRequest_;
};

} // namespace Base::Ads
