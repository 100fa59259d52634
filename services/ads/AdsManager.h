#pragma once
// The single entry point through which every screen asks for an ad. A
// component on a persistent object (at most one, made from the "AdsManager"
// template when missing); almost all of its state is process-wide, so the
// show operations are static and need no reference to the object.
//
// Callers grant a rewarded video's reward only when their callback reports
// ShowSuccess; every other report leaves their screen unchanged. All of it
// runs on the main thread.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/time/WallClock.h"
#include "services/ads/AdTypes.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/EventValue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Toggle;
class RectTransform;
} // namespace engine

namespace game {
class UserData;
class GameConfig;
} // namespace game

namespace Base::Ads {

class AdsBannerArea;

class AdsManager final : public engine::Component {
    ENGINE_COMPONENT(AdsManager)

public:
    static constexpr const char* ResourcePath = "AdsManager";
    /// Seconds back from now where the pacing clock starts, so the first
    /// request of a run passes the time test.
    static constexpr double InitialPacingOffset = 600.0;

    // Values of the scene object.
    /// The networks in use; the first one is the default network.
    std::vector<AdMediation> adsNetWork{AdMediation::IRON};
    /// Switches the manager's debug log lines on (errors are always logged).
    bool isDebug = false;
    // Test controls (optional).
    engine::Ref<engine::Button> interstitialButton;
    engine::Ref<engine::Button> videoRewarded;
    engine::Ref<engine::Toggle> removeAdsToggle;
    /// Load the backup network's formats as soon as it is initialised at start-up.
    bool loadBackupOnInitDone = false;
    /// Skip the default network and use the backup path with the network's test units.
    bool testForceBackup = false;
    std::string testDeviceId;
    /// Banner height in reference units, reserved by the banner areas.
    float bannerHeight = 68.0f;
    /// Reference area of the banner areas (the UI root when not set).
    engine::Ref<engine::RectTransform> parentTransform;

    // Process-wide state of one run.
    static inline engine::Ref<AdsManager> instance;
    static inline std::vector<engine::Ref<AdsBannerArea>> AdsBannerAreaList;
    static inline std::int32_t totalSuccess = 0;
    static inline std::int32_t totalInterSuccess = 0;
    static inline std::int32_t totalRewardSuccess = 0;
    /// The start-up routine has completed.
    static inline bool IsInit = false;
    static inline bool interToReward = false;
    static inline bool rewardToInter = false;
    static inline bool isTimeToShowAds = true;
    static inline bool isTimeToShowAdOpen = true;
    static inline AdEvent LastAdEvent = AdEvent::Load;
    static inline AdType LastAdType = AdType::Inter;
    static inline AdMediation LastMediation = AdMediation::NONE;
    static inline AdsDelegate OnStateChanged;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void RemapReferences(const engine::ObjectRemap& map) override;

    // Show operations.
    static void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName,
                                 bool forceToShow = false);
    /// The interstitial at every opportunity, for controls: only while the
    /// configuration's forceInterEverywhere is set.
    void ShowInterstitial(const std::string& item);
    static void ShowVideoReward(AdCallback onSuccess, std::string placementName, std::string itemName);
    /// The start-up app-open ad with the interstitial fallback.
    static engine::Routine ShowAdOpen();

    // Queries.
    static bool InterIsReady();
    static bool RewardIsReady();
    static bool IsTimeToShowAds();
    static bool IsTimeToShowAdOpen();
    static bool IsNotShowAds();
    /// A full-screen ad (interstitial, rewarded or app-open) is on screen.
    static bool IsFullScreenAdOnScreen();
    /// The pacing clock (local date and time).
    static engine::DateTime LastTimeShowAd();
    static void SetLastTimeShowAd(engine::DateTime time);
    static std::vector<AdMediation> AdsNetwork();
    static AdMediation DefaultMediation();
    static bool HasNetwork(AdMediation mediation);
    /// The settings, or nullptr (with an error line) while the asset is missing.
    static std::shared_ptr<const AdsSettings> Settings();
    static void SetSettings(std::shared_ptr<const AdsSettings> settings);
    static bool IsDebug();
    static void SetIsDebug(bool debug);
    static bool LoadBackupOnInitDone();
    static bool TestForceBackup();
    static std::string TestDeviceId();
    static Base::Ads::BannerPos BannerPos();
    /// The data manager's live profile and configuration when it has them,
    /// otherwise the ones remembered (fresh defaults before the first load).
    static std::shared_ptr<game::UserData> UserData();
    static std::shared_ptr<game::GameConfig> GameConfig();

