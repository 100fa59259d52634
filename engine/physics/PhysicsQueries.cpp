// Queries of a physics world: raycasts, sphere casts, overlaps and the wheel ray.
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/WorldParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// One raw hit of a ray or sweep; `point` is set by sweeps only.
struct RawHit {
    const btCollisionObject* object;
    // Child index inside a compound, or -1 when Bullet gave no shape info; ColliderOf turns it
    // into a collider.
    int part;
    // Share of the cast's length, from 0 to 1: with a reach of 40, a fraction of 0.25 is a
    // distance of 10.
    btScalar fraction;
    btVector3 normal;
    btVector3 point;
};

namespace {

// Bullet says for each hit whether its normal is already in world space. If not, only the object's
// rotation is applied, since a normal has no position.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}

// Collect every hit and keep the search going to the end of the ray. For a
// compound, Bullet reports the child index as the triangle index.
struct AllRayHits final : btCollisionWorld::RayResultCallback {
    std::vector<RawHit> hits;
    // Replaces Bullet's own group and mask test, so triggers and all layers are reported here.
    // NearestPerCollider filters them afterwards.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        hits.push_back({r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                        r.m_hitFraction, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace),
                        btVector3(0, 0, 0)});
        // Handing back the unchanged fraction, which starts at 1, stops Bullet from shortening the
        // ray, so hits behind the first are still reported.
        return m_closestHitFraction;
    }
};

// The sweep counterpart of AllRayHits. It also keeps Bullet's contact point, because a swept
// sphere can touch something away from the line its centre follows.
struct AllSweepHits final : btCollisionWorld::ConvexResultCallback {
    std::vector<RawHit> hits;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        hits.push_back({r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                        r.m_hitFraction, WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace),
                        r.m_hitPointLocal});
        return m_closestHitFraction;
    }
};

// Collects the other object of each contact point. One object may give several points, so the list
// can hold duplicates, which OverlapSphere removes.
struct OverlapHits final : btCollisionWorld::ContactResultCallback {
    explicit OverlapHits(const btCollisionObject* query) : query_(query) {}
    std::vector<std::pair<const btCollisionObject*, int>> hits;
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance means the shapes are near but still apart. Zero, just touching,
        // counts as an overlap.
        if (cp.getDistance() > 0) return 0;
        // The query sphere can be on either side of the pair, so the side that is not the query is
        // recorded along with its own child index.
        if (w0->getCollisionObject() == query_) {
            hits.emplace_back(w1->getCollisionObject(), index1);
        } else {
            hits.emplace_back(w0->getCollisionObject(), index0);
        }
        return 0;
    }

private:
    const btCollisionObject* query_;
};

} // namespace

// Reduces raw hits to one per collider, the nearest, and returns them by distance. The map is
// keyed by order() and the sort is stable, so equal distances stay in that order: colliders 3 and
// 7 at distance 5 and collider 9 at distance 2 come out as 9, 3, 7.
std::vector<RaycastHit> PhysicsWorld::NearestPerCollider(const std::vector<RawHit>& raw, Vector3 origin, Vector3 unit,
                                                         float reach, std::uint32_t layerMask, bool hitTriggers,
                                                         bool pointsGiven) const {
    std::map<std::uint64_t, RaycastHit> nearest;
    for (const auto& h : raw) {
        const BodyState* state = StateFromObject(h.object);
        if (!state) continue;
        Collider* collider = ColliderOf(*state, h.part);
        if (!collider || (collider->isTrigger() && !hitTriggers)) continue;
        // Bit n of the mask stands for layer n, so a collider on layer 4 passes only if the mask
        // contains 16.
        if (!((layerMask >> collider->gameObject()->layer()) & 1u)) continue;
        const float distance = h.fraction * reach;
        auto it = nearest.find(collider->order());
        // A collider can be hit more than once, for example on several triangles. An equal
        // distance keeps the entry found first.
        if (it != nearest.end() && it->second.distance <= distance) continue;
        RaycastHit hit;
        // A ray's hit point lies on the ray and follows from the distance. For a sweep that
        // formula would give the sphere's centre, so the contact point is used instead.
        hit.point = pointsGiven ? FromBt(h.point) : origin + unit * distance;
        hit.normal = FromBt(h.normal).normalized();
        hit.distance = distance;
        hit.collider = collider;
        hit.rigidbody = collider->attachedRigidbody();
        hit.transform = collider->transform();
        nearest[collider->order()] = hit;
    }
    std::vector<RaycastHit> hits;
    for (auto& [order, hit] : nearest) hits.push_back(hit);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, bool hitTriggers) {
    // Changed bodies are rebuilt lazily, so this has to come before the test or the ray would meet
    // old shapes.
    RebuildDirty();
    const float length = direction.magnitude();
    // Too short a direction cannot be normalized. Writing the distance test as a negation also
    // turns away NaN, which a plain comparison with <= 0 would let through.
    if (length <= 1e-6f || !(maxDistance > 0)) return {};
    const Vector3 unit = direction / length;
    // An infinite reach would make the end point infinite, or NaN on an axis where the direction
    // is 0, so it is replaced by a finite length of 1e6.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    const Vector3 to = origin + unit * reach;
    AllRayHits callback;
    bt_->world.rayTest(ToBt(origin), ToBt(to), callback);
    return NearestPerCollider(callback.hits, origin, unit, reach, layerMask, hitTriggers, false);
}

