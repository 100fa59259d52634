#pragma once
// Steering of a car: the front wheels' angle, which follows the steering
// input at a limited rate and narrows with speed, and the steering
// assistance. Each step on the ground the assistance lets the sideways slip
// decay at 4 × `linear` per second and moves the yaw rate towards the rate
// the steering asks for (at most 9 m/s² of sideways acceleration) at
// 4 × `angular` per second (strengths 0..1); the handbrake weakens both.
//
// Units: angles degrees, speeds km/h or m/s as named, yaw rates rad/s.
#include "engine/base/Math.h"

namespace engine {

class SteeringAssist {
public:
    struct Settings {
        /// Full-lock angle of the front wheels at a standstill (degrees).
        float maxSteerAngle = 35;
        /// Scales the steering angle (1 = as authored).
        float sensitivity = 1;
        bool assistance = true;
        float linear = 0.85f;
        float angular = 0.85f;
    };

    SteeringAssist() = default;
    explicit SteeringAssist(const Settings& settings) : settings_(settings) {}

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    /// Angle of the front wheels now (degrees, positive to the right).
    float angle() const { return angle_; }
    void Center() { angle_ = 0; }
    /// Moves the angle towards what `steerInput` (−1..1) asks for at
    /// `speedKmh` on a car built for `maxSpeedKmh`, for `dt` seconds.
    float Steer(float steerInput, float speedKmh, float maxSpeedKmh, float dt);

    /// What the assistance changes in one step.
    struct Correction {
        /// The new sideways speed in the car's frame (m/s).
        float lateralVelocity = 0;
        /// Change of the yaw rate about the car's up axis (rad/s).
        float yawRateChange = 0;
    };
    /// For a car moving at `localVelocity` (car frame, m/s) turning at
    /// `yawRate` (rad/s) with `handbrake` (0..1) and `wheelbase` (m).
    Correction Assist(Vector3 localVelocity, float yawRate, float handbrake, float wheelbase, float dt) const;

private:
    Settings settings_;
    float angle_ = 0;
};

} // namespace engine
