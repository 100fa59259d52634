#pragma once
// The catalogue of ad, revenue, remote-configuration, statistics and
// attribution event names and their parameter names. Names sent through
// FirebaseManager::LogEvent are lower-cased on the way out.
#include <string_view>

namespace Base::AnalyticsEvents {

// Ad events. A status report is logged as AdPrefix + type + "_" + event
// (ad_inter_show, ad_reward_showsuccess, ad_banner_load, ad_appopen_close, ...).
inline constexpr std::string_view AdPrefix = "ad_";
inline constexpr std::string_view AdSuccess = "ad_success";
// A show request that switched network: AdPrefix + requested type + suffix.
inline constexpr std::string_view SwitchIronToAdmob = "_iron_admob";
inline constexpr std::string_view SwitchMaxToIron = "_max_iron";
inline constexpr std::string_view SwitchMaxToAdmob = "_max_admob";
// IronSource opened and ready events: AdPrefix + type + suffix.
inline constexpr std::string_view OpenSuffix = "_open";
inline constexpr std::string_view ReadySuffix = "_ready";
/// IronSource interstitial show failure: AdPrefix + "Inter" + this (ad_intershow_error).
inline constexpr std::string_view ShowErrorSuffix = "show_error";
inline constexpr std::string_view AdInitException = "ad_init_exception";

// Ad revenue records, sent straight to the analytics service.
inline constexpr std::string_view AdImpression = "ad_impression";
inline constexpr std::string_view PaidAdImpression = "paid_ad_impression";

// Remote configuration: prefix + the fetch status name (dofetchremotedata_success, ...).
inline constexpr std::string_view DoFetchRemoteDataPrefix = "DoFetchRemoteData_";

// Profile and progress.
inline constexpr std::string_view SetUserProperty = "set_user_property";
/// Followed by the level mode in upper case (LevelUpRACE); sent without the name rule.
inline constexpr std::string_view LevelUpPrefix = "LevelUp";
inline constexpr std::string_view LevelStatePrefix = "level_";
inline constexpr std::string_view GameStatePrefix = "gamestate_";
inline constexpr std::string_view Quit = "quit";

} // namespace Base::AnalyticsEvents

namespace Base::AnalyticsParams {

// Standard parameter record of ad events.
inline constexpr std::string_view Internet = "internet";
inline constexpr std::string_view InSession = "in_session";
inline constexpr std::string_view Session = "session";
inline constexpr std::string_view AdInterstitial = "ad_interstitial";
inline constexpr std::string_view AdRewarded = "ad_rewarded";
inline constexpr std::string_view AdPlatform = "ad_platform";
inline constexpr std::string_view Placement = "placement";
inline constexpr std::string_view Item = "item";
inline constexpr std::string_view Total = "total";
// Extra parameters of some ad events.
inline constexpr std::string_view AdNetwork = "ad_network";
inline constexpr std::string_view ErrorCode = "errorCode";
inline constexpr std::string_view ErrorDescription = "errorDescription";
inline constexpr std::string_view Error = "error";
inline constexpr std::string_view Mediation = "mediation";
inline constexpr std::string_view LoadTime = "load_time";
// Ad revenue record, in its order.
inline constexpr std::string_view IsConnected = "is_connected";
inline constexpr std::string_view AdSource = "ad_source";
inline constexpr std::string_view AdUnitName = "ad_unit_name";
inline constexpr std::string_view AdFormat = "ad_format";
inline constexpr std::string_view Value = "value";
inline constexpr std::string_view Currency = "currency";
inline constexpr std::string_view Country = "country";
inline constexpr std::string_view LifetimeRevenue = "lifetime_revenue";

} // namespace Base::AnalyticsParams

namespace Base::AttributionEvents {

/// The three attribution events of one ad type: on Show, ShowStart, ShowSuccess.
struct AdTypeEvents {
    std::string_view eligible;
    std::string_view apiCalled;
    std::string_view displayed;
};

inline constexpr AdTypeEvents Inter{"af_inters_ad_eligible", "af_inters_api_called", "af_inters_displayed"};
inline constexpr AdTypeEvents Reward{"af_rewarded_ad_eligible", "af_rewarded_api_called", "af_rewarded_ad_displayed"};
inline constexpr AdTypeEvents Banner{"af_banner_ad_eligible", "af_banner_api_called", "af_banner_ad_displayed"};
inline constexpr AdTypeEvents AppOpen{"af_appopen_ad_eligible", "af_appopen_api_called", "af_appopen_ad_displayed"};
inline constexpr AdTypeEvents Rectangle{"af_rectanggle_ad_eligible", "af_rectanggle_api_called",
                                        "af_rectanggle_ad_displayed"};
// After a displayed event: "ad_" + the lower-cased type name (ad_inter, ad_reward, ...).
inline constexpr std::string_view Placement = "placement";
inline constexpr std::string_view Item = "item";
inline constexpr std::string_view Internet = "internet";

} // namespace Base::AttributionEvents
