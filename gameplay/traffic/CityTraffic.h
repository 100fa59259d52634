#pragma once
// The city traffic of a map: for a map with a "cityTraffic" block, a
// "Traffic" child of its level object carrying the navigation mesh of the
// road, the traffic network (one child transform per point) and the
// TrafficController with its inactive car templates. Maps without the block,
// or without a template that builds, get no traffic.
#include "engine/nav/NavMesh.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// The mesh the traffic cars drive on: kept clear of the kerbs by a car's half width.
engine::NavMeshBuildSettings TrafficNavMeshSettings();

/// Adds the traffic of the map that `levelObject`'s TrackGeometry was built
/// from; `source` names the map in log lines. Returns the traffic object, or
/// nullptr when the map has none.
engine::GameObject* BuildCityTraffic(engine::GameObject& levelObject, const std::string& source);

} // namespace game
