/*
 * Drives AdMob in two ways: interstitials and rewarded ads go through the shared operations of
 * AdsBase, while the banner and medium rectangle are run here with static flags. DOInit starts the
 * SDK, and OnInitialized then sets up the requested formats and runs the waiting completion
 * actions. For a full-screen format, FormatInit chooses the unit and subscribes the listener, and
 * FormatLoad requests an ad. Network events come back through the Handle methods, which record the
 * status before AdsBase reacts, often by calling FormatLoad again. The SDK and banner state is
 * static, so it outlives the wrapper object.
 */
#include "services/ads/networks/AdmobHelper.h"

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/sdk/Services.h"
#include "engine/time/Time.h"
#include "framework/debug/DebugMode.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <variant>

namespace Base::Ads {
namespace {

/// A custom banner coordinate cut to a whole number of screen units.
int WholeUnits(float value) {
    // NaN and infinity become 0, and the clamp keeps the rest within int range, because casting a
    // float that does not fit is undefined. The cast cuts toward zero: 12.9 gives 12 and -12.9
    // gives -12.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::clamp(value, -1.0e6f, 1.0e6f));
}

} // namespace

void AdmobHelper::Awake() {
    // The object that woke last is the instance. The static entry points reach the wrapper through
    // it, and ShowFormat throws AdsUnavailable while it is null.
    instance = this;
    TAG = "ADMOB ";
}

engine::AdNetworkService& AdmobHelper::Sdk() { return engine::Services::adNetwork(engine::AdNetworkId::AdMob); }

bool AdmobHelper::InterIsReady() { return inter.isInit && Sdk().IsReady(engine::AdFormat::Interstitial); }
bool AdmobHelper::RewardIsReady() { return reward.isInit && Sdk().IsReady(engine::AdFormat::Rewarded); }

void AdmobHelper::ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                   const std::string& itemName) {
    // The last argument is only log text for a missing ad while online; the caller receives
    // ShowNotAvailable.
    ShowFormat(AdType::Inter, onSuccess, placementName, itemName, "Not Ready");
}

void AdmobHelper::ShowRewarded(const AdCallback& onSuccess, const std::string& placementName,
                               const std::string& itemName) {
    ShowFormat(AdType::Reward, onSuccess, placementName, itemName, "NotAvailable");
}

// Several callers may run this at once: the first starts the SDK, and the others add their
// requests and wait on the same IsInit flag.
engine::Routine AdmobHelper::DOInit(bool isDebug, InitDone onInitDone, bool loadOnInitDone) {
    // Without a wrapper object the routine ends at once and onInitDone is not run.
    if (!instance) {
        engine::Log::Error(TAG + "AdmobHelper NULL");
        co_return;
    }
    // Once the SDK is up the action runs immediately, and loadOnInitDone has no effect.
    if (IsInit) {
        if (onInitDone) onInitDone();
        co_return;
    }
    // The same function passed by two callers is kept once, so it runs once.
    if (onInitDone && std::find(pendingDone_.begin(), pendingDone_.end(), onInitDone) == pendingDone_.end())
        pendingDone_.push_back(onInitDone);
    // One caller asking for loading is enough; a later false does not cancel it.
    pendingLoad_ = pendingLoad_ || loadOnInitDone;
    bool failed = false;
    if (!initPending_) {
        // Set before the SDK call, so that a completion arriving during that call can clear it and
        // not have it overwritten afterwards.
        initPending_ = true;
        try {
            StartInitialize(isDebug);
        } catch (const std::exception& e) {
            // Clearing the flag lets a later DOInit try again. The queued actions and the load
            // request stay in place for that attempt.
            initPending_ = false;
            failed = true;
            InitFailed(e.what());
        }
    }
    float waited = 0.0f;
    // Unscaled time keeps the limit running while the game is paused. Reaching it ends only this
    // wait: OnInitialized can still arrive later and run the actions.
    while (!IsInit && !failed && waited < InitWaitSeconds) {
        co_await engine::NextFrame{};
        waited += engine::Time::unscaledDeltaTime();
    }
    co_await engine::NextFrame{};
}

void AdmobHelper::StartInitialize(bool isDebug) {
    const auto settings = AdsManager::Settings();
    // Caught in DOInit, which passes the message to InitFailed.
    if (!settings) throw AdsUnavailable("AdsSettings NULL");
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    engine::AdNetworkInit init;
    init.pauseAppOnBackground = true;
    init.disableMediationInitialization = true;
    init.debug = isDebug;
    // The app id is only logged here; it is not put into init.
    engine::Log::Info(TAG + "Init: " + (android ? settings->adMobAndroidAppId : settings->adMobIOSAppId));
    Sdk().Initialize(init, [](const engine::AdInitResult& result) { OnInitialized(result); });
}

