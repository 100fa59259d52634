/*
 * Turns single JSON fields into typed values and fills item and upgrade records from them. Each
 * Read overload for a single value looks its key up through Find, tests the JSON type and only
 * then writes its output, so a failed read leaves the caller's value as it was. The numeric
 * overloads leave range checks to AsFloat and AsInt32. The only state is the asset path used in
 * log messages, so one reader can serve a whole asset.
 */
#include "data/content/AssetReader.h"

#include "engine/base/Log.h"

#include <climits>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace game {

namespace {

// A value that is not an object answers like a missing key, so nothing is logged for it. A list
// entry such as 5 in place of a record therefore ends up as a record with nothing but defaults.
// The pointer refers into `object` and is valid only as long as that is.
const nlohmann::json* Find(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

/// A JSON number that fits a float, converted; nothing otherwise.
std::optional<float> AsFloat(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // The range is tested on the double, because converting a double beyond the float range is
    // undefined: 1e39 is finite here but exceeds the float maximum of about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

/// A JSON integer that fits an int32, converted; nothing otherwise.
std::optional<std::int32_t> AsInt32(const nlohmann::json& v) {
    // Unsigned values come first because is_number_integer is true for them too, and reading
    // 18446744073709551615 as int64 would wrap to -1 and pass the range test below. A number
    // written as 3.0 is stored as floating point and is refused.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    if (!v.is_number_integer()) return std::nullopt;
    const auto i = v.get<std::int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(i);
}

} // namespace

void AssetReader::WrongType(const char* key) const {
    engine::Log::Error(fmt::format("[Datas] {}: field \"{}\" has the wrong type", path_, key));
}

void AssetReader::Read(const nlohmann::json& object, const char* key, std::string& out) const {
    if (const auto* v = Find(object, key)) v->is_string() ? void(out = v->get<std::string>()) : WrongType(key);
}

void AssetReader::Read(const nlohmann::json& object, const char* key, bool& out) const {
    if (const auto* v = Find(object, key)) v->is_boolean() ? void(out = v->get<bool>()) : WrongType(key);
}

void AssetReader::Read(const nlohmann::json& object, const char* key, std::int32_t& out) const {
    const auto* v = Find(object, key);
    if (!v) return;
    if (auto i = AsInt32(*v)) {
        out = *i;
    } else {
        WrongType(key);
    }
}

void AssetReader::Read(const nlohmann::json& object, const char* key, float& out) const {
    const auto* v = Find(object, key);
    if (!v) return;
    if (auto f = AsFloat(*v)) {
        out = *f;
    } else {
        WrongType(key);
    }
}

void AssetReader::Read(const nlohmann::json& object, const char* key, CurrencyType& out) const {
    const auto* v = Find(object, key);
    if (!v) return;
    static const std::pair<const char*, CurrencyType> names[] = {
        {"Level", CurrencyType::Level}, {"Ad", CurrencyType::Ad},   {"Soft", CurrencyType::Soft},
        {"Hard", CurrencyType::Hard},   {"VIP", CurrencyType::VIP}, {"Other", CurrencyType::Other}};
    if (v->is_string()) {
        // Names match exactly, including case: "Soft" is accepted, while "soft" falls through to
        // the log and leaves `out` alone.
        for (const auto& [name, value] : names) {
            if (*v == name) {
                out = value;
                return;
            }
        }
    }
    WrongType(key);
}

void AssetReader::Read(const nlohmann::json& object, const char* key, engine::Color& out) const {
    const auto* v = Find(object, key);
    if (!v) return;
    // The size and all four components are checked before anything is written, so a color is
    // replaced whole or not at all, and the dereferences below cannot meet an empty optional.
    if (!v->is_array() || v->size() != 4 ||
        !std::all_of(v->begin(), v->end(), [](const auto& c) { return AsFloat(c).has_value(); })) {
        WrongType(key);
        return;
    }
    out = engine::Color(*AsFloat((*v)[0]), *AsFloat((*v)[1]), *AsFloat((*v)[2]), *AsFloat((*v)[3]));
}

void AssetReader::Read(const nlohmann::json& object, const char* key, std::vector<std::string>& out) const {
    // Strings are appended to what `out` already holds. Entries that are not strings are skipped
    // without a log entry, so later ones move up: ["a", 1, "b"] gives "a", "b".
    for (const auto& v : Array(object, key)) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
}

const nlohmann::json& AssetReader::Array(const nlohmann::json& object, const char* key) const {
    // Static because the function returns a reference, which must still be valid after the call.
    // Otherwise the result points into `object`, so the caller has to keep that alive while
    // looping.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto* v = Find(object, key);
    if (!v) return empty;
    if (!v->is_array()) {
        WrongType(key);
        return empty;
    }
    return *v;
}

void AssetReader::ReadItem(const nlohmann::json& o, ItemData& item) const {
    Read(o, "name", item.name);
    Read(o, "id", item.id);
    Read(o, "idThumb", item.idThumb);
    Read(o, "index", item.index);
    Read(o, "description", item.description);
    Read(o, "isPublish", item.isPublish);
    Read(o, "unlock", item.unlock);
    Read(o, "unlockPrice", item.unlockPrice);
    Read(o, "isUnlocked", item.isUnlocked);
    Read(o, "currencyType", item.currencyType);
    Read(o, "price", item.price);
    Read(o, "isOwnerBy", item.isOwnerBy);
    Read(o, "isOwnerPay", item.isOwnerPay);
    Read(o, "isOwner", item.isOwner);
    Read(o, "isSelected", item.isSelected);
    Read(o, "count", item.count);
}

void AssetReader::ReadUpgrade(const nlohmann::json& o, UpgradeItem& u) const {
    Read(o, "name", u.name);
    Read(o, "id", u.id);
    Read(o, "currentLevel", u._currentLevel);
    Read(o, "maxLevel", u.maxLevel);
    Read(o, "updateType", u.updateType);
    Read(o, "priceBase", u.priceBase);
    Read(o, "priceStep", u.priceStep);
    Read(o, "priceScale", u.priceScale);
    Read(o, "pay", u.pay);
    Read(o, "currencyType", u.currencyType);
    Read(o, "valueBase", u.valueBase);
    Read(o, "valueMax", u.valueMax);
    Read(o, "rewardPointBase", u.rewardPointBase);
}

} // namespace game
