/*
 * Turns a JSON map into a TrackData and decides which faults refuse the whole map and which cost
 * only a part of it. The geometry readers and checks throw; FromJson catches that, hands back the
 * message with an empty result, and Load logs it with the path. Level settings, city traffic, the
 * object list and traffic links are softer: a bad value there is logged and dropped or replaced by
 * a default. The centre line, width and ramps must be read before the checkpoints are checked,
 * because that check measures against them.
 */
#include "gameplay/track/TrackData.h"

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "gameplay/track/CatmullRomPath.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <type_traits>

namespace engine {
namespace {

Vector3 ReadVector(const nlohmann::json& j) {
    // The length must be exactly three: [1, 2] throws here and a non-numeric element throws in
    // get, and either one refuses the whole map.
    if (!j.is_array() || j.size() != 3) throw std::invalid_argument("expected [x, y, z]");
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}

std::vector<Vector3> ReadPoints(const nlohmann::json& j, const char* key) {
    std::vector<Vector3> out;
    if (!j.contains(key)) return out;
    for (const auto& p : j.at(key)) out.push_back(ReadVector(p));
    return out;
}

std::vector<TrackPose> ReadPoses(const nlohmann::json& j, const char* key) {
    std::vector<TrackPose> out;
    if (!j.contains(key)) return out;
    for (const auto& p : j.at(key)) {
        // A pose without a position throws, while one without a rotation gets zero angles.
        out.push_back(
            {ReadVector(p.at("position")), p.contains("rotation") ? ReadVector(p.at("rotation")) : Vector3{}});
    }
    return out;
}

/// A wrong-typed or non-finite setting keeps its default, logged with the map and the key.
template <typename T>
void ReadSetting(const nlohmann::json& block, const char* key, T& out, const std::string& source) {
    if (!block.contains(key)) return;
    const auto& value = block.at(key);
    // The type test comes before get<double>, which would throw on a string and refuse the map
    // instead of keeping the default. A whole number is accepted for a float setting, but 3.0 is
    // no integer in JSON, so startCarControl given as 3.0 stays at -1.
    const bool fits = std::is_same_v<T, bool> ? value.is_boolean()
                      : std::is_integral_v<T> ? value.is_number_integer()
                                              : value.is_number() && std::isfinite(value.get<double>());
    if (!fits) {
        Log::Error("[Track] " + source + ": levelMap." + key + " is not a valid value; the default stays");
        return;
    }
    out = value.get<T>();
}

TrackLevelSettings ReadLevelSettings(const nlohmann::json& json, const std::string& source) {
    TrackLevelSettings settings;
    if (!json.contains("levelMap")) return settings;
    const auto& block = json.at("levelMap");
    if (!block.is_object()) {
        Log::Error("[Track] " + source + ": levelMap is not an object; the defaults stay");
        return settings;
    }
    ReadSetting(block, "teleportCheckPoint", settings.teleportCheckPoint, source);
    ReadSetting(block, "startCarControl", settings.startCarControl, source);
    ReadSetting(block, "cameraTrackDistance", settings.cameraTrackDistance, source);
    return settings;
}

/// The name of the `index`th placed object.
std::string ObjectName(const nlohmann::json& entry, std::size_t index) {
    if (entry.is_object()) {
        const auto name = entry.find("name");
        // An empty or non-string name counts as missing. The entry at index 4 with only the
        // template "Coin" is then called "Coin_4", and one with neither template nor type
        // "object_4"; template is tried before type.
        if (name != entry.end() && name->is_string() && !name->get<std::string>().empty())
            return name->get<std::string>();
        for (const char* key : {"template", "type"}) {
            const auto base = entry.find(key);
            if (base != entry.end() && base->is_string()) return base->get<std::string>() + "_" + std::to_string(index);
        }
    }
    return "object_" + std::to_string(index);
}

std::vector<TrackObject> ReadObjects(const nlohmann::json& json, const std::string& source) {
    std::vector<TrackObject> objects;
    const auto list = json.find("objects");
    if (list == json.end()) return objects;
    if (!list->is_array()) {
        Log::Warning("[Track] " + source + ": objects is not a list; the map has no placed objects");
        return objects;
    }
    for (std::size_t i = 0; i < list->size(); ++i) objects.push_back({ObjectName((*list)[i], i), (*list)[i]});
    return objects;
}

std::vector<TrafficPoint> ReadTraffic(const nlohmann::json& json) {
    std::vector<TrafficPoint> points;
    // Without the key there are no points. A point lacking its id or position throws and refuses
    // the map, whereas a missing "next" just means no links.
    for (const auto& t : json.value("traffic", nlohmann::json::array())) {
        TrafficPoint point{t.at("id").get<int>(), ReadVector(t.at("position")), std::nullopt,
                           t.value("next", std::vector<int>{})};
        if (t.contains("rotation")) point.rotation = ReadVector(t.at("rotation"));
        points.push_back(std::move(point));
    }
    return points;
}

/// Drops a point whose id is already taken and every link to an unknown id or
/// to the point itself, one line each, so cars only ever drive to real points.
void ValidateTraffic(std::vector<TrafficPoint>& points, const std::string& source) {
    std::set<int> ids;
    std::erase_if(points, [&](const TrafficPoint& point) {
        // The insert both records the id and tells whether it was new, so the first point with an
        // id stays.
        if (ids.insert(point.id).second) return false;
        Log::Warning("[Track] " + source + ": traffic point " + std::to_string(point.id) +
                     " repeats an id; the later point is dropped");
        return true;
    });
    // Links are checked only once ids is complete, so a point may link to one listed after it.
    // With points 0, 1 and 1, the second 1 is gone by now, and links [0, 1, 7] of point 0 shrink
    // to [1].
    for (TrafficPoint& point : points) {
        std::erase_if(point.next, [&](int next) {
            const char* fault = next == point.id   ? "links to itself"
                                : !ids.count(next) ? "links to an unknown point"
                                                   : nullptr;
            if (fault) {
                Log::Warning("[Track] " + source + ": traffic point " + std::to_string(point.id) + " " + fault + " (" +
                             std::to_string(next) + "); the link is dropped");
            }
            return fault != nullptr;
        });
    }
}

std::optional<TrackCityTraffic> ReadCityTraffic(const nlohmann::json& json, const std::string& source) {
    if (!json.contains("cityTraffic")) return std::nullopt;
    const auto& block = json.at("cityTraffic");
    TrackCityTraffic traffic;
    // A malformed block gives a present value with no cars, unlike an absent key, which gives
    // nullopt. The object test must come first, since value throws on anything else.
    if (!block.is_object() || !block.value("cars", nlohmann::json::array()).is_array()) {
        Log::Error("[Track] " + source + ": cityTraffic is not {\"cars\": [...]}; no traffic");
        return traffic;
    }
    for (const auto& car : block.value("cars", nlohmann::json::array())) {
        if (car.is_string()) {
            traffic.cars.push_back(car.get<std::string>());
        } else {
            Log::Error("[Track] " + source + ": cityTraffic.cars holds a value that is no template name; skipped");
        }
    }
    return traffic;
}

/// Metres a checkpoint may stand beside the road's edge, below its surface or
/// above its highest ramp and still count as on the road.
constexpr float kCheckpointSlack = 1.0f;
constexpr float kCheckpointBelow = 3.0f;
constexpr float kCheckpointAbove = 3.0f;

/// A racing line a car can follow: as many points as the centre line needs.
void CheckRacingLine(const TrackData& data, const nlohmann::json& json) {
    // The test is on the key, not on the points: an empty "racingLine" list is refused, while a
    // map without the key passes and its users fall back to the centre line.
    if (!json.contains("racingLine")) return;
    const std::size_t needed = data.closed ? 3 : 2;
    if (data.racingLine.size() < needed)
        throw std::invalid_argument("racingLine needs at least " + std::to_string(needed) + " points");
}

/// Every checkpoint stands on the road: a car put back there lands on it.
void CheckCheckpoints(const TrackData& data) {
    if (data.checkpoints.empty()) return;
    const CatmullRomPath centre(data.centreLine, data.closed);
    // The tallest ramp of the whole map sets the upper limit for each checkpoint, wherever it
    // stands; without ramps it stays 0.
    float highestRamp = 0;
    for (const TrackRamp& ramp : data.ramps) highestRamp = std::max(highestRamp, ramp.height);
    for (std::size_t i = 0; i < data.checkpoints.size(); ++i) {
        const Vector3 at = data.checkpoints[i].position;
        const Vector3 road = centre.PointAt(centre.ClosestDistance(at));
        // Measured in the ground plane, so a height difference counts only in the separate test of
        // above.
        const float aside = Vector3::Distance({at.x, 0, at.z}, {road.x, 0, road.z});
        const float above = at.y - road.y;
        // With a width of 12 and a highest ramp of 1, a checkpoint may stand 7 m from the centre
        // line and from 3 m below to 4 m above it. The condition is written as a negated pass, so
        // a NaN is refused as well.
        if (!(aside <= data.width * 0.5f + kCheckpointSlack && above >= -kCheckpointBelow &&
              above <= highestRamp + kCheckpointAbove)) {
            throw std::invalid_argument("checkpoints[" + std::to_string(i) + "] is off the road");
        }
    }
}

} // namespace

std::optional<TrackData> TrackData::FromJson(const nlohmann::json& json, std::string& error,
                                             const std::string& source) {
    try {
        TrackData data;
        data.name = source;
        data.closed = json.value("closed", true);
        // A missing key gives the default, but a wrong type such as "12" in quotes throws and
        // refuses the map, unlike the levelMap settings.
        data.width = json.value("width", 12.0f);
        data.sampleSpacing = json.value("sampleSpacing", 2.0f);
        data.centreLine = ReadPoints(json, "centreLine");
        const std::size_t needed = data.closed ? 3 : 2;
        if (data.centreLine.size() < needed)
            throw std::invalid_argument("centreLine needs at least " + std::to_string(needed) + " points");
        // The negated comparisons also catch NaN. The spacing has a floor of 0.1 because it sets
        // how many cross-sections the road gets.
        if (!(data.width > 0) || !(data.sampleSpacing > 0.1f))
            throw std::invalid_argument("width and sampleSpacing must be positive");
        // A map spans at most 100 km each way from its origin.
        constexpr float kMaxCoordinate = 100000.0f;
        for (const Vector3& p : data.centreLine) {
            if (!(std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate &&
                  std::fabs(p.z) <= kMaxCoordinate))
                throw std::invalid_argument("centreLine holds a point beyond 100 km or not a number");
        }
        if (json.contains("banking")) data.banking = json.at("banking").get<std::vector<float>>();
        for (const auto& r : json.value("ramps", nlohmann::json::array())) {
            // Only the distance is required: a ramp given as just 50 rises to 1 m at 60 and is
            // back on the road at 62.
            data.ramps.push_back({r.at("distance").get<float>(), r.value("length", 10.0f), r.value("height", 1.0f),
                                  r.value("drop", 2.0f)});
        }
        data.startSlots = ReadPoses(json, "startSlots");
        data.checkpoints = ReadPoses(json, "checkpoints");
        data.racingLine = ReadPoints(json, "racingLine");
        CheckRacingLine(data, json);
        CheckCheckpoints(data);
        data.traffic = ReadTraffic(json);
        ValidateTraffic(data.traffic, source);
        data.cityTraffic = ReadCityTraffic(json, source);
        data.objects = ReadObjects(json, source);
        data.levelMap = ReadLevelSettings(json, source);
        return data;
    } catch (const std::exception& e) {
        // The half-filled data is discarded with the try block, so a caller gets a complete map or
        // none; error is written only on this path.
        error = e.what();
        return std::nullopt;
    }
}

std::optional<TrackData> TrackData::Load(const std::string& resourcePath) {
    auto json = Resources::Load(resourcePath);
    if (!json) return std::nullopt;
    std::string error;
    auto data = FromJson(*json, error, resourcePath);
    if (!data) Log::Error("[Track] '" + resourcePath + "' is not a valid map: " + error);
    return data;
}

} // namespace engine
