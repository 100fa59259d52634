#pragma once
// Rewarded videos asked for by the menus: the reward is granted only when the
// ad manager reports the video as watched to its end; every other outcome
// grants nothing (the ad manager shows its own notices for them).
#include <functional>
#include <string>

namespace game {

class VideoReward {
public:
    /// Asks for a rewarded video; `onWatched` runs once the reward is earned.
    /// `placementName` is the asking object's name, `itemName` the item's id.
    static void Request(const std::string& placementName, const std::string& itemName, std::function<void()> onWatched);
};

} // namespace game