void AdmobHelper::OnInitialized(const engine::AdInitResult& result) {
    initPending_ = false;
    // The loads are requested before IsInit is set and before the completion actions run, so those
    // actions find the formats already set up.
    if (pendingLoad_) {
        InitInter();
        InitReward();
        const auto settings = AdsManager::Settings();
        if (settings && settings->useBanner == AdMediation::ADMOD) InitBanner(settings->bannerPosition);
    }
    IsInit = true;
    AdsManager::Log(TAG + "Initialize: DONE " + result.statusText);
    // The list is emptied before the actions run, so none of them is left to run a second time.
    const std::vector<InitDone> done = std::exchange(pendingDone_, {});
    pendingLoad_ = false;
    for (InitDone action : done) action();
}

void AdmobHelper::InitFailed(const std::string& message) {
    engine::Log::Exception(TAG + "Init: " + message);
    // The analytics event has its own guard: an exception from it would otherwise escape through
    // DOInit's catch block and end the routine.
    try {
        AdsManager::LogEvent("ad_init_exception", EventParameters{{"errorDescription", message}, {"mediation", TAG}});
    } catch (const std::exception& e) {
        engine::Log::Error(TAG + "Log Firebase: " + e.what());
    }
}

void AdmobHelper::InitInter() {
    if (AdmobHelper* self = instance.get()) self->FormatInit(AdType::Inter);
}

void AdmobHelper::InitReward() {
    if (AdmobHelper* self = instance.get()) self->FormatInit(AdType::Reward);
}

void AdmobHelper::InitInterOnce() {
    if (!inter.isInit) InitInter();
}

void AdmobHelper::InitRewardOnce() {
    if (!reward.isInit) InitReward();
}

// Forced backup testing takes precedence over the settings and uses the SDK's test units. Without
// settings the id is empty.
std::string AdmobHelper::UnitFor(AdType type) const {
    if (AdsManager::TestForceBackup()) return Sdk().TestUnitId(FormatOf(type));
    const auto settings = AdsManager::Settings();
    if (!settings) return {};
    const bool apple = AdsSettings::OnApplePlayer();
    if (type == AdType::Reward) return apple ? settings->admobIOSRewaredUnitId : settings->admobAndroidRewaredUnitId;
    return apple ? settings->admobIOSInterUnitId : settings->admobAndroidInterUnitId;
}

void AdmobHelper::FormatInit(AdType type) {
    std::string& unit = type == AdType::Reward ? adRewardUnitId : adInterUnitId;
    // The unit is chosen again on every call, so a repeated InitInter or InitReward picks up
    // changed settings, while the listener is subscribed only the first time.
    unit = UnitFor(type);
    AdsManager::Log(TAG + std::string(AdTypeName(type)) + "Load: " + unit +
                    " TestForceBackup: " + std::string(FlagText(AdsManager::TestForceBackup())));
    AdFormatShared& shared = Shared(type);
    if (!shared.isInit) {
        Sdk().SetListener(FormatOf(type), ListenerFor(type));
        shared.isInit = true;
    }
    FormatLoad(type);
}

// Also the reload step of AdsBase after a close, a failed show or a failed load. Exceptions stop
// here because some of those callers have no handler of their own.
void AdmobHelper::FormatLoad(AdType type) {
    try {
        engine::AdLoadRequest request;
        request.unitId = type == AdType::Reward ? adRewardUnitId : adInterUnitId;
        // Set before the request, so a load event that follows has the last word. If an ad is
        // ready already, LoadUnlessReady returns true and the status becomes LoadAvaiable without
        // a new request.
        if (type == AdType::Inter && !Sdk().IsReady(engine::AdFormat::Interstitial)) StatusAdInter = AdEvent::Load;
        if (LoadUnlessReady(type, request) && type == AdType::Inter) StatusAdInter = AdEvent::LoadAvaiable;
    } catch (const std::exception& e) {
        engine::Log::Exception(TAG + std::string(AdTypeName(type)) + "Load " + e.what());
    }
}

// Adds revenue reporting to the events that AdsBase handles alike for all wrappers.
engine::AdListener AdmobHelper::ListenerFor(AdType type) {
    engine::AdListener listener = FormatListener(type);
    listener.onPaid = [](const engine::AdPaid& paid) { OnPaidEvent(paid); };
    return listener;
}

void AdmobHelper::HandleLoaded(AdType type, const engine::AdInfo&) {
    if (type == AdType::Inter) StatusAdInter = AdEvent::LoadAvaiable;
    OnFormatReady(type);
}

