#pragma once
// Tuning tool on a car: after a countdown, drives at full throttle from
// standstill and logs the seconds it took to reach the target speed.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class VehicleController;
}

namespace game {

class SpeedTest final : public engine::Component {
    ENGINE_COMPONENT(SpeedTest)
public:
    /// Countdown before the run (seconds, counted down in whole steps).
    float timeToStart = 3;
    engine::Ref<engine::VehicleController> carController;
    bool isRun = false;
    /// km/h.
    float targetSpeed = 100;
    /// Seconds of full throttle so far.
    float timeCounter = 0;

    void Start() override;
    void Update() override;

private:
    engine::Routine Prepare();
};

} // namespace game
