#pragma once
// Records handed to contact callbacks and returned by queries. Pointers in
// them are valid for the length of the callback or until the next fixed step;
// hold a Ref to keep one longer.
#include "engine/base/Math.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of a contact, seen from the receiving side.
struct ContactPoint {
    /// World position on the other collider's surface (metres).
    Vector3 point;
    /// Unit normal pointing from the other collider towards this one.
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    /// Signed distance between the surfaces (metres, negative when overlapping).
    float separation = 0;
    /// Impulse the solver applied at this point in the last step (N·s).
    float impulse = 0;
};

/// A contact between two colliders, seen from the side that receives it.
struct Collision {
    /// The other collider, its body (null for a static collider), and the
    /// object that owns the other side: the body's object, else the collider's.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// This side's collider and body.
    Collider* thisCollider = nullptr;
    Rigidbody* thisRigidbody = nullptr;
    /// Velocity of the other side minus this side at the first contact point,
    /// taken before the step that reported the contact (m/s).
    Vector3 relativeVelocity;
    /// Total impulse the solver applied to this side in the last step (N·s);
    /// its length is the strength of the hit.
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// One hit of a raycast or sphere cast.
struct RaycastHit {
    /// World hit point (metres) and unit surface normal there.
    Vector3 point;
    Vector3 normal;
    /// Distance along the ray or cast from its origin (metres).
    float distance = 0;
    Collider* collider = nullptr;
    /// The hit collider's body, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The hit collider's transform (use its tag and layer to classify the hit).
    Transform* transform = nullptr;
};

} // namespace engine
