/*
 * Holds the settings of a physics body and turns calls on it into calls on its Bullet object.
 * Entering a world happens on enable, leaving on disable or destruction. Setters whose values are
 * built into the Bullet object mark the body dirty, and the world rebuilds it before the next step
 * or query. Getters read Bullet while the body is live there and otherwise fall back to stored
 * values or the transform. Forces and torques need a non-kinematic body in a world and do nothing
 * otherwise.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Null when the body has no state or its state is not in the world, so callers need only one test
// before they touch Bullet.
btRigidBody* Live(BodyState* state) { return state && state->inWorld ? state->object.get() : nullptr; }

// The world inertia tensor of a body (kg·m²).
btMatrix3x3 WorldInertia(const btRigidBody& rb) {
    // Bullet keeps the inertia as three moments along the body's own axes. Scaling the columns of
    // the basis R and multiplying by its transpose gives R·I·Rᵀ. Moments (1, 2, 3) on a body
    // turned 90° about z become (2, 1, 3) along the world axes.
    const btVector3 local = rb.getLocalInertia();
    const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
    return basis.scaled(local) * basis.transpose();
}

} // namespace

Rigidbody::Rigidbody() = default;

// Copies the settings only. World, Bullet state and pending velocities are left out, so the copy
// is not a member of the source's world and must join one through OnEnable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      interpolate_(other.interpolate_),
      constraints_(other.constraints_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      centerOfMass_(other.centerOfMass_),
      customInertia_(other.customInertia_),
      inertiaMoments_(other.inertiaMoments_),
      inertiaRotation_(other.inertiaRotation_) {}

Rigidbody::~Rigidbody() {
    // A body may be destroyed while it is still a member, so leaving the world cannot rest on
    // OnDisable alone.
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsSystem::WorldOf(*gameObject())) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::SetMass(float kg) {
    // The mass must stay above zero because Bullet treats a mass of 0 as a static body; SetMass(0)
    // gives 0.0001 kg.
    mass_ = std::max(kg, 1e-4f);
    if (world_) world_->MarkDirty(*this);
}

// The two drags and the spin limit are only stored, with negatives raised to 0; no rebuild is
// asked for.
void Rigidbody::SetDrag(float perSecond) { drag_ = std::max(0.0f, perSecond); }
void Rigidbody::SetAngularDrag(float perSecond) { angularDrag_ = std::max(0.0f, perSecond); }
void Rigidbody::SetMaxAngularVelocity(float radPerSecond) { maxAngularVelocity_ = std::max(0.0f, radPerSecond); }

void Rigidbody::SetUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    if (world_) world_->MarkDirty(*this);
}

void Rigidbody::SetIsKinematic(bool on) {
    if (on == isKinematic_) return;
    isKinematic_ = on;
    // Motion is cleared on the live object at once, so velocity() reads zero even before the
    // rebuild that follows.
    if (btRigidBody* rb = Live(state_); rb && on) {
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
    }
    if (world_) world_->MarkDirty(*this);
}

void Rigidbody::SetConstraints(int flags) {
    constraints_ = flags & RigidbodyConstraints::FreezeAll;
    if (world_) world_->MarkDirty(*this);
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    centerOfMass_ = local;
    if (world_) world_->MarkDirty(*this);
}

void Rigidbody::ResetCenterOfMass() { SetCenterOfMass(Vector3::zero()); }

Vector3 Rigidbody::worldCenterOfMass() const {
    // Bullet's body origin is the centre of mass. While the body is dirty that origin may still
    // belong to the old centre, so the point is worked out from the transform instead.
    if (btRigidBody* rb = Live(state_); rb && !state_->dirty) return FromBt(rb->getWorldTransform().getOrigin());
    return transform()->TransformPoint(centerOfMass_);
}

Vector3 Rigidbody::inertiaTensor() const {
    if (customInertia_) return inertiaMoments_;
    // Without a state there are no computed moments, so an estimate from the mass stands in: 10 kg
    // gives 4 on each axis.
    return state_ ? state_->autoInertia : Vector3::one() * mass_ * 0.4f;
}

void Rigidbody::SetInertiaTensor(Vector3 moments) {
    customInertia_ = true;
    inertiaMoments_ = Vector3::Max(moments, Vector3::zero());
    if (world_) world_->MarkDirty(*this);
}

void Rigidbody::SetInertiaTensorRotation(Quaternion rotation) { inertiaRotation_ = Quaternion::Normalize(rotation); }

void Rigidbody::ResetInertiaTensor() {
    customInertia_ = false;
    inertiaRotation_ = Quaternion::identity();
    if (world_) world_->MarkDirty(*this);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* rb = Live(state_)) return FromBt(rb->getLinearVelocity());
    return pendingVelocity_;
}

void Rigidbody::SetVelocity(Vector3 metresPerSecond) {
    if (btRigidBody* rb = Live(state_)) {
        // A live kinematic body ignores the call; nothing is kept for later either.
        if (isKinematic_) return;
        rb->setLinearVelocity(ToBt(metresPerSecond));
        // Bullet does not move a sleeping body, so a non-zero velocity has to wake it. A zero
        // velocity leaves a sleeper asleep.
        if (metresPerSecond.sqrMagnitude() > 0) rb->activate(true);
        return;
    }
    pendingVelocity_ = metresPerSecond;
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* rb = Live(state_)) return FromBt(rb->getAngularVelocity());
    return pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 radPerSecond) {
    if (btRigidBody* rb = Live(state_)) {
        if (isKinematic_) return;
        rb->setAngularVelocity(ToBt(radPerSecond));
        if (radPerSecond.sqrMagnitude() > 0) rb->activate(true);
        return;
    }
    pendingAngularVelocity_ = radPerSecond;
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // Adds the spin's share ω × r, with r measured from the centre of mass. Spin (0, 0, 2) at a
    // point 3 m along x adds (0, 6, 0).
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::MovePosition(Vector3 position) {
    transform()->SetPosition(position);
    // The new pose has to be pushed into Bullet for a dynamic body; for a kinematic one only the
    // transform is changed here.
    if (world_ && !isKinematic_) world_->SyncBodyFromTransform(*this);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    transform()->SetRotation(rotation);
    if (world_ && !isKinematic_) world_->SyncBodyFromTransform(*this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* rb = world_ ? world_->BulletBody(*this) : nullptr;
    if (!rb || isKinematic_) return;
    rb->activate(true);
    // Forces gather in Bullet and act over the step, while impulses change the velocity at once.
    // The two mass-free modes multiply by the mass, which Bullet then divides out: 3 m/s² on 2 kg
    // is applied as 6 N.
    switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: rb->applyCentralForce(ToBt(force * mass_)); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: rb->applyCentralImpulse(ToBt(force * mass_)); break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    btRigidBody* rb = world_ ? world_->BulletBody(*this) : nullptr;
    if (!rb || isKinematic_) return;
    // The mass-free modes mean a force (or impulse) of mass × value; its
    // moment about the centre of mass turns the body like any other force.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        force = force * mass_;
        // The mode must change along with the force, or AddForce would multiply by the mass again
        // and AddTorque would multiply the moment by the inertia.
        mode = mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse;
    }
    AddForce(force, mode);
    AddTorque(Vector3::Cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* rb = world_ ? world_->BulletBody(*this) : nullptr;
    if (!rb || isKinematic_) return;
    rb->activate(true);
    switch (mode) {
    case ForceMode::Force: rb->applyTorque(ToBt(torque)); break;
    // The inertia tensor plays the part that mass plays in AddForce, and it must be in world axes
    // because the torque is.
    case ForceMode::Acceleration: rb->applyTorque(WorldInertia(*rb) * ToBt(torque)); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange: rb->applyTorqueImpulse(WorldInertia(*rb) * ToBt(torque)); break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 com = worldCenterOfMass();
    const float distance = Vector3::Distance(com, position);
    if (radius > 0 && distance > radius) return;
    // Strength falls linearly to 0 at the radius: at 4 m of 10 m, 60% is left. A radius of 0 or
    // less means full strength at any distance.
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    // Lowering the origin tilts the push upwards; the falloff still uses the real distance.
    const Vector3 from = position - Vector3::up() * upwardsModifier;
    Vector3 direction = (com - from).normalized();
    // A centre of mass right at the lowered origin gives no direction, so the push goes straight
    // up.
    if (direction.sqrMagnitude() == 0) direction = Vector3::up();
    AddForce(direction * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* rb = Live(state_);
    return rb && !isKinematic_ && rb->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    btRigidBody* rb = world_ ? world_->BulletBody(*this) : nullptr;
    if (!rb || isKinematic_) return;
    // Velocities are cleared first so that the body does not resume its old motion when it is
    // woken.
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rb = world_ ? world_->BulletBody(*this) : nullptr) rb->activate(true);
}

} // namespace engine
