// The manager's side of app-open ads: the start-up routine that waits a short
// time for the app-open ad and falls back to an interstitial, and the
// reaction to the app being paused and resumed.
#include "data/config/GameConfig.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "services/ads/AdOpen.h"
#include "services/ads/AdsManager.h"
#include "services/ads/networks/IronHelper.h"

namespace Base::Ads {
namespace {

// Real-time seconds between two polls, so the waits run on even while game time is stopped.
constexpr float PollSeconds = 0.125f;

std::string OpenStatus() { return std::string(AdEventName(AdOpen::Status)); }

// Waiting makes sense only in these two states; with any other status the wait ends before its
// limit.
bool OpenAdOnItsWay() { return AdOpen::Status == AdEvent::Offer || AdOpen::Status == AdEvent::Load; }

float SecondsSince(float start) { return engine::Time::unscaledTime() - start; }

void IgnoreResult(AdEvent, AdType) {}

} // namespace

engine::Routine AdsManager::ShowAdOpen() {
    // The shared pointer is held across every suspension, so both waits use one configuration even
    // if GameConfig() starts returning another object meanwhile.
    const auto config = GameConfig();
    float start = engine::Time::unscaledTime();
    Log("ADOPEN WaitToShow: " + engine::TextFormat::ToString(config->timeToWaitOpenAd) + " is " + OpenStatus());
    // A limit of zero or less skips the app-open ad and goes straight to the interstitial.
    if (config->timeToWaitOpenAd > 0.0f) {
        float measured = SecondsSince(start);
        // The time is measured before each pause, so the test sees a value one poll old: with a
        // limit of 1.0 the loop ends near 1.125 seconds.
        while (measured < config->timeToWaitOpenAd && OpenAdOnItsWay()) {
            measured = SecondsSince(start);
            Log("ADOPEN WaitToShow: " + OpenStatus() + " in " + engine::TextFormat::Format(measured, "#0.00"));
            co_await engine::WaitForSecondsRealtime{PollSeconds};
        }
        if (AdOpen::IsReady()) {
            Log("ADOPEN WaitToShow: " + OpenStatus() + " IsReady True");
            AdOpen::ShowOpenAdIfAvailable("app_open");
            co_return;
        }
        Log("ADOPEN WaitToShow: " + OpenStatus() + " " + std::string(FlagText(AdOpen::IsReady())) +
            " ---> Check Open MAX");
    }
    // The clock restarts, giving the interstitial its full limit on top of the time already spent.
    start = engine::Time::unscaledTime();
    Log("ADOPEN adUseOpenBackup: " + std::string(FlagText(config->adUseOpenBackup)));
    Log("DEFAULT WaitToShow: " + engine::TextFormat::ToString(config->timeToWaitOpenInter) + " is " +
        std::string(FlagText(InterIsReady())));
    if (config->timeToWaitOpenInter <= 0.0f) co_return;
    float measured = SecondsSince(start);
    while (measured < config->timeToWaitOpenInter && !InterIsReady()) {
        measured = SecondsSince(start);
        Log("DEFAULT WaitToShow: " + std::string(FlagText(InterIsReady())) + " in " +
            engine::TextFormat::Format(measured, "#0.00"));
        co_await engine::WaitForSecondsRealtime{PollSeconds};
    }
    // Reached on timeout as well as on readiness; the request is made either way.
    ShowInterstitial(&IgnoreResult, "app_open_inter", "app_open", false);
}

void AdsManager::OnApplicationPause(bool paused) {
    IronHelper::Sdk().SetAppPaused(paused);
    // The pacing test comes first, so isTimeToShowAdOpen is refreshed on pausing as well as on
    // resuming.
    if (!IsTimeToShowAdOpen() || paused) return;
    const auto config = GameConfig();
    // Nothing is awaited on resume: the two limits act only as on/off switches, and an ad must
    // already be ready.
    if (config->timeToWaitOpenAd > 0.0f && AdOpen::IsReady()) {
        AdOpen::ShowOpenAdIfAvailable("app_pause");
    } else if (config->timeToWaitOpenInter > 0.0f && InterIsReady()) {
        ShowInterstitial(&IgnoreResult, "app_pause_inter", "app_pause", false);
    }
}

} // namespace Base::Ads
