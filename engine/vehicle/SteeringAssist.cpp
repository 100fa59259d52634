#include "engine/vehicle/SteeringAssist.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kRad = 3.14159265f / 180.0f;
/// Steering speed of the front wheels at sensitivity 1 (degrees a second).
constexpr float kSteerRate = 200;
/// The slowest steering any sensitivity gives, as a share of kSteerRate.
constexpr float kMinRateShare = 0.2f;

} // namespace

float SteeringAssist::Steer(float steerInput, float speedKmh, float maxSpeedKmh, float dt) {
    const float speed = std::fabs(speedKmh);
    const float atSpeed = 1 - 0.65f * std::clamp(speed / std::max(1.0f, maxSpeedKmh), 0.0f, 1.0f);
    const float moving = std::clamp(speed / kSensitiveFromKmh, 0.0f, 1.0f);
    const float sensitivity = std::max(0.0f, settings_.sensitivity);
    const float limit = settings_.maxSteerAngle * (1 + (sensitivity - 1) * moving) * atSpeed;
    const float target = std::clamp(steerInput, -1.0f, 1.0f) * limit;
    const float step = kSteerRate * std::max(kMinRateShare, sensitivity) * dt;
    angle_ += std::clamp(target - angle_, -step, step);
    return angle_;
}

SteeringAssist::Correction SteeringAssist::Assist(const Motion& m, float dt) const {
    const float keep = 1 - std::clamp(m.handbrake, 0.0f, 1.0f);
    Correction c;
    const float wantedChange = -m.localVelocity.x * std::clamp(4 * settings_.linear * keep * dt, 0.0f, 1.0f);
    const float allowed = std::max(0.0f, m.spareGrip) * dt;
    c.lateralVelocity = m.localVelocity.x + std::clamp(wantedChange, -allowed, allowed);
    // The rate the steering asks for, held to what the tyres can carry.
    const float forward = m.localVelocity.z;
    const float carried = std::max(0.0f, m.gripAcceleration) / std::max(1.0f, std::fabs(forward));
    const float wanted = std::clamp(forward * std::tan(angle_ * kRad) / std::max(0.5f, m.wheelbase), -carried, carried);
    c.yawRateChange = (wanted - m.yawRate) * std::clamp(4 * settings_.angular * keep * dt, 0.0f, 1.0f);
    return c;
}

} // namespace engine