// Does the filtering inside the callback instead of collecting a list, so Bullet can skip what
// lies beyond the best hit. A hit that fails a filter returns the current fraction unchanged and
// therefore does not hide anything behind it.
std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers) {
    // The nearest hit that passes the filters; of equally near ones, the
    // collider made first, as RaycastAll orders them. Bullet may cut the ray
    // just past the nearest hit so far, never at it, so an equally near hit
    // further down its list is still seen.
    struct Nearest final : btCollisionWorld::RayResultCallback {
        Nearest(const PhysicsWorld& world, float reach, std::uint32_t layerMask, bool hitTriggers)
            : world_(world), reach_(reach), layerMask_(layerMask), hitTriggers_(hitTriggers) {}
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            const BodyState* state = StateFromObject(r.m_collisionObject);
            if (!state) return m_closestHitFraction;
            Collider* hit = world_.ColliderOf(*state, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
            if (!hit || (hit->isTrigger() && !hitTriggers_)) return m_closestHitFraction;
            if (!((layerMask_ >> hit->gameObject()->layer()) & 1u)) return m_closestHitFraction;
            const float distance = r.m_hitFraction * reach_;
            if (collider) {
                if (distance > this->distance) return m_closestHitFraction;
                // On a tie the lower order() wins, whatever sequence Bullet visits the objects in.
                // A second hit on the same collider at the same distance changes nothing.
                if (distance == this->distance && (hit == collider || hit->order() > collider->order()))
                    return m_closestHitFraction;
            }
            collider = hit;
            this->distance = distance;
            normal = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
            m_collisionObject = r.m_collisionObject;
            // The cut lies slightly beyond the hit: a fraction of 0.5 becomes 0.5000051, capped at
            // 1. This field is therefore no longer the exact hit, which is why the distance is
            // kept separately.
            m_closestHitFraction = std::min<btScalar>(1, r.m_hitFraction * (1 + 1e-5f) + 1e-7f);
            return m_closestHitFraction;
        }
        Collider* collider = nullptr;
        float distance = 0;
        btVector3 normal;

    private:
        const PhysicsWorld& world_;
        float reach_;
        std::uint32_t layerMask_;
        bool hitTriggers_;
    };
    RebuildDirty();
    const float length = direction.magnitude();
    if (length <= 1e-6f || !(maxDistance > 0)) return std::nullopt;
    const Vector3 unit = direction / length;
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    Nearest nearest(*this, reach, layerMask, hitTriggers);
    bt_->world.rayTest(ToBt(origin), ToBt(origin + unit * reach), nearest);
    if (!nearest.collider) return std::nullopt;
    RaycastHit hit;
    hit.point = origin + unit * nearest.distance;
    hit.normal = FromBt(nearest.normal).normalized();
    hit.distance = nearest.distance;
    hit.collider = nearest.collider;
    hit.rigidbody = nearest.collider->attachedRigidbody();
    hit.transform = nearest.collider->transform();
    return hit;
}

