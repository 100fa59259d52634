/*
 * Runs interstitials, rewarded videos and the banner on IronSource through the engine's ad network
 * service. Init reads the key and retry limits from the settings and starts the SDK; the answer
 * arrives in OnSdkInitialized, which registers a listener and starts a load for both full-screen
 * formats, then sets up the banner if the settings assign it to this network. Listener callbacks
 * lead to the handlers, which pass results to the shared base and report to AdsManager. Awake has
 * to run before Init, because Init stops when no instance is registered.
 */
#include "services/ads/networks/IronHelper.h"

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/sdk/Services.h"

#include <exception>
#include <variant>

namespace Base::Ads {
namespace {

/// What the log shows instead of a key or an identifier.
std::string Hidden(const std::string& secret) { return secret.empty() ? "(empty)" : "(set)"; }

} // namespace

void IronHelper::Awake() {
    instance = this;
    TAG = "IRON ";
}

engine::AdNetworkService& IronHelper::Sdk() { return engine::Services::adNetwork(engine::AdNetworkId::IronSource); }

bool IronHelper::InterIsReady() { return Sdk().IsReady(engine::AdFormat::Interstitial); }
bool IronHelper::RewardIsReady() { return Sdk().IsReady(engine::AdFormat::Rewarded); }

void IronHelper::ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                  const std::string& itemName) {
    ShowFormat(AdType::Inter, onSuccess, placementName, itemName, "NotAvailable");
}

void IronHelper::ShowRewarded(const AdCallback& onSuccess, const std::string& placementName,
                              const std::string& itemName) {
    ShowFormat(AdType::Reward, onSuccess, placementName, itemName, "NotAvailable");
}

void IronHelper::Init(bool isDebug) {
    IronHelper* self = instance.get();
    if (!self) {
        engine::Log::Error(TAG + "instance NULL");
        return;
    }
    try {
        const auto settings = AdsManager::Settings();
        if (!settings) throw AdsUnavailable("AdsSettings NULL");
        // Only IPhonePlayer takes the iOS key; every other platform value, the editor's included,
        // takes the Android key.
        const bool iphone = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
        appKey = AdsSettings::Trimmed(iphone ? settings->ironIOSAppKey : settings->ironAndroidAppKey);
        inter.countMax = settings->autoRetryMax;
        reward.countMax = settings->autoRetryMax;
        // A repeated Init still refreshes the key and the retry limits above, but does not start
        // the SDK again. The flag is set before Initialize is called and stays set if that call
        // throws or later reports a failure, so the run has a single attempt.
        if (sdkInitStarted_) return;
        sdkInitStarted_ = true;
        engine::AdNetworkInit init;
        init.appKey = appKey;
        init.debug = isDebug;
        init.trackNetworkState = true;
        init.formats = {engine::AdFormat::Rewarded, engine::AdFormat::Interstitial};
        // The banner format is requested only when the settings assign the banner to this network.
        // OnSdkInitialized tests the same condition before it calls InitBanner, so the two have to
        // stay in step.
        if (settings->useBanner == AdMediation::IRON) init.formats.push_back(engine::AdFormat::Banner);
        // The answer can arrive long after Init has returned, so the callback goes through a
        // reference and does nothing if the helper is gone by then.
        engine::Ref<IronHelper> ref(self);
        Sdk().Initialize(init, [ref](const engine::AdInitResult& result) {
            if (IronHelper* helper = ref.get()) helper->OnSdkInitialized(result);
        });
    } catch (const std::exception& e) {
        engine::Log::Error(TAG + "Init: " + e.what());
        AdsManager::LogEvent("ad_init_exception",
                             EventParameters{{"errorDescription", std::string(e.what())},
                                             {"mediation", std::string(AdMediationName(self->mediation))}});
    }
}

// A failed start is logged and ends here: no listener is registered and nothing is loaded. The
// settings are read again because the answer is asynchronous; if they are missing by now, only the
// banner is skipped.
void IronHelper::OnSdkInitialized(const engine::AdInitResult& result) {
    if (!result.success) {
        engine::Log::Error(TAG + "Init: " + result.statusText);
        return;
    }
    FormatInit(AdType::Inter);
    FormatInit(AdType::Reward);
    const auto settings = AdsManager::Settings();
    if (settings && settings->useBanner == AdMediation::IRON) InitBanner(settings->bannerPosition);
    engine::Log::Info(TAG + "Init: " + Hidden(appKey) +
                      " - deviceUniqueIdentifier: " + Hidden(engine::Services::deviceIds().DeviceUniqueIdentifier()));
}

