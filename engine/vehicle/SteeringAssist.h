#pragma once
// Steering of a car: the front wheels' angle and the steering assistance.
//
// The angle follows the steering input at a limited rate and narrows with
// speed. The sensitivity factor scales how fast the wheels turn and how far
// they turn once the car moves: at parking speed the full lock holds whatever
// the factor, and from `kSensitiveFromKmh` on the factor applies in full.
//
// Each step on the ground the assistance lets the sideways slip decay at
// 4 × `linear` per second and moves the yaw rate towards the rate the
// steering asks for at 4 × `angular` per second (strengths 0..1); the
// handbrake weakens both. It only helps the tyres: its sideways change uses
// what the tyres' grip leaves over (the grip budget the caller passes), and
// the yaw rate it asks for is held to what the grip can carry.
//
// Units: angles degrees, speeds km/h or m/s as named, yaw rates rad/s,
// accelerations m/s².
#include "engine/base/Math.h"

namespace engine {

class SteeringAssist {
public:
    struct Settings {
        /// Full-lock angle of the front wheels at parking speed (degrees).
        float maxSteerAngle = 28;
        /// Scales the steering's speed and its angle once moving (1 = as authored).
        float sensitivity = 1;
        bool assistance = true;
        float linear = 0.85f;
        float angular = 0.85f;
    };
    /// Speed from which the sensitivity factor scales the angle in full (km/h).
    static constexpr float kSensitiveFromKmh = 30;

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
    /// What one step changes on a car moving at `localVelocity` (car frame,
    /// m/s) and turning at `yawRate` (rad/s).
    struct Motion {
        Vector3 localVelocity;
        float yawRate = 0;
        /// Handbrake 0..1.
        float handbrake = 0;
        /// Distance of the front axle from the rear one (m).
        float wheelbase = 2.6f;
        /// Sideways acceleration the tyres can carry (m/s²).
        float gripAcceleration = 9.81f;
        /// What of it the tyres did not use in the last step (m/s², ≥ 0).
        float spareGrip = 9.81f;
    };
    Correction Assist(const Motion& motion, float dt) const;

private:
    Settings settings_;
    float angle_ = 0;
};

} // namespace engine
