#pragma once
// Opponent profiles: the nickname records, one race card, and the geolocation
// answer of the player's country lookup.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// One profile; also the element of the nickname file.
struct FakePlayerData {
    std::string name;
    std::string country;
    std::string countryCode;
    std::string ipAddress;
};

/// One race card.
struct FakePlayerBase : FakePlayerData {
    /// True only for the player's own card.
    bool isPlayer = false;
    /// The car's race position, set by the race; -1 before it.
    int order = -1;
    /// Flag picture name.
    std::string avatar;

    std::shared_ptr<FakePlayerBase> Clone() const { return std::make_shared<FakePlayerBase>(*this); }
};

/// Root object of the nickname file.
struct NameDatas {
    std::vector<FakePlayerData> items;

    /// Reads {"items": [...]}; absent fields stay empty. Throws on a wrong shape.
    static NameDatas FromJson(const nlohmann::json& json);
};

/// The geolocation answer.
struct GeoData {
    static constexpr const char* SuccessResult = "success";

    std::string status, country, countryCode, region, regionName, city, zip;
    double lat = 0.0;
    double lon = 0.0;
    std::string timezone, isp, org, query;

    /// Nothing when the text is not a JSON object; throws on malformed JSON.
    static std::optional<GeoData> Parse(const std::string& text);
};

} // namespace game
