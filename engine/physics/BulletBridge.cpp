/*
 * Maps a Bullet object to an engine collider through the BodyState in its user pointer, giving
 * nullptr when there is none.
 */
#include "engine/physics/BulletBridge.h"

#include "engine/physics/detail/BodyState.h"

namespace engine {

Collider* ColliderOfBulletObject(const btCollisionObject& object) {
    const auto* state = static_cast<const BodyState*>(object.getUserPointer());
    if (!state) return nullptr;
    if (state->single) return state->single;
    return state->partColliders.empty() ? nullptr : state->partColliders.front();
}

} // namespace engine
