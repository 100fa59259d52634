/*
 * Turns the ad settings asset into one AdsSettings value that the whole process shares. Instance()
 * fills the shared slot from the resource through FromJson() when it is empty, SetInstance()
 * replaces what is there, and both reach the slot through Loaded(). Callers receive a shared_ptr
 * to const data, so one who still holds older settings keeps them alive after a replacement.
 */
#include "services/ads/AdsSettings.h"

#include "data/content/AssetReader.h"
#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"

namespace Base::Ads {
namespace {

// Returned by reference so that Instance() and SetInstance() write to the same pointer. As a
// function-local static it is built on the first call and does not depend on the start order of
// other globals.
std::shared_ptr<const AdsSettings>& Loaded() {
    static std::shared_ptr<const AdsSettings> settings;
    return settings;
}

// An absent key is silent, while a value that is not a string and a name that fromName does not
// know both end at WrongType(). In each of these cases `out` is left as it was.
template <typename Enum>
void ReadEnum(const game::AssetReader& reader, const nlohmann::json& asset, const char* key, Enum& out,
              std::optional<Enum> (*fromName)(std::string_view)) {
    const auto it = asset.find(key);
    if (it == asset.end()) return;
    if (it->is_string()) {
        if (auto value = fromName(it->get<std::string>())) {
            out = *value;
            return;
        }
    }
    reader.WrongType(key);
}

} // namespace

// An asset that is not an object gives default settings, not a failure, so Instance() stores them
// and does not read the resource again.
AdsSettings AdsSettings::FromJson(const nlohmann::json& asset, const std::string& path) {
    AdsSettings s;
    if (!asset.is_object()) {
        engine::Log::Error("[AdsManager] " + path + " is not an object");
        return s;
    }
    const game::AssetReader reader(path);
    reader.Read(asset, "ratioInterPerReward", s.ratioInterPerReward);
    reader.Read(asset, "autoRetryMax", s.autoRetryMax);
    ReadEnum(reader, asset, "useBanner", s.useBanner, &AdMediationFromName);
    ReadEnum(reader, asset, "bannerPosition", s.bannerPosition, &BannerPosFromName);
    // Keys are matched exactly as spelled here, so renaming a field must leave its key string
    // alone. The pointers lead into the local `s`, which outlives the loop.
    const std::pair<const char*, std::string*> texts[] = {
        {"ironAndroidAppKey", &s.ironAndroidAppKey},
        {"ironIOSAppKey", &s.ironIOSAppKey},
        {"adMobAndroidAppId", &s.adMobAndroidAppId},
        {"adMobIOSAppId", &s.adMobIOSAppId},
        {"admobAndroidBannerUnitId", &s.admobAndroidBannerUnitId},
        {"admobIOSBannerUnitId", &s.admobIOSBannerUnitId},
        {"admobAndroidInterUnitId", &s.admobAndroidInterUnitId},
        {"admobIOSInterUnitId", &s.admobIOSInterUnitId},
        {"admobAndroidRewaredUnitId", &s.admobAndroidRewaredUnitId},
        {"admobIOSRewaredUnitId", &s.admobIOSRewaredUnitId},
        {"admobAndroidBannerRectangleUnitId", &s.admobAndroidBannerRectangleUnitId},
        {"admobIOSBannerRectangleUnitId", &s.admobIOSBannerRectangleUnitId},
        {"openAnroidUnitId", &s.openAnroidUnitId},
        {"openIOSUnitId", &s.openIOSUnitId},
        {"maxSdkKey", &s.maxSdkKey},
        {"maxAndroidBannerUnitId", &s.maxAndroidBannerUnitId},
        {"maxAndroidInterUnitId", &s.maxAndroidInterUnitId},
        {"maxAndroidRewaredUnitId", &s.maxAndroidRewaredUnitId},
        {"maxAndroidOpenUnitId", &s.maxAndroidOpenUnitId},
        {"maxIOSBannerUnitId", &s.maxIOSBannerUnitId},
        {"maxIOSInterUnitId", &s.maxIOSInterUnitId},
        {"maxIOSRewaredUnitId", &s.maxIOSRewaredUnitId},
        {"maxIOSOpenUnitId", &s.maxIOSOpenUnitId},
    };
    for (const auto& [key, field] : texts) reader.Read(asset, key, *field);
    return s;
}

std::shared_ptr<const AdsSettings> AdsSettings::Instance() {
    auto& settings = Loaded();
    if (settings) return settings;
    if (engine::Resources::Exists(ResourcePath)) {
        // A null load result leaves the slot empty, and the next call tries again.
        if (auto asset = engine::Resources::Load(ResourcePath))
            settings = std::make_shared<const AdsSettings>(FromJson(*asset));
    }
    if (!settings) engine::Log::Error("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings");
    return settings;
}

bool AdsSettings::OnApplePlayer() {
    const auto platform = engine::Application::platform();
    return platform == engine::RuntimePlatform::IPhonePlayer || platform == engine::RuntimePlatform::OSXPlayer;
}

std::string AdsSettings::Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text made only of blanks ends here, so the search from the back is sure to find a character.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    // Both ends are inclusive, hence the + 1: for two spaces, "ab" and a newline, first is 2, last
    // is 3 and the length is 2.
    return std::string(text.substr(first, last - first + 1));
}

void AdsSettings::SetInstance(std::shared_ptr<const AdsSettings> settings) { Loaded() = std::move(settings); }

} // namespace Base::Ads
