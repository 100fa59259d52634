#pragma once
// The app-open ad: a full-screen AdMob ad shown when the game starts and when
// the player comes back to it. This component loads, keeps and shows it; the
// ads manager decides when (ShowAdOpen, the pause reaction).
#include "engine/core/Component.h"
#include "engine/device/Screen.h"
#include "engine/routine/Routine.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/WallClock.h"
#include "services/ads/AdTypes.h"

#include <string>

namespace Base::Ads {

class AdOpen final : public engine::Component {
    ENGINE_COMPONENT(AdOpen)

public:
    /// Hours after its load at which a kept ad is too old to show.
    static constexpr double MaxAgeHours = 3.5;
    /// Seconds DOInit waits for the network at most.
    static constexpr float InitWaitSeconds = 3.0f;

    /// The network value of its status reports.
    AdMediation mediation = AdMediation::APPOPEN;
    /// Orientation requested for the ad; the screen's own at the first load.
    engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::AutoRotation;
    /// An ad is loaded and held.
    bool ad = false;
    /// Set back to 0 after each load and before each reload a show asks for.
    std::int32_t countAutoReload = 0;

    static inline engine::Ref<AdOpen> instance;
    static inline std::string adUnitId;
    /// Names of the current show (placement and item of its status reports).
    static inline std::string placementName = "app_open";
    /// The initialisation has completed and the first load was requested.
    static inline bool IsInit = false;
    /// When the current ad finished loading (local date and time).
    static inline engine::DateTime LastTimeLoaded{};
    static inline AdEvent Status = AdEvent::Offer;

    void Awake() override;

    static engine::Routine DOInit();
    static bool IsReady();
    static void Load();
    static void ShowOpenAdIfAvailable(const std::string& placement);
    void Show(const std::string& placement);
    static void DestroyAd();

    // Events of the shown ad.
    static void OnClose();
    static void OnShowFailed(const engine::AdError* error);
    static void HandleAdDidPresentFullScreenContent();
    static void HandleAdDidRecordImpression();
    static void HandlePaidEvent(const engine::AdPaid& value);

    static void ResetForTests();

private:
    static engine::AdNetworkService& Sdk();
    static void ReportStatus(AdEvent event);
    static void OnInitialized(const engine::AdInitResult& result);
    static void OnLoaded();
    static void OnLoadFailed(const engine::AdError& error);
    /// The network's events: the load's answers, and with `showing` those of a shown ad.
    static engine::AdListener Listener(bool showing);
    static void ResumeIfPaused();

    static inline float loadStartTime_ = 0.0f;
    /// A show of this component paused the game and has not resumed it yet.
    static inline bool pausedGame_ = false;
};

} // namespace Base::Ads
