#pragma once
// Internal to engine/physics: the Bullet side of one body or standalone
// collider, owned by its world.
#include "engine/base/Math.h"
#include "engine/physics/detail/BuiltShape.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

struct BodyState {
    std::uint64_t order = 0;
    Rigidbody* body = nullptr;  // set for a body
    Collider* single = nullptr; // set for a standalone collider
    std::unique_ptr<btRigidBody> object;
    std::unique_ptr<btCompoundShape> compound; // bodies only
    std::unique_ptr<btEmptyShape> emptyShape;  // a body without colliders
    std::vector<std::unique_ptr<BuiltShape>> parts;
    std::vector<Collider*> partColliders; // compound child index -> collider
    int layer = 0;
    bool trigger = false;
    bool moving = false; // a body, or a trigger that rides on one
    bool inWorld = false;
    bool dirty = false;
    Vector3 autoInertia = Vector3::one();
    Vector3 lastPosition; // object pose last written to or read from the transform
    Quaternion lastRotation;
    // The transform's worldVersion when lastPosition and lastRotation were
    // taken: while it reads the same, the pose needs no comparing.
    std::uint64_t poseVersion = ~std::uint64_t{0};
    Vector3 preVelocity; // before the step, for relative velocities
    Vector3 preAngularVelocity;
};

} // namespace engine
