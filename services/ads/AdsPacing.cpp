// The pacing tests: whether ads are switched off for this player, whether a
// full-screen ad is on screen, and whether enough time has passed since the
// last ad.
#include "data/config/GameConfig.h"
#include "data/profile/UserData.h"
#include "engine/text/TextFormat.h"
#include "engine/widgets/Toggle.h"
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Base::Ads {
namespace {

std::size_t Slot(AdType type) { return static_cast<std::size_t>(type); }

bool IsFullScreen(AdType type) { return type == AdType::Inter || type == AdType::Reward || type == AdType::AppOpen; }

/// Seconds since the last ad on the wall clock. A clock set back (a negative
/// elapsed time) counts as plenty, so it can never block ads for good.
float SecondsSinceLastAd() {
    return static_cast<float>(engine::DateTime::Now().SecondsSince(AdsManager::LastTimeShowAd()));
}

bool ElapsedReaches(float elapsed, float threshold) { return elapsed < 0.0f || std::floor(elapsed) >= threshold; }

std::string Number(float value) { return engine::TextFormat::ToString(value); }

} // namespace

bool AdsManager::IsNotShowAds() {
    if (instance && instance->removeAdsToggle && instance->removeAdsToggle->isOn()) return true;
    const auto user = UserData();
    return user->isVIP() || user->isRemovedAds();
}

bool AdsManager::IsFullScreenAdOnScreen() {
    return onScreen_[Slot(AdType::Inter)] || onScreen_[Slot(AdType::Reward)] || onScreen_[Slot(AdType::AppOpen)];
}

void AdsManager::TrackOnScreen(AdType adType, AdEvent adEvent) {
    if (!IsFullScreen(adType)) return;
    switch (adEvent) {
    case AdEvent::ShowStart: onScreen_[Slot(adType)] = true; break;
    case AdEvent::Close:
    case AdEvent::ShowFailed:
    case AdEvent::Exception:
    case AdEvent::Load: onScreen_[Slot(adType)] = false; break;
    default: break;
    }
    if (onScreen_[Slot(adType)]) onScreenEvent_[Slot(adType)] = adEvent;
}

/// Shared by both pacing tests: false while ads are off or an ad is on screen.
bool AdsManager::PacingAllows(int thresholdSeconds, bool& result, bool logSuccesses) {
    result = false;
    if (IsNotShowAds()) {
        const auto user = UserData();
        Log("isVIP: " + std::string(FlagText(user->isVIP())) +
            " isRemovedAds: " + std::string(FlagText(user->isRemovedAds())));
        return false;
    }
    for (AdType type : {AdType::Inter, AdType::Reward, AdType::AppOpen}) {
        if (!onScreen_[Slot(type)]) continue;
        LogWarning("[AdsManager] is " + std::string(AdTypeName(type)) + " is " +
                   std::string(AdEventName(onScreenEvent_[Slot(type)])) + " --> return");
        return false;
    }
    const float threshold = static_cast<float>(thresholdSeconds);
    const float elapsed = SecondsSinceLastAd();
    result = ElapsedReaches(elapsed, threshold);
    std::string line = "[AdsManager] isTimeToShowAds:  " + std::string(FlagText(result)) +
                       " - totalTimePlay: " + engine::TextFormat::Format(elapsed, "#0.0") +
                       " - timePlayToShowAds: " + Number(threshold);
    if (logSuccesses) line += " - totalSuccess: " + std::to_string(totalSuccess);
    Log(line);
    return result;
}

bool AdsManager::IsTimeToShowAds() {
    const auto config = GameConfig();
    // In 64 bits: remote values cannot overflow the sum.
    const std::int64_t threshold = std::int64_t{config->timePlayToShowAd} +
                                   std::int64_t{config->timePlayToShowAdReduce} * std::min(totalSuccess, 2);
    const auto held = static_cast<int>(std::clamp<std::int64_t>(threshold, INT32_MIN, INT32_MAX));
    return PacingAllows(held, isTimeToShowAds, true);
}

bool AdsManager::IsTimeToShowAdOpen() {
    return PacingAllows(GameConfig()->timePlayToShowOpenAd, isTimeToShowAdOpen, false);
}

} // namespace Base::Ads
