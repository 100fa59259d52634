#pragma once
// The templates of the ad layer: the ads manager with its network wrappers
// and app-open component, and the in-game ad helper.

namespace game::prefabs {

/// "AdsManager": IronSource first, AdMob as the backup (idle until the remote
/// configuration switches the backup on), a 68-unit banner band, no test controls.
void RegisterAdsManager();
/// "AdvertyHelper": started by the ads manager, keys empty.
void RegisterAdvertyHelper();

} // namespace game::prefabs