void IronHelper::FormatInit(AdType type) {
    AdFormatShared& shared = Shared(type);
    // The listener is registered once per format and before the first load, so that the load's
    // answer has somewhere to go. Later calls skip this block but still request a load.
    if (!shared.isInit) {
        Sdk().SetListener(FormatOf(type), ListenerFor(type));
        shared.isInit = true;
        AdsManager::Log(TAG + (type == AdType::Inter ? "InitInterstitial " : "InitVideoRewarded ") + Hidden(appKey));
    }
    FormatLoad(type);
}

// Exceptions from a load stop here. OnSdkInitialized calls FormatInit for interstitials first, so
// without the catch a throwing interstitial load would also keep the rewarded format and the
// banner from being set up.
void IronHelper::FormatLoad(AdType type) {
    try {
        LoadUnlessReady(type, {});
    } catch (const std::exception& e) {
        engine::Log::Exception(TAG + std::string(AdTypeName(type)) + "Load " + e.what());
    }
}

engine::AdListener IronHelper::ListenerFor(AdType type) {
    // Starts from the base's listener for the format and replaces two callbacks, opened and paid;
    // the others stay as FormatListener set them.
    engine::AdListener listener = FormatListener(type);
    listener.onOpened = [type](const engine::AdInfo& info) { OnAdEvent(type, "open", info); };
    listener.onPaid = [](const engine::AdPaid& paid) {
        // A paid notice is a variant, and only its ImpressionData form is passed on as revenue;
        // any other form is ignored without a log line.
        if (const auto* impression = std::get_if<engine::ImpressionData>(&paid)) ImpressionSuccessEvent(*impression);
    };
    return listener;
}

void IronHelper::HandleLoaded(AdType type, const engine::AdInfo& info) {
    OnFormatReady(type);
    OnAdEvent(type, "ready", info);
}

EventParameters IronHelper::ErrorParams(const engine::AdError& error) const {
    EventParameters params = AdsManager::ParamsBase(inter.placementName, inter.itemName, mediation);
    params.emplace_back("errorCode", std::to_string(error.code));
    params.emplace_back("errorDescription", error.message);
    params.emplace_back("error", error.ToString());
    return params;
}

// Both formats log the event and call OnLoadFailed, but in opposite order: interstitials log
// first, rewarded videos log last. Keep the order of each branch, since OnLoadFailed may change
// state that the event parameters are built from.
void IronHelper::HandleLoadFailed(AdType type, const engine::AdError& error) {
    if (type == AdType::Inter) {
        AdsManager::LogEvent(type, AdEvent::LoadNotAvaiable, ErrorParams(error));
        OnLoadFailed(type);
    } else {
        OnLoadFailed(type);
        AdsManager::LogEvent(type, AdEvent::LoadNotAvaiable, ErrorParams(error));
    }
    // Read after OnLoadFailed in both branches, so the line shows the try count as that call left
    // it.
    const AdFormatShared& shared = Shared(type);
    engine::Log::Error(TAG + std::string(AdTypeName(type)) + "OnLoadFailed Error: " + std::to_string(error.code) + " " +
                       error.message + " re-trying in 15 seconds " + std::to_string(shared.countTry) + "/" +
                       std::to_string(shared.countMax));
}

void IronHelper::HandleShowFailed(AdType type, const engine::AdError& error) {
    if (type == AdType::Inter) {
        AdsManager::LogEvent("ad_Intershow_error", ErrorParams(error));
        engine::Log::Error(TAG + "InterOnShowFailed Error: " + error.ToString());
    } else {
        // The caller's callback hears the more precise reason, while the logged event is
        // ShowFailed in either case. With code 520 the callback is given ShowNoInternet and the
        // event carries errorCode "520"; with any other code both say ShowFailed.
        const AdEvent first = error.code == NoInternetErrorCode ? AdEvent::ShowNoInternet : AdEvent::ShowFailed;
        Report(rewardLive.onShowSuccess, first, type);
        AdsManager::LogEvent(type, AdEvent::ShowFailed, ErrorParams(error));
    }
    // Comes last for both formats, after the report has used the callback held in rewardLive.
    OnShowFailed(type);
}

