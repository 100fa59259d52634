/*
 * Turns a car's place on the path into steering, throttle and brake. FixedUpdate passes the car's
 * own input record to Step, which locates the car, adds to the travelled total, then steers and
 * sets the pedals against TargetSpeed. `lastDistance_` links one step to the next; SetPath makes
 * it negative, so the following Step locates the car without a hint and counts no travel.
 */
#include "gameplay/ai/RacingLineDriver.h"

#include "engine/core/GameObject.h"
#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RacingLineDriver::SetPath(const CatmullRomPath& path) {
    path_ = path;
    lastDistance_ = -1;
    travelled_ = 0;
}

// A bend of 5 degrees per 5 m has curvature 0.0175, so grip 7 allows sqrt(7 / 0.0175) = 20 m/s, or
// 72 km/h.
float RacingLineDriver::TargetSpeed(float at) const {
    float sharpest = 0; // curvature, 1/m
    for (float d = 0; d < 60; d += 5) {
        const Vector3 a = path_.TangentAt(at + d), b = path_.TangentAt(at + d + 5);
        sharpest = std::max(sharpest, Vector3::Angle(a, b) * 3.14159265f / 180 / 5);
    }
    const float allowed = sharpest > 1e-4f ? std::sqrt(cornerGrip_ / sharpest) * 3.6f : cruiseSpeed_;
    return std::min(cruiseSpeed_, allowed);
}

void RacingLineDriver::FixedUpdate() {
    auto* car = GetComponent<VehicleController>();
    if (car) Step(*car, *car->inputs());
}

void RacingLineDriver::Step(const VehicleController& car, VehicleInputs& input) {
    if (path_.length() <= 0) return;
    const Transform* body = car.transform();
    const Vector3 position = body->position();
    const float at =
        lastDistance_ < 0 ? path_.ClosestDistance(position) : path_.ClosestDistanceNear(position, lastDistance_, 30);
    if (lastDistance_ >= 0) {
        float step = at - lastDistance_;
        // Crossing the seam of a 1000 m loop from 995 to 3 gives -992, corrected here to +8.
        if (path_.closed() && step < -path_.length() / 2) step += path_.length();
        if (path_.closed() && step > path_.length() / 2) step -= path_.length();
        travelled_ += step;
    }
    lastDistance_ = at;

    const float speed = car.speed();
    const Vector3 target = path_.PointAt(at + 8 + speed / 3.6f * 0.6f);
    Vector3 to = body->InverseTransformPoint(target);
    const float angle = std::atan2(to.x, std::max(0.1f, to.z)) * 180 / 3.14159265f;
    input.steerInput = std::clamp(angle / 25, -1.0f, 1.0f);
    const float wanted = TargetSpeed(at);
    input.throttleInput = speed < wanted ? 1.0f : 0.0f;
    // Between the wanted speed and 8 km/h above it the car coasts with both pedals released.
    input.brakeInput = speed > wanted + 8 ? 1.0f : 0.0f;
}

} // namespace engine
