#pragma once
// A dynamic (or kinematic) physics body. Its shape is the compound of the
// enabled non-trigger colliders on its object and its children (children that
// carry their own Rigidbody excluded). The body moves its transform after each
// fixed step; moving the transform from code teleports the body.
//
// Units: mass kg, positions metres, velocity m/s, angular velocity rad/s about
// world axes, forces N, impulses N·s, torques N·m, drag 1/s.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

class PhysicsWorld;
struct BodyState;

/// How a force value is applied (`AddForce`, `AddTorque`, ...).
enum class ForceMode {
    Force,          ///< N (N·m), integrated over the step, scaled by mass.
    Acceleration,   ///< m/s² (rad/s²), integrated over the step, mass ignored.
    Impulse,        ///< N·s (N·m·s), applied at once, scaled by mass.
    VelocityChange, ///< m/s (rad/s), applied at once, mass ignored.
};

/// Axes a body may not move or turn along (world axes), as flags.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 2;
    static constexpr int FreezePositionY = 4;
    static constexpr int FreezePositionZ = 8;
    static constexpr int FreezeRotationX = 16;
    static constexpr int FreezeRotationY = 32;
    static constexpr int FreezeRotationZ = 64;
    static constexpr int FreezePosition = 14;
    static constexpr int FreezeRotation = 112;
    static constexpr int FreezeAll = 126;
};

class Rigidbody final : public Component {
    ENGINE_COMPONENT(Rigidbody)

public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Settings.
    /// kg; values below 1e-4 are raised to it.
    float mass() const { return mass_; }
    void SetMass(float kg);
    /// Linear drag: each step the velocity is scaled by max(0, 1 − drag × dt).
    float drag() const { return drag_; }
    void SetDrag(float perSecond);
    /// Angular drag, applied like `drag` to the angular velocity (default 0.05).
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float perSecond);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    /// A kinematic body is moved only by code (transform, MovePosition); it
    /// pushes dynamic bodies and ignores forces.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    int constraints() const { return constraints_; }
    void SetConstraints(int flags);
    /// Largest angular speed the solver allows (rad/s, default 50).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radPerSecond);
    /// Recorded only (headless runs draw nothing to interpolate).
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool on) { interpolate_ = on; }

    /// Centre of mass in the object's local frame (metres). Automatic: the
    /// object's origin, until set.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    /// Principal moments (kg·m²) and the rotation of their axes relative to the
    /// centre-of-mass frame. Automatic (from the shape and mass) until set.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(Vector3 moments);
    Quaternion inertiaTensorRotation() const { return inertiaRotation_; }
    void SetInertiaTensorRotation(Quaternion rotation);
    /// Back to the automatic moments computed from the shape and mass.
    void ResetInertiaTensor();

    // State.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 velocity() const;
    void SetVelocity(Vector3 metresPerSecond);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 radPerSecond);
    /// Velocity of the body at a world point (m/s).
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    /// Places the body (and its transform) at once, keeping its velocity.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Forces (ignored by kinematic bodies; they wake a sleeping body).
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Force given in the body's local axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Force at a world point: also turns the body about its centre of mass.
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Torque about world axes (N·m in Force mode).
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// A blast from `position`. With d the distance from the blast to the
    /// body's centre of mass: nothing when radius > 0 and d > radius; else the
    /// force `explosionForce` × (1 − d / radius) (full force when radius is 0)
    /// along the direction from the blast point, lowered by `upwardsModifier`
    /// metres, to the centre of mass (straight up when they coincide), applied
    /// at the centre of mass in `mode`.
    void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool interpolate_ = false;
    int constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 50;
    Vector3 centerOfMass_{};
    bool customInertia_ = false;
    Vector3 inertiaMoments_ = Vector3::one();
    Quaternion inertiaRotation_{};
    // Velocity set while the body is not in a world, handed over when it joins.
    Vector3 pendingVelocity_{};
    Vector3 pendingAngularVelocity_{};
    PhysicsWorld* world_ = nullptr;
    BodyState* state_ = nullptr; // owned by the world while the body is in it
};

} // namespace engine
