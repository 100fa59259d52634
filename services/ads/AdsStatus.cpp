// The status report through which every wrapper tells the manager what
// happened to an ad, the notices shown to the player, and the analytics,
// revenue and attribution records of ad events.
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/base/Log.h"
#include "engine/io/MainThread.h"
#include "engine/sdk/Services.h"
#include "engine/text/TextFormat.h"
#include "framework/notices/Toast.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsNaming.h"
#include "services/analytics/FirebaseManager.h"

#include <cassert>
#include <exception>
#include <variant>

namespace Base::Ads {
namespace {

// Shared by every notice, the loading one included.
constexpr float NoticeSeconds = 3.0f;

// Keeps "Shop" and "shop" from being counted as two placements in the records.
std::string Lower(std::string_view text) { return engine::TextFormat::ToLowerAscii(text); }

// Must be called on the main thread; the assert checks this only in builds that keep asserts.
void SaveGameData() {
    assert(engine::MainThread::IsMainThread());
    game::DataManager::Save();
}

/// The attribution event of (type, event), or nothing for other events.
const char* AttributionEventName(AdType type, AdEvent event) {
    // Rows follow the numeric order of AdType, columns are Show, ShowStart and ShowSuccess.
    // Reordering the enum without this table would send events under the wrong type.
    static const char* const names[5][3] = {
        {"af_inters_ad_eligible", "af_inters_api_called", "af_inters_displayed"},
        {"af_rewarded_ad_eligible", "af_rewarded_api_called", "af_rewarded_ad_displayed"},
        {"af_banner_ad_eligible", "af_banner_api_called", "af_banner_ad_displayed"},
        {"af_appopen_ad_eligible", "af_appopen_api_called", "af_appopen_ad_displayed"},
        {"af_rectanggle_ad_eligible", "af_rectanggle_api_called", "af_rectanggle_ad_displayed"},
    };
    // The cast to an unsigned type turns a negative value into a huge one, so the single test
    // below covers both ends.
    const auto row = static_cast<std::size_t>(type);
    if (row >= 5) return nullptr;
    switch (event) {
    case AdEvent::Show: return names[row][0];
    case AdEvent::ShowStart: return names[row][1];
    case AdEvent::ShowSuccess: return names[row][2];
    default: return nullptr;
    }
}

} // namespace

// Counts first, then shows notices and stores the last event, then tells listeners and writes the
// records, so those later steps see the updated totals. One try block spans all of it: an
// exception in an early step skips the remaining ones, but does not reach the wrapper that
// reported the event.
void AdsManager::SetStatus(AdType adType, AdEvent adEvent, const std::string& placementName,
                           const std::string& itemName, AdMediation mediation) {
    assert(engine::MainThread::IsMainThread());
    if (!instance) return;
    try {
        // Banner events skip the counters, the notices and the last-event fields, so they do not
        // overwrite the state of full-screen ads. They still reach the listeners and the records
        // below.
        if (adType != AdType::Banner) {
            CountSuccess(adType, adEvent, placementName, itemName, mediation);
            // Stamped again on closing, so the interval to the next ad runs from the end of this
            // one and not from its success.
            if (adEvent == AdEvent::Close) SetLastTimeShowAd(engine::DateTime::Now());
            // Only rewarded ads announce their start or absence to the player. An interstitial
            // that is not available stays silent.
            if (adType == AdType::Reward && (adEvent == AdEvent::ShowNoInternet ||
                                             adEvent == AdEvent::ShowNotAvailable || adEvent == AdEvent::ShowStart))
                ShowNotice(adEvent);
            // AdMob is left out because it is the backup itself. InitBackup() filters the ad type
            // and the settings.
            if (adEvent == AdEvent::LoadNotAvaiable && mediation != AdMediation::ADMOD) InitBackup(adType, {});
            TrackOnScreen(adType, adEvent);
            // Stored before the listeners run, so they read the event they are being told about.
            // TrackOnScreen() above still runs with the previous one in place.
            LastAdEvent = adEvent;
            LastAdType = adType;
            LastMediation = mediation;
            if (adEvent == AdEvent::Load)
                Log(std::string(AdMediationName(mediation)) + " " + std::string(AdTypeName(adType)) + " " +
                    std::string(AdEventName(adEvent)));
        }
        OnStateChanged.Invoke(adType, adEvent, placementName, itemName);
        LogEvent(adType, adEvent, ParamsBase(placementName, itemName, mediation));
        LogAppsFlyer(adType, adEvent, placementName, itemName);
    } catch (const std::exception& e) {
        LogException(std::string("[AdsManager] SetStatus Exception: ") + e.what());
    }
}

// Acts only on ShowSuccess of an interstitial or a rewarded ad. The totals of the manager drive
// the ratio rule in ShowInterstitial(), while the counters of the user are saved with the game
// data.
void AdsManager::CountSuccess(AdType adType, AdEvent adEvent, const std::string& placementName,
                              const std::string& itemName, AdMediation mediation) {
    if (adEvent != AdEvent::ShowSuccess || (adType != AdType::Inter && adType != AdType::Reward)) return;
    const auto user = UserData();
    // Set on success as well as on Close, so the spacing between ads holds even if no Close event
    // arrives.
    SetLastTimeShowAd(engine::DateTime::Now());
    ++totalSuccess;
    if (adType == AdType::Reward) {
        ++totalRewardSuccess;
        user->SetAdRewarded(user->adRewarded() + 1);
    } else {
        ++totalInterSuccess;
        user->SetAdInterstitial(user->adInterstitial() + 1);
    }
    // Sent after the counters have moved, so its figures include this ad: the first success is
    // reported with in_session 1.
    LogEvent("ad_success", ParamsBase(placementName, itemName, mediation));
    // Saved at once, so the new counters do not depend on a later save.
    SaveGameData();
    ShowNotice(AdEvent::ShowSuccess);
}

// Events without a message are ignored, so callers need not filter them. ShowStart uses the
// loading form of the toast, the others the plain one.
void AdsManager::ShowNotice(AdEvent adEvent) {
    assert(engine::MainThread::IsMainThread());
    switch (adEvent) {
    case AdEvent::ShowStart: game::Toast::ShowLoading("Time to show ADs... please wait!", NoticeSeconds); break;
    case AdEvent::ShowSuccess: game::Toast::Show("Thanks for watching video...!", NoticeSeconds); break;
    case AdEvent::ShowNoInternet: game::Toast::Show("Please check your internet connection...!", NoticeSeconds); break;
    case AdEvent::ShowNotAvailable: game::Toast::Show("Video not ready, please try again...!", NoticeSeconds); break;
    case AdEvent::Exception: game::Toast::Show("Something wrong, please try again...!", NoticeSeconds); break;
    default: break;
    }
}

// All values are sent as text. in_session comes from the manager's own counter, the other counts
// from the user data; 4 rewarded and 7 interstitial ads give a total of "11".
EventParameters AdsManager::ParamsBase(const std::string& placementName, const std::string& itemName,
                                       AdMediation mediation) {
    const auto user = UserData();
    return {
        {"internet", InternetStatus()},
        {"in_session", std::to_string(totalSuccess)},
        {"session", std::to_string(user->session())},
        {"ad_interstitial", std::to_string(user->adInterstitial())},
        {"ad_rewarded", std::to_string(user->adRewarded())},
        {"ad_platform", std::string(AdMediationName(mediation))},
        {"placement", Lower(placementName)},
        {"item", Lower(itemName)},
        {"total", std::to_string(user->adRewarded() + user->adInterstitial())},
    };
}

// The default parameters are built only when none were passed, so an event with its own set does
// not read the user data again.
void AdsManager::LogEvent(std::string_view eventName, std::optional<EventParameters> eventParams) {
    FirebaseManager::LogEvent(eventName,
                              eventParams ? *eventParams : ParamsBase("default", "default", AdMediation::NONE));
}

// Builds the name from both parts in lower case: a type named "Inter" and an event named "Close"
// would give "ad_inter_close".
void AdsManager::LogEvent(AdType adType, AdEvent adEvent, std::optional<EventParameters> eventParams) {
    LogEvent("ad_" + Lower(AdTypeName(adType)) + "_" + Lower(AdEventName(adEvent)), std::move(eventParams));
}

// Accepts two payload forms. ImpressionData brings the network, unit and country along with the
// revenue, while AdValue brings only an amount and its currency, so the descriptive fields stay
// empty for it.
void AdsManager::LogImpressionData(AdMediation mediation, const engine::AdPaid& data) {
    try {
        // "USD" stands for ImpressionData, from which no currency is read; AdValue overwrites it
        // with its own code.
        std::string source, unit, format, country, currency = "USD";
        double value = 0.0, lifetimeRevenue = 0.0;
        if (const auto* impression = std::get_if<engine::ImpressionData>(&data)) {
            source = impression->adNetwork;
            unit = impression->adUnit;
            format = impression->instanceName;
            country = impression->country;
            // Revenue that was not supplied is recorded as 0, so the impression itself is still
            // counted.
            value = impression->revenue.value_or(0.0);
            lifetimeRevenue = impression->lifetimeRevenue.value_or(0.0);
        } else if (const auto* paid = std::get_if<engine::AdValue>(&data)) {
            // AdValue counts in millionths of the currency unit: 2500 micros become 0.0025.
            value = static_cast<double>(paid->valueMicros) / 1e6;
            currency = paid->currencyCode;
        }
        const std::string platform = RegexString(AdMediationName(mediation));
        source = RegexString(source);
        unit = RegexString(unit);
        format = RegexString(format);
        // Until Firebase is initialized the record is dropped and not queued. The log line below
        // is written either way.
        if (FirebaseManager::AnalyticStatus == FirebaseStatus::Initialized) {
            const std::vector<engine::AnalyticsParameter> record{
                {"is_connected", RegexString(InternetStatus())},
                {"ad_platform", platform},
                {"ad_source", source},
                {"ad_unit_name", unit},
                {"ad_format", format},
                {"value", value},
                {"currency", currency},
                {"country", country},
                {"lifetime_revenue", lifetimeRevenue},
            };
            // The same record goes out under two event names, so a change to its fields affects
            // both.
            engine::Services::analytics().LogEvent("ad_impression", record);
            engine::Services::analytics().LogEvent("paid_ad_impression", record);
        }
        // Written with five decimals because a single impression can be worth far less than a
        // cent.
        engine::Log::Info("--------> ad_impression " + std::string(AdMediationName(mediation)) + " " + source + " " +
                          unit + " " + format + " " + engine::TextFormat::Format(value, "#0.00000") + " " + currency);
    } catch (const std::exception& e) {
        LogException(std::string("[AdsManager] LogImpressionData Exception: ") + e.what());
    }
}

// Only the events in the table of AttributionEventName() are sent; for the others the null name
// ends the call.
void AdsManager::LogAppsFlyer(AdType adType, AdEvent adEvent, const std::string& placementName,
                              const std::string& itemName) {
    const char* name = AttributionEventName(adType, adEvent);
    if (!name) return;
    const engine::AttributionValues values{
        {"placement", Lower(placementName)}, {"item", Lower(itemName)}, {"internet", Lower(InternetStatus())}};
    engine::Services::attribution().SendEvent(name, values);
    // A success sends a second event named after the type alone, with the same values as the
    // first.
    if (adEvent == AdEvent::ShowSuccess)
        engine::Services::attribution().SendEvent("ad_" + Lower(AdTypeName(adType)), values);
}

// These words are sent to analytics and are also what IsConnected() compares with, so changing
// "None" here means changing it there.
std::string AdsManager::InternetStatus() {
    switch (engine::Services::reachability().Reachability()) {
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "Carrier";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "Wifi";
    case engine::NetworkReachability::NotReachable: break;
    }
    return "None";
}

bool AdsManager::IsConnected() { return InternetStatus() != "None"; }

std::string AdsManager::RegexString(std::string_view value) { return AnalyticsNaming::SplitWords(value); }

} // namespace Base::Ads
