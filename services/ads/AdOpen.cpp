/*
 * Runs the app-open ad through its cycle: start the SDK, load an ad, show it, drop it and load the
 * next. The SDK answers through the callbacks made by Listener, whose handlers move Status on and
 * report or log the step. Most state is static and outlives the component, but the flag for a held
 * ad and the requested orientation belong to the instance, so loading and showing need one. A show
 * pauses the game, and both ways it can end, closing or failing, resume it before requesting a new
 * ad.
 */
#include "services/ads/AdOpen.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Services.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "framework/debug/DebugMode.h"
#include "services/ads/AdsManager.h"

#include <exception>
#include <variant>

namespace Base::Ads {
namespace {

engine::AdOrientation RequestOrientation(engine::ScreenOrientation orientation) {
    switch (orientation) {
    case engine::ScreenOrientation::Portrait:
    case engine::ScreenOrientation::PortraitUpsideDown: return engine::AdOrientation::Portrait;
    case engine::ScreenOrientation::LandscapeLeft:
    case engine::ScreenOrientation::LandscapeRight: return engine::AdOrientation::Landscape;
    case engine::ScreenOrientation::AutoRotation: break;
    }
    return engine::AdOrientation::Unknown;
}

std::string StatusName() { return std::string(AdEventName(AdOpen::Status)); }

} // namespace

void AdOpen::Awake() {
    // The first component stays the instance; a later one destroys its whole object, not just
    // itself. Comparing with this lets the current instance pass.
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    // Only a root object is marked to survive scene loads; a child shares the lifetime of its
    // parent.
    if (!gameObject()->parentObject()) engine::DontDestroyOnLoad(gameObject());
}

engine::AdNetworkService& AdOpen::Sdk() { return engine::Services::adNetwork(engine::AdNetworkId::AdMob); }

void AdOpen::ReportStatus(AdEvent event) {
    // Reports can be sent without a live component, in which case the network falls back to
    // APPOPEN. The placement name also serves as the item name.
    const AdMediation network = instance ? instance->mediation : AdMediation::APPOPEN;
    AdsManager::SetStatus(AdType::AppOpen, event, placementName, placementName, network);
}

engine::Routine AdOpen::DOInit() {
    AdsManager::CheckInstance();
    if (!instance) {
        engine::Log::Error("ADOPEN AdOpen NULL");
        co_return;
    }
    // Carries a failed start out of the handler, so the wait below is skipped instead of running
    // its full time for an answer that was never requested.
    bool failed = false;
    try {
        engine::AdNetworkInit init;
        init.pauseAppOnBackground = true;
        const std::string testDevice = AdsManager::TestDeviceId();
        if (AdsManager::TestForceBackup() && !testDevice.empty()) {
            init.testDeviceIds = {"SIMULATOR", testDevice};
            init.childDirected = true;
        }
        Sdk().Initialize(init, [](const engine::AdInitResult& result) { OnInitialized(result); });
    } catch (const std::exception& e) {
        failed = true;
        engine::Log::Exception(std::string("ADOPEN Init: ") + e.what());
        try {
            AdsManager::LogEvent("ad_init_exception", EventParameters{{"errorDescription", std::string(e.what())},
                                                                      {"mediation", std::string("ADOPEN ")}});
        } catch (const std::exception& inner) {
            engine::Log::Error(std::string("ADOPEN Log Firebase: ") + inner.what());
        }
    }
    float waited = 0.0f;
    // Checks once per frame until initialisation completes or 3 seconds have passed. Running out
    // of time cancels nothing: a later OnInitialized still chooses the unit id and loads.
    while (!failed && !IsInit && waited < InitWaitSeconds) {
        co_await engine::NextFrame{};
        waited += engine::Time::unscaledDeltaTime();
    }
}

void AdOpen::OnInitialized(const engine::AdInitResult& result) {
    try {
        AdsManager::Log("ADOPEN Initialize: DONE " + result.statusText);
        const auto settings = AdsManager::Settings();
        if (settings)
            adUnitId = AdsSettings::Trimmed(AdsSettings::OnApplePlayer() ? settings->openIOSUnitId
                                                                         : settings->openAnroidUnitId);
        const bool testForceBackup = AdsManager::TestForceBackup();
        // Overrides the id from the settings, so forced-backup and debug runs request the
        // network's test ad. If neither source supplies an id, it stays empty and Load returns
        // without a request.
        if (testForceBackup || game::DebugMode::IsOn()) adUnitId = Sdk().TestUnitId(engine::AdFormat::AppOpen);
        AdsManager::Log("ADOPEN AppOpenLoad: " + adUnitId +
                        " TestForceBackup: " + std::string(FlagText(testForceBackup)));
        Load();
        IsInit = true;
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("ADOPEN Init: ") + e.what());
    }
}

