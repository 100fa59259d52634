/*
 * Slides the hub along its local x axis in proportion to speed and steering, and hands out mount
 * transforms by type. Awake caches the transform that Update moves; Update leaves it alone until
 * isRun is on and a car is assigned.
 */
#include "gameplay/cameras/CameraHub.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kFullLeanSpeed = 20; // km/h

} // namespace

void CameraHub::Awake() { tf_ = transform(); }

engine::Transform* CameraHub::GetCameraPoint(CameraHubType type) const {
    for (const CameraHubData& data : datas) {
        if (data.type != type) continue;
        if (data.point) return data.point.get();
        // A matching entry without a point ends the search, so a later entry of the same type is
        // not tried.
        break;
    }
    return tf_ ? tf_.get() : transform();
}

void CameraHub::Update() {
    const engine::VehicleController* car = carController.get();
    engine::Transform* hub = tf_.get();
    if (!isRun || !car || !hub) return;
    const float s = car->speed() / kFullLeanSpeed;
    // At 10 km/h, full steering and offsetX 1, the target is 0.5; in reverse it is 0, which brings
    // the hub back to centre.
    const float factor = s >= 0 && car->direction() != -1 ? std::min(s, 1.0f) : 0.0f;
    const float steer = car->inputs() ? car->inputs()->steerInput : 0.0f;
    const float target = factor * steer * offsetX;
    const float current = hub->localPosition().x;
    // The clamp stops a long frame from carrying the hub past its target.
    const float x = current + (target - current) * std::clamp(engine::Time::deltaTime() * smoothSpeed, 0.0f, 1.0f);
    hub->SetLocalPosition({x, 0, 0});
}

void CameraHub::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(carController);
    for (CameraHubData& data : datas) map.Remap(data.point);
    map.Remap(tf_);
}

} // namespace game