// Sweeps a sphere along the direction and returns one hit per collider, nearest first. The
// distance is how far the centre travels, not how far the surface is: a sphere of radius 1 moving
// straight at a wall 10 away hits at about 9.
std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                    std::uint32_t layerMask, bool hitTriggers) {
    RebuildDirty();
    const float length = direction.magnitude();
    if (length <= 1e-6f || !(maxDistance > 0) || !(radius > 0)) return {};
    const Vector3 unit = direction / length;
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    btSphereShape sphere(radius);
    // Both ends have the same identity rotation, so the sweep is a pure translation.
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * reach));
    AllSweepHits callback;
    bt_->world.convexSweepTest(&sphere, from, to, callback);
    return NearestPerCollider(callback.hits, origin, unit, reach, layerMask, hitTriggers, true);
}

// Returns each overlapping collider once, ordered by order() and not by distance. A radius that is
// zero, negative or NaN gives an empty list.
std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                                   bool hitTriggers) {
    RebuildDirty();
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world. It and its shape live on the stack,
    // which is enough because contactTest finishes before they go out of scope.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapHits callback(&query);
    bt_->world.contactTest(&query, callback);
    std::map<std::uint64_t, Collider*> found;
    for (const auto& [object, part] : callback.hits) {
        const BodyState* state = StateFromObject(object);
        if (!state) continue;
        Collider* collider = ColliderOf(*state, part);
        if (!collider || (collider->isTrigger() && !hitTriggers)) continue;
        if (!((layerMask >> collider->gameObject()->layer()) & 1u)) continue;
        found[collider->order()] = collider;
    }
    std::vector<Collider*> out;
    for (auto& [order, c] : found) out.push_back(c);
    return out;
}

// Fills `hit` and returns the Bullet body that was struck, or returns null and leaves `hit`
// untouched. Layers are tested with the collision matrix, as for a body on `layer`, and not with a
// query mask.
btRigidBody* PhysicsWorld::CastWheelRay(Vector3 from, Vector3 to, const Rigidbody* self, int layer, RaycastHit& hit) {
    // Keeps the nearest hit a wheel can stand on (the first of equally near
    // ones) and lets Bullet cut the ray there; the car itself and triggers
    // are not tested at all.
    struct NearestGround final : btCollisionWorld::RayResultCallback {
        NearestGround(const PhysicsWorld& world, const BodyState* self, int layer)
            : world_(world), self_(self), layer_(layer) {}
        // Runs on the broadphase proxy, before any shape is tested, so the car's own compound and
        // triggers cost no narrow test. Objects without a state are refused here, which is why
        // addSingleResult can use the state without checking it.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const BodyState* state = StateFromObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return state && state != self_ && !state->trigger;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            const BodyState* state = StateFromObject(r.m_collisionObject);
            Collider* hitCollider =
                world_.ColliderOf(*state, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
            if (!hitCollider || !PhysicsLayers::Collides(layer_, hitCollider->gameObject()->layer()))
                return m_closestHitFraction;
            // The first accepted hit passes because `collider` is still null; afterwards a hit
            // must be strictly nearer to replace it.
            if (collider && m_closestHitFraction <= r.m_hitFraction) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            collider = hitCollider;
            body = state->body;
            normal = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
            return r.m_hitFraction;
        }
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        btVector3 normal;

    private:
        const PhysicsWorld& world_;
        const BodyState* self_;
        int layer_;
    };
    // `self` may be null, and StateOf gives null for a body of another world. In both cases no
    // body is left out of the test.
    NearestGround nearest(*this, self ? StateOf(*self) : nullptr, layer);
    bt_->world.rayTest(ToBt(from), ToBt(to), nearest);
    if (!nearest.collider) return nullptr;
    const Vector3 span = to - from;
    // The fraction is relative to the whole span: with `from` and `to` 0.5 apart, a fraction of
    // 0.4 gives a distance of 0.2.
    hit.distance = nearest.m_closestHitFraction * span.magnitude();
    hit.point = from + span * nearest.m_closestHitFraction;
    hit.normal = FromBt(nearest.normal).normalized();
    hit.collider = nearest.collider;
    hit.rigidbody = nearest.body;
    hit.transform = nearest.collider->transform();
    // Standalone colliders have a btRigidBody as well, so this is set for ground without a
    // Rigidbody, while `hit.rigidbody` is null there.
    return StateFromObject(nearest.m_collisionObject)->object.get();
}

} // namespace engine
