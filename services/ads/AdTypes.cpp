/*
 * Translates the ad layer's enums to and from the names used in its logs and reports, and delivers
 * outcomes to callers' callbacks. The public functions are thin wrappers over two templates that
 * search one name table per enum.
 */
#include "services/ads/AdTypes.h"

#include "engine/base/Log.h"

#include <array>
#include <exception>
#include <utility>

namespace Base::Ads {
namespace {

constexpr std::array<std::string_view, 5> TypeNames{"Inter", "Reward", "Banner", "AppOpen", "Rectangle"};
// Position is the enum's numeric value: ShowFailed is 7 and its name stands at index 7. A new
// enumerator needs its name at the matching index and a larger array size.
constexpr std::array<std::string_view, 16> EventNames{
    "Load",           "LoadAvaiable",     "LoadNotAvaiable", "LoadNoInternet", "Offer", "Show",
    "ShowStart",      "ShowFailed",       "ShowSuccess",     "Click",          "Close", "Cancel",
    "ShowNoInternet", "ShowNotAvailable", "ShowNotTime",     "Exception"};
constexpr std::array<std::string_view, 5> MediationNames{"NONE", "IRON", "MAX", "ADMOD", "APPOPEN"};
constexpr std::array<std::string_view, 3> BannerPosNames{"NONE", "TOP", "BOTTOM"};

template <typename Enum, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, Enum value) {
    // A negative value turns into a huge unsigned index, so the one comparison below catches
    // values outside either end and yields "?".
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

template <typename Enum, std::size_t N>
std::optional<Enum> ValueIn(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact and case-sensitive: "MAX" is found at index 2 and becomes
    // AdMediation::MAX, while "max" gives no value.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}

} // namespace

std::string_view AdTypeName(AdType type) { return NameIn(TypeNames, type); }
std::string_view AdEventName(AdEvent event) { return NameIn(EventNames, event); }
std::string_view AdMediationName(AdMediation mediation) { return NameIn(MediationNames, mediation); }
std::string_view BannerPosName(BannerPos position) { return NameIn(BannerPosNames, position); }

std::optional<AdMediation> AdMediationFromName(std::string_view name) {
    return ValueIn<AdMediation>(MediationNames, name);
}

std::optional<BannerPos> BannerPosFromName(std::string_view name) { return ValueIn<BannerPos>(BannerPosNames, name); }

void Report(const AdCallback& callback, AdEvent event, AdType type) {
    if (!callback) return;
    // The second handler covers thrown values not derived from std::exception, so a faulty
    // callback cannot interrupt the ad flow that reported to it.
    try {
        callback(event, type);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("[AdsManager] callback ") + std::string(AdEventName(event)) + ": " +
                               e.what());
    } catch (...) {
        engine::Log::Exception("[AdsManager] callback " + std::string(AdEventName(event)) + ": unknown error");
    }
}

std::string_view FlagText(bool value) { return value ? "True" : "False"; }

} // namespace Base::Ads