void AdmobHelper::HandleLoadFailed(AdType type, const engine::AdError& error) {
    const AdFormatShared& shared = Shared(type);
    const std::string cause = game::DebugMode::IsOn() ? error.cause : std::string();
    // The count is read before OnLoadFailed raises it, so the first failure after a successful
    // load logs 0/3 with the default limit.
    engine::Log::Error(TAG + std::string(AdTypeName(type)) + "OnLoadFailed Error: " + error.message + cause +
                       " re-trying in 15 seconds " + std::to_string(shared.countTry) + "/" +
                       std::to_string(shared.countMax));
    const AdEvent event = AdsManager::IsConnected() ? AdEvent::LoadNotAvaiable : AdEvent::LoadNoInternet;
    if (type == AdType::Inter) StatusAdInter = event;
    // Reported before OnLoadFailed, which answers a waiting caller and may schedule the reload.
    ReportStatus(type, event);
    OnLoadFailed(type);
}

void AdmobHelper::HandleShowFailed(AdType type, const engine::AdError& error) {
    if (game::DebugMode::IsOn())
        engine::Log::Error(TAG + std::string(AdTypeName(type)) + "OnShowFailed Error: " + error.message);
    // Must come before OnShowFailed: that one starts a new load, which reports Load, and the
    // failure would otherwise appear after it.
    ReportStatus(type, AdEvent::ShowFailed);
    OnShowFailed(type);
}

void AdmobHelper::OnPaidEvent(const engine::AdPaid& value) {
    engine::Log::Info(TAG + "OnPaidEvent");
    // Paid events holding another alternative of the variant are logged above but not forwarded.
    if (const auto* paid = std::get_if<engine::AdValue>(&value))
        AdsManager::LogImpressionData(AdMediation::ADMOD, *paid);
}

void AdmobHelper::ReportBanner(AdEvent event, const std::string& placement, const std::string& item) {
    const AdMediation network = instance ? instance->mediation : AdMediation::ADMOD;
    AdsManager::SetStatus(AdType::Banner, event, placement, item, network);
}

void AdmobHelper::InitBanner(BannerPos position) {
    if (!instance) return;
    // The id is looked up once and then kept, so later settings changes do not affect it.
    // Platforms other than Android use the iOS unit.
    if (bannerAdUnitId.empty()) {
        const auto settings = AdsManager::Settings();
        const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
        if (settings) bannerAdUnitId = android ? settings->admobAndroidBannerUnitId : settings->admobIOSBannerUnitId;
    }
    bannerPos = position;
    const bool adsOff = AdsManager::IsNotShowAds();
    AdsManager::Log(TAG + "InitBanner " + bannerAdUnitId + " IsNotShowAds: " + std::string(FlagText(adsOff)));
    // An existing banner is left alone: a new position is stored in bannerPos but takes effect
    // only at the next LoadBanner.
    if (!adsOff && !bannerView && !bannerAdUnitId.empty()) LoadBanner();
}

void AdmobHelper::LoadBanner() {
    DestroyBanner();
    engine::AdListener listener;
    listener.onLoaded = [](const engine::AdInfo&) {
        Sdk().Show(engine::AdFormat::Banner, "");
        ReportBanner(AdEvent::ShowSuccess, "default", "default");
    };
    listener.onLoadFailed = [](const engine::AdError& error) {
        if (!error.message.empty()) engine::Log::Error(TAG + "BannerAdLoadFailedEvent Error: " + error.message);
        ReportBanner(AdEvent::LoadNotAvaiable, "default", "default");
        // One retry for the whole run: the first failure sets the flag and loads again, and a
        // second failure ends here. A successful load does not clear it.
        if (tryLoadBanner) return;
        tryLoadBanner = true;
        LoadBanner();
    };
    listener.onPaid = [](const engine::AdPaid& paid) { OnPaidEvent(paid); };
    Sdk().SetListener(engine::AdFormat::Banner, std::move(listener));
    // Means that a banner has been requested, not that it has loaded. InitBanner relies on it to
    // avoid a second request.
    bannerView = true;
    ReportBanner(AdEvent::Load, "default", "default");
    engine::AdLoadRequest request;
    request.unitId = bannerAdUnitId;
    request.position =
        bannerPos == BannerPos::BOTTOM ? engine::AdScreenPosition::Bottom : engine::AdScreenPosition::Top;
    Sdk().Load(engine::AdFormat::Banner, request);
}

void AdmobHelper::DestroyBanner() {
    if (!bannerView) return;
    // The listener goes first, so events of the banner being removed no longer reach the handlers.
    Sdk().SetListener(engine::AdFormat::Banner, {});
    Sdk().Destroy(engine::AdFormat::Banner);
    bannerView = false;
}

