#pragma once
// Scene queries against the active scene's physics world, and the world's
// gravity. Distances in metres; directions need not be unit length (they are
// normalised; a zero direction hits nothing). Results are sorted by distance,
// ties by collider creation order. A layer mask keeps hits on colliders whose
// object's layer bit is set. Triggers are reported when the query says
// Collide, or with UseGlobal while `queriesHitTriggers` is on (the default).
#include "engine/base/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsLayers.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Gravity of every world (m/s²).
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    /// The first hit along the ray, if any.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = PhysicsLayers::kDefaultRaycastLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider the ray crosses, nearest first (one hit a collider).
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = PhysicsLayers::kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The first collider a sphere of `radius` meets when swept along the ray.
    /// A collider the sphere already overlaps at the origin may be reported at distance 0.
    static std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                float maxDistance = kInfinity,
                                                std::uint32_t layerMask = PhysicsLayers::kDefaultRaycastLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                std::uint32_t layerMask = PhysicsLayers::kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Back to the defaults (tests).
    static void ResetToDefaults();

    /// True when the query reports triggers.
    static bool HitsTriggers(QueryTriggerInteraction triggers);
};

} // namespace engine
