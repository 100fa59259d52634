#pragma once
// One wheel of a car as the game sees it: contact, torques, slip and pose of
// the last step.
#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <string>

namespace engine {

class Collider;
class Transform;

/// One wheel as the game sees it; wheels are kept in the order FL, FR, RL, RR.
struct VehicleWheel {
    std::string name;
    /// The visual wheel posed every frame (optional).
    Ref<Transform> transform;
    bool isGrounded = false;
    /// Ground contact of the last step (world metres, unit normal, collider).
    Vector3 hitPoint;
    Vector3 hitNormal;
    Ref<Collider> hitCollider;
    /// Wheel radius (metres).
    float radius = 0.35f;
    /// Drive torque applied in the last step (N·m, negative in reverse).
    float motorTorque = 0;
    /// Brake torque applied in the last step (N·m).
    float brakeTorque = 0;
    /// Current steering angle (degrees, positive to the right).
    float steerAngle = 0;
    /// Sideways and forward slip speeds of the contact (m/s).
    float sidewaysSlip = 0;
    float forwardSlip = 0;
    /// The wheel came off in a crash (no grip until repaired).
    bool detached = false;
    /// World pose of the wheel centre.
    Vector3 position;
    Quaternion rotation;
};

} // namespace engine
