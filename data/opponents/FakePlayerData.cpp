/*
 * Reads nickname records and geolocation answers from JSON by key, turning a missing or wrongly
 * typed field into an empty string or 0 instead of an error.
 */
#include "data/opponents/FakePlayerData.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double Number(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

} // namespace

NameDatas NameDatas::FromJson(const nlohmann::json& json) {
    NameDatas datas;
    // A missing "items" key makes at() throw, while an entry that is not an object is skipped, so
    // one odd record does not cost the list.
    for (const auto& item : json.at("items")) {
        if (!item.is_object()) continue;
        datas.items.push_back(
            {Text(item, "name"), Text(item, "country"), Text(item, "countryCode"), Text(item, "ipAddress")});
    }
    return datas;
}

std::optional<GeoData> GeoData::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    // Valid JSON of another kind, such as [1] or null, ends here; malformed text has already
    // thrown in parse.
    if (!json.is_object()) return std::nullopt;
    GeoData geo;
    geo.status = Text(json, "status");
    geo.country = Text(json, "country");
    geo.countryCode = Text(json, "countryCode");
    geo.region = Text(json, "region");
    geo.regionName = Text(json, "regionName");
    geo.city = Text(json, "city");
    geo.zip = Text(json, "zip");
    geo.lat = Number(json, "lat");
    geo.lon = Number(json, "lon");
    geo.timezone = Text(json, "timezone");
    geo.isp = Text(json, "isp");
    geo.org = Text(json, "org");
    geo.query = Text(json, "query");
    return geo;
}

} // namespace game
