#pragma once
// The gameplay camera manager as the race flow calls it: set-up on the
// player's car, the intro flight over the map, the countdown shot and the
// third-person view. Until the camera rigs exist these steps do nothing and
// the map flight lasts one frame; the operations are virtual so a test can
// record them and stretch the flight.
#include "data/stages/GameMode.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class GameplayCameraManager : public engine::Component {
    ENGINE_COMPONENT(GameplayCameraManager)
public:
    static inline engine::Ref<GameplayCameraManager> instance;

    virtual void InitCamera(GameMode /*mode*/) {}
    virtual void SetTargetFollow(engine::Transform* /*target*/) {}
    /// `trackDistance` < 0: the camera's own distance.
    virtual void SetTargetLookat(engine::Transform* /*target*/, float /*offset*/, bool /*immediately*/, float /*trackDistance*/) {}
    virtual void SetForcusTarget() {}
    virtual void ResetSetSlowMotionFlag() {}
    /// The intro flight over the map.
    virtual engine::Routine IEViewMap();
    virtual void DOCountDown() {}
    /// Ends the map flight at once on `target`.
    virtual void SetViewMapComplete(engine::Transform* /*target*/) {}
    virtual void Camera3rd() {}
    virtual void SetLastStateRun() {}

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
};

} // namespace game
