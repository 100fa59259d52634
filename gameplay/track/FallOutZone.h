#pragma once
// The net under a map: a teleport trigger below the whole map that sends any
// car that leaves the map (player or bot) back to the track, so a car that
// falls off the ground is never lost for the rest of the race. Maps that
// place an object named kFallOutZoneName keep their own.
#include "gameplay/track/TrackData.h"

namespace engine {
class GameObject;
}

namespace game {

inline constexpr const char* kFallOutZoneName = "FallOut";

/// `data` with the fall-out zone added to its objects: a box trigger reaching
/// kFallOutReach metres past the centre line on every side, its top
/// kFallOutDepth metres below the centre line's lowest point.
engine::TrackData WithFallOutZone(engine::TrackData data);

/// Hides the zone's visual among the built objects under `objects`: the net
/// is not part of the scenery.
void HideFallOutZone(engine::GameObject& objects);

inline constexpr float kFallOutReach = 300.0f;
inline constexpr float kFallOutDepth = 30.0f;

} // namespace game
