/*
 * Turns the ad manager's event callback into a single reward callback: `Request` passes it a
 * lambda that ignores every event except `ShowSuccess`.
 */
#include "ui/common/VideoReward.h"

#include "services/ads/AdsManager.h"

namespace game {

void VideoReward::Request(const std::string& placementName, const std::string& itemName,
                          std::function<void()> onWatched) {
    Base::Ads::AdsManager::ShowVideoReward(
        [onWatched = std::move(onWatched)](Base::Ads::AdEvent event, Base::Ads::AdType) {
            if (event == Base::Ads::AdEvent::ShowSuccess && onWatched) onWatched();
        },
        placementName, itemName);
}

} // namespace game
