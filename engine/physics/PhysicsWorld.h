#pragma once
// One Bullet dynamics world: the bodies and colliders of one scene, stepped
// once per fixed step. After each step it compares the touching collider
// pairs with those of the previous step and sends enter, stay and exit
// messages, sorted by the creation order of the colliders, to the objects
// involved:
// - collisions: OnCollisionX(Collision) to each side's owner object (the
//   body's object, or a static collider's own object);
// - triggers: OnTriggerX(other collider) to the trigger's object, and
//   OnTriggerX(trigger) to the other collider's object and to its body's
//   object when that is a different one.
// Pairs of kinematic and static colliders never touch (only triggers report
// them). Messages go to the enabled components of a live object. A pair whose
// collider was switched off or destroyed is dropped without an exit.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class btActionInterface;
class btRigidBody;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
struct BodyState;
struct BulletParts;
struct RawHit;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// World gravity (m/s², default (0, −9.81, 0)).
    Vector3 gravity() const;
    void SetGravity(Vector3 gravity);

    /// Advances the world by `dt` seconds and sends the contact messages.
    void Step(float dt);
    /// Number of Bullet objects (bodies and standalone colliders).
    int objectCount() const { return static_cast<int>(states_.size()); }
    bool empty() const { return states_.empty(); }

    // Queries (see Physics.h for the rules).
    /// The first hit of RaycastAll, found without gathering the others.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                      bool hitTriggers);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                       bool hitTriggers);
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          std::uint32_t layerMask, bool hitTriggers);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask, bool hitTriggers);

    // Used by the components.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Rebuilds the body's Bullet object before the next step or query.
    void MarkDirty(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    /// The Bullet body of a component body in this world (null when absent).
    btRigidBody* BulletBody(const Rigidbody& body);
    /// Adds a Bullet action (a vehicle) tied to a body; it is removed, and
    /// `onRemoved` called, when the body leaves the world.
    void AttachAction(Rigidbody& body, btActionInterface* action, std::function<void()> onRemoved);
    void DetachAction(btActionInterface* action);
    /// Ray for wheels: the nearest non-trigger hit on layers that collide with
    /// `layer`, ignoring `self`. Returns the hit body's Bullet object. `hit`
    /// gets the point, normal, distance, collider and transform, and the body
    /// only when the collider is part of one in this world (a wheel needs no
    /// more, and searching a static collider's parents for a body on every
    /// wheel ray costs more than the ray).
    btRigidBody* CastWheelRay(Vector3 from, Vector3 to, const Rigidbody* self, int layer, RaycastHit& hit);
    /// The body's pose pushed into Bullet again after code moved it.
    void SyncBodyFromTransform(Rigidbody& body);

    // An object moving to another scene takes its members along (PhysicsSceneMove.cpp).
    /// Takes the bodies and colliders of `root`'s subtree out of this world,
    /// without exit messages, each body keeping its velocities for the world
    /// it joins next. Returns whether any of them was a member.
    bool ReleaseSubtree(const GameObject& root);
    /// Adds the switched-on bodies and colliders of `root`'s subtree that are
    /// in no world (bodies first, so that their colliders become their parts).
    void AdoptSubtree(const GameObject& root);

    BodyState* StateOf(const Rigidbody& body) const;

private:
    struct PairKey {
        std::uint64_t a, b;
        friend bool operator<(const PairKey& x, const PairKey& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
        friend bool operator==(const PairKey& x, const PairKey& y) { return x.a == y.a && x.b == y.b; }
    };
    struct PairKeyHash {
        std::size_t operator()(const PairKey& k) const {
            return std::hash<std::uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b);
        }
    };
    struct Touch {
        PairKey key;
        Ref<Collider> a, b; // a has the lower order
        bool trigger = false;
        // Filled for collisions where a side's object handles collision
        // messages; left empty (no collider) otherwise, so nothing is sent.
        Collision forA, forB;
    };
    struct ActionEntry {
        btActionInterface* action;
        BodyState* state;
        std::function<void()> onRemoved;
    };

    std::uint64_t NextOrder() { return ++orderCounter_; }
    /// Gives the collider an order of this world's count unless it has one
    /// (an order from another world could equal one given here).
    void EnsureOrder(Collider& collider);
    static std::uint64_t NewWorldId();
    BodyState* StandaloneOf(const Collider& collider) const;
    void Insert(BodyState& state);
    void Extract(BodyState& state);
    void BuildBody(BodyState& state);
    void BuildStandalone(BodyState& state);
    void DestroyState(BodyState* state);
    void RebuildDirty();
    void SyncLayers();
    void PushTransforms(float dt);
    void ApplyDrag(float dt);
    void CaptureVelocities();
    void PullTransforms();
    /// The touching pairs after a step, sorted by key.
    std::vector<Touch> GatherTouches();
    void Deliver(std::vector<Touch>& now);
    void DropPairsOf(const Collider& collider);
    void DropPairsOf(std::uint64_t colliderOrder);
    /// Drops a released collider's pairs and its membership of this world.
    void Forget(Collider& collider);
    Collider* ColliderOf(const BodyState& state, int part) const;
    std::vector<RaycastHit> NearestPerCollider(const std::vector<RawHit>& raw, Vector3 origin, Vector3 unit,
                                               float reach, std::uint32_t layerMask, bool hitTriggers,
                                               bool pointsGiven) const;

    std::unique_ptr<BulletParts> bt_;
    const std::uint64_t id_ = NewWorldId(); // unique in the process, never reused
    std::uint64_t orderCounter_ = 0;
    std::map<std::uint64_t, std::unique_ptr<BodyState>> states_;        // by creation order
    std::vector<Touch> touching_;                                       // sorted by key
    std::unordered_map<PairKey, std::size_t, PairKeyHash> gatherIndex_; // reused by GatherTouches
    bool anyDirty_ = false;                                             // a state waits for RebuildDirty
    bool delivering_ = false;                                           // contact messages are being sent
    std::vector<std::uint64_t> droppedWhileDelivering_;                 // colliders whose pairs go after delivery
    std::vector<ActionEntry> actions_;
    float lastDt_ = 0.02f;
};

} // namespace engine
