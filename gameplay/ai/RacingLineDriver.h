#pragma once
// A scripted input source that drives a car along a path (the racing line):
// each fixed step it steers towards a point ahead on the path (8 m plus
// 0.6 s of travel), aims for a speed the coming bend allows (lateral
// acceleration of `cornerGrip` m/s² on the sharpest bend within 60 m) and
// writes throttle, brake and steering into the car's input record. Used by
// the headless runner, tests and benchmarks. `Step` computes the same input
// for any car, so a driver off the car can feed the input layer's scripted
// source instead.
#include "engine/core/Component.h"
#include "engine/vehicle/VehicleInputs.h"
#include "gameplay/track/CatmullRomPath.h"

namespace engine {

class VehicleController;

class RacingLineDriver final : public Component {
    ENGINE_COMPONENT(RacingLineDriver)

public:
    void SetPath(const CatmullRomPath& path);
    /// Speed the driver never asks more than (km/h).
    float cruiseSpeed() const { return cruiseSpeed_; }
    void SetCruiseSpeed(float kmh) { cruiseSpeed_ = kmh; }
    float cornerGrip() const { return cornerGrip_; }
    void SetCornerGrip(float metresPerSecond2) { cornerGrip_ = metresPerSecond2; }
    /// Path distance covered since the path was set (metres, grows over laps).
    float travelled() const { return travelled_; }

    /// Follows `car` along the path and writes this step's throttle, brake
    /// and steering into `input` (the other fields are left as they are).
    void Step(const VehicleController& car, VehicleInputs& input);

    void FixedUpdate() override;

private:
    float TargetSpeed(float at) const;

    CatmullRomPath path_;
    float cruiseSpeed_ = 140;
    float cornerGrip_ = 7;
    float lastDistance_ = -1;
    float travelled_ = 0;
};

} // namespace engine
