#pragma once
// The level object of a map: a root tagged "Level" with the map's road
// (TrackGeometry) and its LevelMap, start slots, checkpoints and grid centre
// as children, and a WayPointContainer whose points come from the racing line
// (the centre line when the map has none), each facing the
// next. The map's "levelMap" block gives the level's race settings. Its placed
// objects are built under it, with the fall-out zone under the whole map.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// Builds the level object of a map resource ("Maps/TestLoop"); nullptr (logged
/// by path) when the map is missing or malformed.
engine::GameObject* BuildLevelObject(const std::string& resourcePath);

} // namespace game
