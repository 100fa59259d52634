#pragma once
// The common base of the race's camera rigs: an id the camera manager switches
// by (0 the map rig, 1 the player rig), the last two state names the rig
// received, and the operations the manager calls on every registered rig (the
// base versions do nothing). A rig is registered with the manager while it is
// enabled.
#include "data/stages/GameMode.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

class CameraControllerBase : public engine::Component {
public:
    /// What a rig is, for the manager's look-ups by exact type.
    enum class Kind { Other, Player, Map };

    int id = 0;
    std::string lastState;
    std::string currentState;

    virtual Kind kind() const { return Kind::Other; }

    virtual void InitController(GameMode /*mode*/) {}
    virtual void SetTargetFollow(engine::Transform* /*target*/) {}
    /// `trackDistance` in metres; 0 or below keeps the rig's own.
    virtual void SetTargetLookat(engine::Transform* /*target*/, int /*index*/, bool /*isGroupTrack*/,
                                 float /*trackDistance*/) {}
    virtual void SetPriorty(int /*priority*/) {}
    virtual void SetTrigger(const std::string& /*name*/) {}
    virtual void SetForcusTarget() {}
    virtual void ClearTarget() {}
    virtual void ResetPosition() {}
    virtual void SetForceCamera(engine::Vector3 /*position*/, engine::Quaternion /*rotation*/) {}

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
