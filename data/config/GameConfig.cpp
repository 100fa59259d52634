/*
 * Keeps the game's tunable numbers usable and exchanges them with a remote source. One visitor
 * pairs each remote key with its field, and the key list, the defaults sent out and both ways of
 * reading values in run through it, so a new pair there reaches all four. Values read in are
 * stored unchecked; the getters repair an out-of-range field when it is next asked for.
 */
#include "data/config/GameConfig.h"

#include <string_view>
#include <type_traits>

namespace game {

namespace {

/// Returns `field` when `valid`, otherwise stores `repaired` in it first.
std::int32_t Guard(std::int32_t& field, bool valid, std::int32_t repaired) {
    // The repair is written back, so the getters change the object and cannot be const.
    if (!valid) field = repaired;
    return field;
}

/// Calls `visit(key, field)` for every remote key, in the order they are read.
template <class Config, class Visitor>
void VisitRemoteFields(Config& c, Visitor&& visit) {
    // Config is deduced as const or not, which lets the const RemoteDefaults share this list with
    // the methods that write. The order matters to CopyRemote, which stops storing at the first
    // key that fails.
    visit("buildVersion", c.buildVersion);
    visit("FTUEPlay", c.FTUEPlay);
    visit("FTUECharacter", c.FTUECharacter);
    visit("FTUELevel", c.FTUELevel);
    visit("FTUECharacterSelect", c.FTUECharacterSelect);
    visit("levelVarial", c.levelVarial);
    visit("timePlayToShowAd", c.timePlayToShowAd);
    visit("timePlayToShowAdReduce", c.timePlayToShowAdReduce);
    visit("timePlayToShowOpenAd", c.timePlayToShowOpenAd);
    visit("timeToWaitOpenAd", c.timeToWaitOpenAd);
    visit("timeToWaitOpenInter", c.timeToWaitOpenInter);
    visit("adUseOpenBackup", c.adUseOpenBackup);
    visit("adUseBackup", c.adUseBackup);
    visit("adUseNative", c.adUseNative);
    visit("adUseInPlay", c.adUseInPlay);
    visit("adShowFromLevel", c._adShowFromLevel);
    visit("forceInterToReward", c.forceInterToReward);
    visit("forceRewardToInter", c.forceRewardToInter);
    visit("forceInterEverywhere", c.forceInterEverywhere);
    visit("forceOpenToInter", c.forceOpenToInter);
    visit("gameFlowMode", c._gameFlowMode);
    visit("carCount", c._carCount);
    visit("carTrialCount", c._carTrialCount);
    visit("teleportCount", c._teleportCount);
    visit("cityCarCount", c._cityCarCount);
    visit("healthPlayer", c._healthPlayer);
    visit("healthBot", c._healthBot);
}

/// The key that is read but never sent as a default.
constexpr std::string_view kReadOnlyKey = "carTrialCount";

} // namespace

// Zero is a valid value here and in the other getters that test with >= 0; only negative numbers
// are replaced.
std::int32_t GameConfigBase::adShowFromLevel() { return Guard(_adShowFromLevel, _adShowFromLevel >= 0, 0); }
std::int32_t GameConfigBase::reviceCountDown() { return Guard(_reviceCountDown, _reviceCountDown >= 0, 5); }
std::int32_t GameConfigBase::reviceCountMax() { return Guard(_reviceCountMax, _reviceCountMax >= 0, 0); }
std::int32_t GameConfigBase::reviceNoThankCountDown() {
    return Guard(_reviceNoThankCountDown, _reviceNoThankCountDown >= 0, 2);
}

std::int32_t GameConfig::rewardLevel() { return Guard(_rewardLevel, _rewardLevel > 0, 100); }
void GameConfig::SetRewardLevel(std::int32_t value) {
    // A value below 1 is ignored and the former level stays, unlike in the getter, which falls
    // back to 100.
    if (value >= 1) _rewardLevel = value;
}
std::int32_t GameConfig::teleportCount() { return Guard(_teleportCount, _teleportCount >= 0, 10); }
// Zero counts as invalid here: a stored 0 or -3 becomes 2, and later reads find the 2 in the
// field.
std::int32_t GameConfig::carCount() { return Guard(_carCount, _carCount > 0, 2); }
std::int32_t GameConfig::carTrialCount() { return Guard(_carTrialCount, _carTrialCount > 0, 1); }
std::int32_t GameConfig::cityCarCount() { return Guard(_cityCarCount, _cityCarCount > 0, 20); }
std::int32_t GameConfig::healthPlayer() { return Guard(_healthPlayer, _healthPlayer > 0, 99); }
std::int32_t GameConfig::healthBot() { return Guard(_healthBot, _healthBot > 0, 99); }

const std::vector<std::string>& GameConfig::RemoteKeys() {
    // Built once, on the first call; the local config only gives the visitor fields to walk over,
    // and their values are ignored.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        GameConfig config;
        VisitRemoteFields(config, [&](const char* key, auto&) { k.emplace_back(key); });
        return k;
    }();
    return keys;
}

std::vector<std::pair<std::string, RemoteValue>> GameConfig::RemoteDefaults() const {
    std::vector<std::pair<std::string, RemoteValue>> defaults;
    VisitRemoteFields(*this, [&](const char* key, const auto& field) {
        // Leaves this key out of the defaults, though RemoteKeys lists it and both read methods
        // fetch it.
        if (key == kReadOnlyKey) return;
        using F = std::decay_t<decltype(field)>;
        // Enum fields go out as their whole number, the form in which the read methods take them
        // back.
        if constexpr (std::is_enum_v<F>) {
            defaults.emplace_back(key, static_cast<std::int32_t>(field));
        } else {
            // The raw field is sent, not the getter's repaired value.
            defaults.emplace_back(key, field);
        }
    });
    return defaults;
}

void GameConfig::ApplyRemote(const RemoteReader& reader) {
    // Every visited field is overwritten, with no way for a key to report failure; CopyRemote is
    // the variant that can.
    VisitRemoteFields(*this, [&](const char* key, auto& field) {
        using F = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<F, bool>) {
            field = reader.getBool(key);
        } else if constexpr (std::is_same_v<F, std::string>) {
            field = reader.getString(key);
        } else if constexpr (std::is_same_v<F, float>) {
            field = static_cast<float>(reader.getInt(key)); // read as a whole number
        } else {
            field = static_cast<F>(reader.getInt(key));
        }
    });
}

// Returns the first key that could not be read, or an empty string when all were. Nothing is
// rolled back: if "FTUELevel" fails, the three fields before it hold new values, while it and all
// later ones keep their old ones.
std::string GameConfig::CopyRemote(const RemoteTryReader& reader) {
    std::string failedKey;
    VisitRemoteFields(*this, [&](const char* key, auto& field) {
        // The visitor cannot be stopped early, so the remaining keys are passed over here.
        if (!failedKey.empty()) return;
        using F = std::decay_t<decltype(field)>;
        auto store = [&](const auto& read) {
            if (!read) {
                failedKey = key;
            } else {
                field = static_cast<F>(*read);
            }
        };
        if constexpr (std::is_same_v<F, bool>) {
            // A reader function that is not set counts as a failed read of the key.
            store(reader.getBool ? reader.getBool(key) : std::nullopt);
        } else if constexpr (std::is_same_v<F, std::string>) {
            store(reader.getString ? reader.getString(key) : std::nullopt);
        } else {
            // Numbers and the flow mode are read as whole numbers.
            store(reader.getInt ? reader.getInt(key) : std::nullopt);
        }
    });
    return failedKey;
}

} // namespace game
