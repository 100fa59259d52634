#pragma once
// The race's mini map: a map plane high above the track, a camera looking
// straight down on it that follows the player's car, and the two marker
// templates (the player's and every other car's) copied for each car.
namespace engine {
class Transform;
}

namespace game {

class MiniMapController;

namespace prefabs {

/// Builds "MiniMap" under `parent` (nullptr: a root object of the scene).
MiniMapController* BuildMiniMap(engine::Transform* parent = nullptr);

} // namespace prefabs
} // namespace game
