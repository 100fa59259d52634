#include "ui/common/VideoReward.h"

#if __has_include("services/ads/AdsManager.h")
#include "services/ads/AdsManager.h"
#define RACER_HAS_ADS_MANAGER 1
#else
#include "engine/base/Log.h"
#endif

namespace game {

void VideoReward::Request(const std::string& placementName, const std::string& itemName,
                          std::function<void()> onWatched) {
#ifdef RACER_HAS_ADS_MANAGER
    Base::Ads::AdsManager::ShowVideoReward(
        [onWatched = std::move(onWatched)](Base::Ads::AdEvent event, Base::Ads::AdType) {
            if (event == Base::Ads::AdEvent::ShowSuccess && onWatched) onWatched();
        },
        placementName, itemName);
#else
    (void)onWatched;
    engine::Log::Warning("[VideoReward] no ad manager: " + placementName + " " + itemName);
#endif
}

} // namespace game
