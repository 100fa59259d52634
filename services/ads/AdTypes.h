#pragma once
// The vocabulary of the ad layer: what kind of ad a request or report is
// about, the steps of an ad's life (also the outcomes handed to callers), the
// ad networks and the banner edges.
#include "engine/events/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Base::Ads {

enum class AdType : std::int32_t { Inter = 0, Reward = 1, Banner = 2, AppOpen = 3, Rectangle = 4 };

enum class AdEvent : std::int32_t {
    Load = 0,
    LoadAvaiable = 1,
    LoadNotAvaiable = 2,
    LoadNoInternet = 3,
    Offer = 4,
    Show = 5,
    ShowStart = 6,
    ShowFailed = 7,
    ShowSuccess = 8,
    Click = 9,
    Close = 10,
    Cancel = 11,
    ShowNoInternet = 12,
    ShowNotAvailable = 13,
    ShowNotTime = 14,
    Exception = 15,
};

/// An ad network; the first entry of the manager's list is the default one.
enum class AdMediation : std::int32_t { NONE = 0, IRON = 1, MAX = 2, ADMOD = 3, APPOPEN = 4 };

/// The screen edge of the standard banner.
enum class BannerPos : std::int32_t { NONE = 0, TOP = 1, BOTTOM = 2 };

/// Placement of an AdMob banner view, in the network's own order.
enum class AdBannerPosition : std::int32_t { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

std::string_view AdTypeName(AdType type);
std::string_view AdEventName(AdEvent event);
std::string_view AdMediationName(AdMediation mediation);
std::string_view BannerPosName(BannerPos position);
std::optional<AdMediation> AdMediationFromName(std::string_view name);
std::optional<BannerPos> BannerPosFromName(std::string_view name);

/// The outcome of a show request: (event, type). Callers may pass none. A
/// callback that outlives its caller's frame captures only lifetime-checked
/// handles (engine::Ref), never raw pointers.
using AdCallback = std::function<void(AdEvent, AdType)>;

/// Raised for every status report: (type, event, placementName, itemName).
using AdsDelegate = engine::Event<AdType, AdEvent, const std::string&, const std::string&>;

/// Calls `callback` when there is one; a throwing callback is logged and
/// survived.
void Report(const AdCallback& callback, AdEvent event, AdType type);

/// A missing manager object, wrapper object or settings asset, raised inside
/// the ad layer and turned into a failure report before it reaches a caller.
class AdsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "True" or "False", as the ad layer's log lines write flags.
std::string_view FlagText(bool value);

} // namespace Base::Ads
