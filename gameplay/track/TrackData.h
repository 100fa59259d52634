#pragma once
// A map's authored data: the road centre line (closed loop or open) with its
// width and banking, ramps, start slots, checkpoints, the racing line, the
// traffic network and the placed track objects. Loaded from a JSON resource:
//
//   { "closed": true, "width": 12, "sampleSpacing": 2,
//     "centreLine": [[x, y, z], ...], "banking": [degrees per point, ...],
//     "ramps": [{"distance": m, "length": m, "height": m, "drop": m}],
//     "startSlots": [{"position": [x, y, z], "rotation": [ex, ey, ez]}],
//     "checkpoints": [{"position": [...], "rotation": [...]}],
//     "racingLine": [[x, y, z], ...],
//     "traffic": [{"id": 0, "position": [...], "rotation": [...], "next": [1, 2]}],
//     "cityTraffic": {"cars": ["CityCarSedan", ...]},
//     "objects": [{"template": "Coin", "name": "coin_3", "position": [...], ...}] }
//
// Metres and degrees. Only "centreLine" (two points or more, three for a
// loop) and a positive "width" are required. A map is refused whole when its
// racing line, if it has one, is shorter than that, or a checkpoint stands
// off the road (beside it, under it, or above its highest ramp by more than a
// few metres). Placed objects are kept as they
// stand; TrackObjectBuilder reads and checks them when it builds them. The
// traffic network is checked as it loads: a point with an id already taken,
// and links to unknown ids or to the point itself, are dropped with a line
// naming the map and the point.
#include "engine/base/Math.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TrackPose {
    Vector3 position;
    /// Euler angles (degrees).
    Vector3 rotation;
};

/// A ramp on the road: from `distance` along the centre line the surface
/// rises linearly to `height` over `length`, then falls back over `drop`.
struct TrackRamp {
    float distance = 0;
    float length = 10;
    float height = 1;
    float drop = 2;
};

struct TrafficPoint {
    int id = 0;
    Vector3 position;
    /// Euler angles (degrees) giving the point's forward axis; without them
    /// the point faces its first next point.
    std::optional<Vector3> rotation;
    /// Ids of the points a car may drive to next.
    std::vector<int> next;
};

/// The map's city traffic: the car templates (names of track-object presets)
/// the level's traffic controller copies. Absent: the level has no traffic.
struct TrackCityTraffic {
    std::vector<std::string> cars;
};

/// A placed object: its name (the entry's "name", else its template or type
/// and its index) and its whole entry, uninterpreted.
struct TrackObject {
    std::string name;
    nlohmann::json entry;
};

/// The level's race settings, from the map's "levelMap" block.
struct TrackLevelSettings {
    /// Failed cars go back to checkpoints.
    bool teleportCheckPoint = false;
    /// Control flags of the cars at the start (−1: every control).
    int startCarControl = -1;
    /// Camera tracking distance (−1: the camera's own).
    float cameraTrackDistance = -1;
};

struct TrackData {
    /// The resource path it was loaded from ("map" when parsed from memory).
    std::string name = "map";
    bool closed = true;
    float width = 12;
    /// Distance between cross-sections of the generated road (metres).
    float sampleSpacing = 2;
    std::vector<Vector3> centreLine;
    std::vector<float> banking;
    std::vector<TrackRamp> ramps;
    std::vector<TrackPose> startSlots;
    std::vector<TrackPose> checkpoints;
    std::vector<Vector3> racingLine;
    std::vector<TrafficPoint> traffic;
    std::optional<TrackCityTraffic> cityTraffic;
    std::vector<TrackObject> objects;
    TrackLevelSettings levelMap;

    /// Parses a map (`source` names it in log lines); nothing (with `error` saying why) for malformed data.
    static std::optional<TrackData> FromJson(const nlohmann::json& json, std::string& error,
                                             const std::string& source = "map");
    /// Loads a map resource ("Maps/TestLoop"); logs and returns nothing when
    /// it is missing or malformed.
    static std::optional<TrackData> Load(const std::string& resourcePath);
};

} // namespace engine