void IronHelper::OnAdEvent(AdType type, std::string_view eventName, const engine::AdInfo& adInfo) {
    try {
        // Being static, this can run without an instance; the network then falls back to IRON.
        // ReportBanner does the same.
        const AdMediation network = instance ? instance->mediation : AdMediation::IRON;
        EventParameters params = AdsManager::ParamsBase(reward.placementName, reward.itemName, network);
        params.emplace_back("ad_network", adInfo.adNetwork);
        AdsManager::LogEvent("ad_" + std::string(AdTypeName(type)) + "_" + std::string(eventName), params);
    } catch (const std::exception& e) {
        engine::Log::Exception(TAG + "OnAdEvent " + e.what());
    }
}

void IronHelper::ImpressionSuccessEvent(const engine::ImpressionData& impression) {
    AdsManager::LogImpressionData(AdMediation::IRON, impression);
}

void IronHelper::ReportBanner(AdEvent event) {
    const AdMediation network = instance ? instance->mediation : AdMediation::IRON;
    AdsManager::SetStatus(AdType::Banner, event, "default", "default", network);
}

void IronHelper::InitBanner(BannerPos position) {
    IronHelper* self = instance.get();
    if (!self) return;
    const bool adsOff = AdsManager::IsNotShowAds();
    AdsManager::Log(TAG + "InitBanner " + Hidden(appKey) + " IsNotShowAds: " + std::string(FlagText(adsOff)));
    // With ads switched off the method leaves before DestroyBanner, so a banner set up earlier is
    // not touched.
    if (adsOff) return;
    // The old banner goes first, because DestroyBanner also clears the banner listener and would
    // remove the new one if it ran later. Position and listener must both be in place before
    // LoadBanner, which reads the position and starts the request.
    DestroyBanner();
    bannerPos = position;
    Sdk().SetListener(engine::AdFormat::Banner, self->BannerListener());
    BannerIsInit = true;
    LoadBanner();
}

engine::AdListener IronHelper::BannerListener() {
    engine::AdListener listener;
    listener.onLoaded = [](const engine::AdInfo&) {
        // A loaded banner is shown at once, with no separate call to ShowBanner.
        Sdk().Show(engine::AdFormat::Banner, "");
        ReportBanner(AdEvent::ShowSuccess);
    };
    listener.onLoadFailed = [](const engine::AdError&) {
        ReportBanner(AdEvent::LoadNotAvaiable);
        // The first failure sets the flag and loads again; a second failure finds it set and
        // stops. The flag is set before LoadBanner, so a failure reported from inside that call
        // cannot start another round. Neither a successful load nor a new InitBanner clears it.
        if (tryLoadBanner) return;
        tryLoadBanner = true;
        LoadBanner();
    };
    listener.onPaid = [](const engine::AdPaid& paid) {
        if (const auto* impression = std::get_if<engine::ImpressionData>(&paid)) ImpressionSuccessEvent(*impression);
    };
    return listener;
}

void IronHelper::LoadBanner() {
    try {
        // The Load status is reported before the position is checked, so position NONE gives a
        // report but no request. TOP maps to the top of the screen and every other remaining value
        // to the bottom.
        ReportBanner(AdEvent::Load);
        if (bannerPos == BannerPos::NONE) return;
        engine::AdLoadRequest request;
        request.position =
            bannerPos == BannerPos::TOP ? engine::AdScreenPosition::Top : engine::AdScreenPosition::Bottom;
        Sdk().Load(engine::AdFormat::Banner, request);
    } catch (const std::exception& e) {
        engine::Log::Exception(TAG + "LoadBanner " + e.what());
    }
}

void IronHelper::DestroyBanner() {
    // BannerIsInit starts out true, so the first InitBanner passes this check too.
    if (!BannerIsInit) return;
    try {
        // The listener is cleared before the banner is destroyed, so callbacks caused by the
        // teardown do not reach this class.
        Sdk().SetListener(engine::AdFormat::Banner, {});
        Sdk().Destroy(engine::AdFormat::Banner);
    } catch (const std::exception& e) {
        engine::Log::Exception(TAG + "DestroyBanner " + e.what());
    }
}

void IronHelper::ShowBanner() { Sdk().Show(engine::AdFormat::Banner, ""); }
void IronHelper::HideBanner() { Sdk().Hide(engine::AdFormat::Banner); }

// Restores the initial values given in the class. Clearing sdkInitStarted_ is what lets the next
// Init start the SDK again.
void IronHelper::ResetForTests() {
    ResetSharedForTests();
    appKey = "UnSupport";
    BannerIsInit = true;
    bannerPos = BannerPos::BOTTOM;
    tryLoadBanner = false;
    sdkInitStarted_ = false;
}

} // namespace Base::Ads
