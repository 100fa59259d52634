#pragma once
// For modules built on Bullet beside the physics world (the raycast vehicle):
// the conversions between engine math and Bullet, and the collider behind a
// Bullet object of the world. The bodies' Bullet state stays internal here.
#include "engine/physics/detail/BulletMath.h"

namespace engine {

class Collider;

/// The collider of a standalone collider's object, or the first collider of a
/// body's; nullptr for an object the physics world did not make.
Collider* ColliderOfBulletObject(const btCollisionObject& object);

} // namespace engine
