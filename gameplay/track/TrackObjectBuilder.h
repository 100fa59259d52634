#pragma once
// Builds a map's placed objects (TrackData's "objects") under its level
// object. An entry reads
//
//   {"template": "Coin", "name": "coin_3", "position": [0, 0.5, 40],
//    "rotation": [ex, ey, ez], "scale": s or [x, y, z], "color": [r, g, b],
//    "type": "InteractCurrency", "tag": "End", "layer": "Obstacle",
//    "collider": {"shape": "box", "size": [x, y, z], "center": [...], "trigger": true}
//                (or a list of them; "sphere" and "capsule" take "radius", "height", "direction"),
//    "body": {"mass": kg, "kinematic": false, "useGravity": true},
//    "settings": {...the main type's fields...}, "onContact": [bindings], ...,
//    "components": [{"type": "BoostEnergy", "energy": 30}],
//    "spawn": {...an entry: what an ObjectSpawner copies...}}
//
// "template" names a preset of the asset "Datas/TrackObjects" (an object of
// named entries); the entry's keys override it, blocks key by key. "type" and
// each component's "type" come from TrackObjectTypes. The main type's settings
// are "settings" and the entry's other keys. Each object gets a "Visual"
// child drawn in its colour in the shape of its first collider.
//
// Every entry is checked before any is built: an unknown type, template or
// component, or a missing position, skips the entry with one warning naming
// the map, the object and the key; the rest of the map is built. Layers by
// default: the type's, else "Ignore Raycast" for an object with a trigger,
// else "Default". Nothing throws.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine {
class GameObject;
struct TrackData;
} // namespace engine

namespace game {

class TrackObjectBuilder {
public:
    /// The presets' resource path.
    static constexpr const char* kTemplatesPath = "Datas/TrackObjects";

    /// Builds `data`'s objects under a child "Objects" of `mapRoot` and returns it.
    static engine::GameObject* Build(engine::GameObject& mapRoot, const engine::TrackData& data);

    /// The entry with its template applied, or nothing (logged) when it cannot be built.
    static std::optional<nlohmann::json> Prepare(const nlohmann::json& entry, const nlohmann::json& templates,
                                                 const std::string& where, bool needsPosition = true);
};

} // namespace game
