#pragma once
// The Bullet objects of one physics world and the small helpers that its step,
// its contact delivery and its queries share. Internal to the physics module.
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

inline BodyState* StateFromObject(const btCollisionObject* object) {
    return object ? static_cast<BodyState*>(object->getUserPointer()) : nullptr;
}

// Broad-phase filter: the layer matrix, no trigger-trigger or static-static
// pairs, and no pair between a body and a trigger riding on it.
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const BodyState* s0 = StateFromObject(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const BodyState* s1 = StateFromObject(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!s0 || !s1) return true;
        if (s0->trigger && s1->trigger) return false;
        if (!s0->moving && !s1->moving) return false;
        // Kinematic and static colliders push nothing: only triggers care.
        if (!Dynamic(*s0) && !Dynamic(*s1) && !s0->trigger && !s1->trigger) return false;
        if (RidesOn(*s0, *s1) || RidesOn(*s1, *s0)) return false;
        return PhysicsLayers::Collides(s0->layer, s1->layer);
    }
    static bool Dynamic(const BodyState& s) { return s.body && !s.body->isKinematic(); }
    static bool RidesOn(const BodyState& trigger, const BodyState& other) {
        return trigger.single && other.body && trigger.single->attachedRigidbody() == other.body;
    }
};

struct BulletParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
    Vector3 gravity{0, -9.81f, 0};

    BulletParts() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(ToBt(gravity));
    }
};

} // namespace engine