    // Start-up, status reports and records.
    /// Makes sure the manager object exists; false (with an error line) when
    /// it cannot be made.
    static bool CheckInstance();
    /// The start-up of the ad networks. A call made while a run is going on
    /// waits for that run to end instead of starting another.
    static engine::Routine DOInit();
    static void SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName, const std::string& itemName,
                          AdMediation mediation);
    static void ShowNotice(AdEvent adEvent);
    static EventParameters ParamsBase(const std::string& placementName, const std::string& itemName,
                                      AdMediation mediation);
    static void LogEvent(std::string_view eventName, std::optional<EventParameters> eventParams);
    static void LogEvent(AdType adType, AdEvent adEvent, std::optional<EventParameters> eventParams);
    static void LogImpressionData(AdMediation mediation, const engine::AdPaid& data);
    static void LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName,
                             const std::string& itemName);
    /// "Carrier", "Wifi" or "None".
    static std::string InternetStatus();
    static bool IsConnected();
    static std::string RegexString(std::string_view value);
    static void PauseApp(bool pause);
    /// Tweens the global volume to `endValue` over `duration` unscaled seconds.
    static void SetVolumeFade(float endValue, float duration);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);

    // Test controls.
    void TestInterstitial();
    void TestVideoReward();

    // Banners.
    static void InitBanner(Base::Ads::BannerPos bannerPos);
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void ShowBannerMediumRectangle(const std::string& placementName, float x, float y);
    static void HideBannerMediumRectangle();
    static void UpdateBannerArea();

    /// Back to the state of a fresh run (tests).
    static void ResetForTests();

private:
    static void ChooseInterNetwork(const AdCallback& onSuccess, const std::string& placementName,
                                   const std::string& itemName);
    static void ChooseRewardNetwork(const AdCallback& onSuccess, const std::string& placementName,
                                    const std::string& itemName);
    /// Records a switch to another network or format as an analytics event.
    static void LogSwitch(AdType requested, std::string_view suffix, const std::string& placementName,
                          const std::string& itemName, AdMediation mediation);
    /// Starts the AdMob initialisation with `format`'s set-up as its
    /// completion, when the backup is configured and that format is not set up.
    static void InitBackup(AdType format, std::string_view message);
    static bool PacingAllows(int thresholdSeconds, bool& result, bool logSuccesses);
    static void TrackOnScreen(AdType adType, AdEvent adEvent);
    static void CountSuccess(AdType adType, AdEvent adEvent, const std::string& placementName,
                             const std::string& itemName, AdMediation mediation);
    static void LaunchInit();
    void WireTestControls();
    void OnProfileAdsChanged(const char* line);

    static inline std::optional<engine::DateTime> lastTimeShowAd_;
    static inline std::shared_ptr<const AdsSettings> settings_;
    static inline std::shared_ptr<game::UserData> userData_;
    static inline std::shared_ptr<game::GameConfig> gameConfig_;
    /// Full-screen formats whose ad is on screen (from ShowStart to the next
    /// Close, ShowFailed, Exception or Load report of the type).
    static inline std::array<bool, 5> onScreen_{};
    static inline std::array<AdEvent, 5> onScreenEvent_{};
    /// A start-up run is going on.
    static inline bool initRunning_ = false;

    engine::Subscription vipSubscription_;
    engine::Subscription removedAdsSubscription_;
    std::vector<engine::Subscription> testControlSubscriptions_;
};

} // namespace Base::Ads
