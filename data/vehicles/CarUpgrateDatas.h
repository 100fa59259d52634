#pragma once
// Turns a vehicle's stats into settings of the vehicle controller: top speed
// (km/h), engine torque from the acceleration through the upgrade curve, and
// the nitro bonus and tank.
#include "engine/tween/AnimationCurve.h"

#include <memory>

namespace engine {
class VehicleController;
}

namespace game {

class CarUpgrateDatas {
public:
    static constexpr const char* kResourcePath = "Datas/CarUpgrateDatas";

    /// Maps acceleration / 100 (0..1) to a torque factor.
    engine::AnimationCurve upgrateCurve;
    int levelMin = 1;
    int levelMax = 10;
    /// Engine torque at factor 0 (N·m).
    float baseTorque = 700;
    float accelerationRatio = 4.5f;
    float nitroSpeedRate = 0.6f;
    float nitroTimeRate = 1.05f;
    /// Cap of the engine torque from stats (N·m).
    float maxTorque = 1700;

    /// The asset, loaded on every call; nothing when the resource is missing.
    static std::shared_ptr<CarUpgrateDatas> GetInstance();

    /// Stats of a vehicle: top speed in km/h; handling has no effect.
    void ApplyCarStats(engine::VehicleController& controller, float topSpeed, float acceleration, float handling,
                       float nitro, int nitroCharges) const;
    /// Stats of a row of the per-car table at `level`, between its ranges.
    void ApplyCarStats(engine::VehicleController& controller, int level, float minSpeed, float maxSpeed, float minAccel,
                       float maxAccel, float minHandling, float maxHandling, float minNitro, float maxNitro) const;
};

} // namespace game