bool AdOpen::IsReady() { return instance && instance->ad; }

void AdOpen::Load() {
    AdOpen* self = instance.get();
    if (!self) {
        engine::Log::Error("ADOPEN instance NULL --> return");
        return;
    }
    try {
        // One ad is held at a time, so callers that want a fresh one must run DestroyAd first.
        if (self->ad) {
            AdsManager::Log("ADOPEN Load: is Loaded --> return");
            return;
        }
        if (adUnitId.empty()) {
            engine::Log::Info("ADOPEN Load: adUnitId NULL or EMPTY --> return");
            return;
        }
        engine::Log::Info("ADOPEN Load: Status: " + StatusName());
        // OnLoaded and OnLoadFailed both move Status off Load, which lets a later call get past
        // this check.
        if (Status == AdEvent::Load) {
            engine::Log::Info("ADOPEN Load: is loading --> return");
            return;
        }
        Status = AdEvent::Load;
        loadStartTime_ = engine::Time::unscaledTime();
        ReportStatus(AdEvent::Load);
        // The resolved orientation is written back to the component, so later loads ask for the
        // same one even if the device has been turned.
        if (self->screenOrientation == engine::ScreenOrientation::AutoRotation)
            self->screenOrientation = engine::Screen::orientation();
        // Set before the request, so an answer that arrives at once already finds its handler.
        Sdk().SetListener(engine::AdFormat::AppOpen, Listener(false));
        engine::AdLoadRequest request;
        request.unitId = adUnitId;
        request.orientation = RequestOrientation(self->screenOrientation);
        Sdk().Load(engine::AdFormat::AppOpen, request);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("ADOPEN Load: ") + e.what());
        DestroyAd();
    }
}

engine::AdListener AdOpen::Listener(bool showing) {
    engine::AdListener listener;
    listener.onLoaded = [](const engine::AdInfo&) { OnLoaded(); };
    listener.onLoadFailed = [](const engine::AdError& error) { OnLoadFailed(error); };
    // A load needs only the two handlers above; the rest concern an ad on screen and are added by
    // Show.
    if (!showing) return listener;
    listener.onClosed = [] { OnClose(); };
    listener.onShowFailed = [](const engine::AdError& error) { OnShowFailed(&error); };
    listener.onOpened = [](const engine::AdInfo&) { HandleAdDidPresentFullScreenContent(); };
    listener.onImpression = [](const engine::AdInfo&) { HandleAdDidRecordImpression(); };
    listener.onPaid = [](const engine::AdPaid& paid) { HandlePaidEvent(paid); };
    return listener;
}

void AdOpen::OnLoaded() {
    AdOpen* self = instance.get();
    if (!self) return;
    self->ad = true;
    LastTimeLoaded = engine::DateTime::Now();
    self->countAutoReload = 0;
    Status = AdEvent::LoadAvaiable;
    ReportStatus(AdEvent::LoadAvaiable);
    AdsManager::Log("ADOPEN Load: isLoaded " +
                    engine::TextFormat::ToString(engine::Time::unscaledTime() - loadStartTime_));
}

void AdOpen::OnLoadFailed(const engine::AdError& error) {
    // Separates a missing connection from a network that had no ad to give. No retry is started
    // here; the next show request that finds no ad calls Load again.
    Status = AdsManager::IsConnected() ? AdEvent::LoadNotAvaiable : AdEvent::LoadNoInternet;
    const AdMediation network = instance ? instance->mediation : AdMediation::APPOPEN;
    EventParameters params = AdsManager::ParamsBase(placementName, placementName, network);
    params.emplace_back("load_time",
                        engine::TextFormat::Format(engine::Time::unscaledTime() - loadStartTime_, "#0.00"));
    AdsManager::LogEvent(AdType::AppOpen, Status, params);
    if (game::DebugMode::IsOn()) engine::Log::Error("ADOPEN Load Failed Error: " + error.message);
}

