#pragma once
// The map component of a level: its checkpoints, racing line, start slots
// (taken in grid order as cars are placed), the grid's centre, and the
// level's race settings (control flags at the start, checkpoint teleports,
// camera tracking distance).
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class WayPointContainer;

class LevelMap final : public engine::Component {
    ENGINE_COMPONENT(LevelMap)

public:
    /// Places a car can be reset to, in index order.
    std::vector<engine::Ref<engine::Transform>> checkPoints;
    engine::Ref<WayPointContainer> waypoints;
    /// Start slots in grid order; a slot is removed when a car takes it.
    std::vector<engine::Ref<engine::Transform>> startPositions;
    /// Moved to the centre of the grid by Init.
    engine::Ref<engine::Transform> centerPosition;
    /// Passed to the camera set-up (−1: its own default).
    float cameraTrackDistance = -1;
    /// Control flags the cars get at the start (−1: every control).
    int startCarControl = -1;
    /// Failed cars go back to checkpoints.
    bool teleportCheckPoint = false;

    WayPointContainer* wayPointContainer() const { return waypoints.get(); }
    /// Centres `centerPosition` on the active slots, facing their mean forward.
    void Init();
    /// The start pose of the next car (see the notes in the source); with no
    /// slot left the centre pose, logged.
    engine::Vector3 GetStartPosition(engine::Quaternion& rotation, int carCount, bool isPlayer);

    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