void AdmobHelper::ShowBanner() {
    if (bannerView) Sdk().Show(engine::AdFormat::Banner, "");
}

void AdmobHelper::HideBanner() {
    if (bannerView) Sdk().Hide(engine::AdFormat::Banner);
}

void AdmobHelper::ShowBannerMediumRectangle(const std::string& placement, float x, float y) {
    // The empty unit id makes the full overload take it from the settings.
    ShowBannerMediumRectangle(AdBannerPosition::TopLeft, placement, x, y, {});
}

// The first successful setup fixes the unit, position, coordinates and the placement used by the
// listener. Later calls reuse that request and ignore their own values for these.
void AdmobHelper::ShowBannerMediumRectangle(AdBannerPosition position, std::string placement, float x, float y,
                                            std::string adRectangleUnitId) {
    constexpr auto format = engine::AdFormat::MediumRectangle;
    // Records the wish to show before loading; onLoaded checks it, so hiding the rectangle during
    // the load keeps it hidden when the ad arrives.
    bannerMediumRectangleIsRequestShow = true;
    if (!bannerMediumRectangle) {
        if (placement.empty()) placement = lastPlacementBannerMediumRectangle;
        if (adRectangleUnitId.empty()) {
            const auto settings = AdsManager::Settings();
            if (settings)
                adRectangleUnitId = AdsSettings::OnApplePlayer() ? settings->admobIOSBannerRectangleUnitId
                                                                 : settings->admobAndroidBannerRectangleUnitId;
        }
        // Returns with bannerMediumRectangle still false, so the next call tries the setup again.
        if (adRectangleUnitId.empty()) {
            engine::Log::Info("ShowBannerMediumRectangle: adRectangleUnitId IsNullOrEmpty!");
            return;
        }
        engine::Log::Info("ShowBannerMediumRectangle: adRectangleUnitId: " + adRectangleUnitId);
        mediumRectangleRequest_ = {};
        mediumRectangleRequest_.unitId = adRectangleUnitId;
        // The cast relies on both enums numbering their positions alike.
        mediumRectangleRequest_.position = static_cast<engine::AdScreenPosition>(position);
        // Coordinates at practically zero, closer than 0.00001 to the origin, mean none were given
        // and the named position applies. For example, (0, 0) keeps the position, while (12.9, 40)
        // sets the pair 12, 40.
        if (x * x + y * y >= 1e-10f) mediumRectangleRequest_.customPosition = std::pair{WholeUnits(x), WholeUnits(y)};
        engine::AdListener listener;
        listener.onLoaded = [placement](const engine::AdInfo&) {
            ReportBanner(AdEvent::ShowSuccess, placement, "MediumRectangle");
            bannerMediumRectangleIsLoaded = true;
            if (bannerMediumRectangleIsRequestShow) Sdk().Show(format, "");
        };
        listener.onLoadFailed = [placement](const engine::AdError&) {
            ReportBanner(AdEvent::LoadNotAvaiable, placement, "MediumRectangle");
        };
        listener.onPaid = [](const engine::AdPaid& paid) { OnPaidEvent(paid); };
        Sdk().SetListener(format, std::move(listener));
        bannerMediumRectangle = true;
    }
    if (bannerMediumRectangleIsLoaded) {
        Sdk().Show(format, "");
        return;
    }
    // Reached on each call until a load succeeds, so calling again after a failure is what
    // retries; onLoadFailed only reports.
    ReportBanner(AdEvent::Load, placement, "MediumRectangle");
    Sdk().Load(format, mediumRectangleRequest_);
}

void AdmobHelper::HideBannerMediumRectangle() {
    bannerMediumRectangleIsRequestShow = false;
    if (bannerMediumRectangle) Sdk().Hide(engine::AdFormat::MediumRectangle);
}

// Static fields survive the wrapper object, so each must be put back by hand; a new static field
// needs a line here too. The SDK itself is not touched.
void AdmobHelper::ResetForTests() {
    ResetSharedForTests();
    IsInit = false;
    StatusAdInter = AdEvent::Offer;
    bannerView = false;
    bannerAdUnitId.clear();
    bannerPos = BannerPos::BOTTOM;
    tryLoadBanner = false;
    bannerMediumRectangle = false;
    bannerMediumRectangleIsLoaded = false;
    bannerMediumRectangleIsRequestShow = false;
    lastPlacementBannerMediumRectangle = "default";
    initPending_ = false;
    pendingLoad_ = false;
    pendingDone_.clear();
    mediumRectangleRequest_ = {};
}

} // namespace Base::Ads
