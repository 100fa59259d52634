/*
 * Moves a subtree's physics members from one world to another in two halves. ReleaseSubtree takes
 * bodies and colliders out of the old world and parks velocities on the components; AdoptSubtree
 * then enters whatever is active and has no world, and AddBody puts the parked velocities back.
 * World ids and collider orders tie each order number to the world that issued it.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BulletMath.h"

#include <algorithm>

namespace engine {

std::uint64_t PhysicsWorld::NewWorldId() {
    static std::uint64_t last = 0;
    return ++last;
}

// Keeps an order already issued by this world, so a collider that is rebuilt or switched off and
// on keeps its place among equal hits. Ids start at 1 and count up, so an order from another world
// is recognized and replaced.
void PhysicsWorld::EnsureOrder(Collider& collider) {
    if (collider.order_ != 0 && collider.orderWorld_ == id_) return;
    collider.order_ = NextOrder();
    collider.orderWorld_ = id_;
}

void PhysicsWorld::Forget(Collider& collider) {
    DropPairsOf(collider);
    collider.world_ = nullptr;
}

bool PhysicsWorld::ReleaseSubtree(const GameObject& root) {
    bool any = false;
    for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>(true)) {
        BodyState* state = StateOf(*body);
        if (!state) continue;
        any = true;
        // Must be read before DestroyState frees the Bullet object.
        body->pendingVelocity_ = FromBt(state->object->getLinearVelocity());
        body->pendingAngularVelocity_ = FromBt(state->object->getAngularVelocity());
        // Its parts leave with it rather than staying behind as static colliders.
        for (Collider* part : state->partColliders) Forget(*part);
        DestroyState(state);
        body->world_ = nullptr;
        body->state_ = nullptr;
    }
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        // Parts released with their body above have no world any more. What remains are standalone
        // colliders, triggers among them, and parts of a body outside the subtree.
        if (collider->world_ != this) continue;
        any = true;
        if (BodyState* alone = StandaloneOf(*collider)) {
            DestroyState(alone);
        } else {
            // A part of a body that stays here: that body is rebuilt without it.
            for (auto& [order, state] : states_) {
                const auto& parts = state->partColliders;
                if (std::find(parts.begin(), parts.end(), collider) != parts.end()) {
                    state->dirty = true;
                    anyDirty_ = true;
                }
            }
        }
        Forget(*collider);
    }
    return any;
}

// Bodies go first: AddBody claims their colliders by setting world_, so the second loop skips
// those.
void PhysicsWorld::AdoptSubtree(const GameObject& root) {
    for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>()) {
        if (body->isActiveAndEnabled() && !body->world_) AddBody(*body);
    }
    for (Collider* collider : root.GetComponentsInChildren<Collider>()) {
        if (collider->isActiveAndEnabled() && !collider->world_) AddCollider(*collider);
    }
}

} // namespace engine