void AdOpen::ShowOpenAdIfAvailable(const std::string& placement) {
    placementName = placement;
    if (IsReady()) {
        // Age is counted from the end of the load: 12,600 seconds / 3600 = 3.5 hours, which
        // already counts as too old. The ad is then dropped, so the code below takes the no-ad
        // path and requests a new one.
        const double hours = engine::DateTime::Now().SecondsSince(LastTimeLoaded) / 3600.0;
        if (hours >= MaxAgeHours) {
            AdsManager::Log("ADOPEN ShowAdIfAvailable: OutTime: " + engine::TextFormat::Format(hours, "0.0") +
                            " --> return");
            DestroyAd();
        }
    }
    // Checks that only write debug lines: both callers apply the pacing themselves.
    if (!IsInit) AdsManager::Log("ADOPEN ShowAdIfAvailable: IsInit: False --> return");
    if (!AdsManager::IsTimeToShowAdOpen())
        AdsManager::Log("ADOPEN ShowAdIfAvailable: IsTimeToShowAdOpen: False --> return");
    const AdEvent last = AdsManager::LastAdEvent;
    if (last == AdEvent::ShowStart || last == AdEvent::Show || last == AdEvent::Close || last == AdEvent::ShowSuccess)
        AdsManager::Log("ADOPEN ShowAdIfAvailable: LastAdEvent: " + std::string(AdEventName(last)) + " --> return");

    Status = AdEvent::Show;
    ReportStatus(AdEvent::Show);
    // Readiness is tested again because the age check may just have destroyed the ad.
    if (AdOpen* self = IsReady() ? instance.get() : nullptr) {
        self->Show(placement);
        return;
    }
    Status = AdsManager::IsConnected() ? AdEvent::ShowNotAvailable : AdEvent::ShowNoInternet;
    ReportStatus(Status);
    AdsManager::Log("ADOPEN ShowAdIfAvailable: Status: " + StatusName() + " --> Load");
    if (instance) instance->countAutoReload = 0;
    Load();
}

void AdOpen::Show(const std::string& placement) {
    placementName = placement;
    Status = AdEvent::ShowStart;
    ReportStatus(AdEvent::ShowStart);
    try {
        Sdk().SetListener(engine::AdFormat::AppOpen, Listener(true));
        AdsManager::PauseApp(true);
        // Set before the SDK call, so a close or failure arriving during Show already finds the
        // flag and resumes the game.
        pausedGame_ = true;
        Sdk().Show(engine::AdFormat::AppOpen, placement);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("ADOPEN Show: ") + e.what());
        ReportStatus(AdEvent::Exception);
        // The handlers may never run after an exception, so the cleanup they would do happens
        // here.
        ResumeIfPaused();
        DestroyAd();
        Load();
    }
}

void AdOpen::ResumeIfPaused() {
    // Keeps resumes paired with pauses: a second call, or one without a pause from this component,
    // leaves the game's pause state alone.
    if (!pausedGame_) return;
    pausedGame_ = false;
    AdsManager::PauseApp(false);
}

void AdOpen::HandleAdDidPresentFullScreenContent() {
    Status = AdEvent::ShowSuccess;
    engine::Log::Info("ADOPEN Displayed app open ad Success");
    ReportStatus(AdEvent::ShowSuccess);
}

void AdOpen::HandleAdDidRecordImpression() { engine::Log::Info("ADOPEN Recorded ad impression"); }

void AdOpen::OnClose() {
    Status = AdEvent::Close;
    ResumeIfPaused();
    AdsManager::Log("ADOPEN Closed app open ad");
    // Records the closing time rather than the opening time, so time spent watching the ad does
    // not count towards the interval since the last one.
    AdsManager::SetLastTimeShowAd(engine::DateTime::Now());
    ReportStatus(AdEvent::Close);
    // The order matters: Load returns early while an ad is held, so the used one must be released
    // first.
    DestroyAd();
    Load();
}

void AdOpen::OnShowFailed(const engine::AdError* error) {
    Status = AdEvent::ShowFailed;
    ResumeIfPaused();
    if (error) engine::Log::Error("ADOPEN Failed to present the ad " + error->message);
    ReportStatus(AdEvent::ShowFailed);
    DestroyAd();
    Load();
}

void AdOpen::HandlePaidEvent(const engine::AdPaid& value) {
    // The payload is a variant; any alternative other than AdValue is ignored. AdMob counts in
    // millionths of the currency unit, so 5,000 micros mean 0.005, and the log line prints the raw
    // micros.
    const auto* paid = std::get_if<engine::AdValue>(&value);
    if (!paid) return;
    engine::Log::Info(engine::TextFormat::Composite("ADOPEN Received paid event. (currency: {0}, value: {1}",
                                                    {paid->currencyCode, static_cast<long long>(paid->valueMicros)}));
    AdsManager::LogImpressionData(AdMediation::APPOPEN, *paid);
}

void AdOpen::DestroyAd() {
    AdOpen* self = instance.get();
    if (!self || !self->ad) return;
    try {
        // The listener is removed before the ad is destroyed, so the teardown raises no events
        // into this class.
        Sdk().SetListener(engine::AdFormat::AppOpen, {});
        Sdk().Destroy(engine::AdFormat::AppOpen);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("ADOPEN DestroyAd: ") + e.what());
    }
    // Cleared even when the SDK call threw; otherwise Load would keep treating the old ad as held.
    self->ad = false;
}

void AdOpen::ResetForTests() {
    instance.reset();
    adUnitId.clear();
    placementName = "app_open";
    IsInit = false;
    LastTimeLoaded = engine::DateTime{};
    Status = AdEvent::Offer;
    loadStartTime_ = 0.0f;
    pausedGame_ = false;
}

} // namespace Base::Ads
