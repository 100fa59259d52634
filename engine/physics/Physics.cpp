/*
 * Holds the process-wide physics settings and forwards scene queries to the active world. Each
 * query looks up that world at the time of the call, resolves the trigger option to a plain bool
 * through HitsTriggers, and passes the rest on unchanged. Without an active world a query finds
 * nothing rather than failing.
 */
#include "engine/physics/Physics.h"

#include "engine/base/ProcessState.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

struct Settings {
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
};

// The function-local static is built on first use, so the settings can be read even during the
// static initialisation of other source files.
Settings& Global() {
    static Settings settings;
    return settings;
}

} // namespace

Vector3 Physics::gravity() { return Global().gravity; }
void Physics::SetGravity(Vector3 gravity) { Global().gravity = gravity; }
bool Physics::queriesHitTriggers() { return Global().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { Global().queriesHitTriggers = on; }
// Assigning a fresh Settings restores every field from its initialiser, so a field added there is
// reset as well.
void Physics::ResetToDefaults() { Global() = Settings{}; }

bool Physics::HitsTriggers(QueryTriggerInteraction triggers) {
    // The global flag is read per query, so changing it affects the next UseGlobal query. Of the
    // other two values, Ignore gives false and Collide true.
    if (triggers == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers();
    return triggers == QueryTriggerInteraction::Collide;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsSystem::ActiveWorld();
    if (!world) return std::nullopt;
    return world->Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsSystem::ActiveWorld();
    if (!world) return {};
    return world->RaycastAll(origin, direction, maxDistance, layerMask, HitsTriggers(triggers));
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsSystem::ActiveWorld();
    if (!world) return std::nullopt;
    // Gathers all the hits and keeps the front one, which relies on the world returning them
    // nearest first.
    auto hits = world->SphereCastAll(origin, radius, direction, maxDistance, layerMask, HitsTriggers(triggers));
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsSystem::ActiveWorld();
    if (!world) return {};
    return world->OverlapSphere(center, radius, layerMask, HitsTriggers(triggers));
}

namespace {
const ProcessState::Registrar kPhysicsReset{"engine::Physics", &Physics::ResetToDefaults};
} // namespace

} // namespace engine
