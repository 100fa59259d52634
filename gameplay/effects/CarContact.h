#pragma once
// Routes a car's contacts. Trigger and collision contacts with track objects
// (reported by the car's relays) go to those objects; collisions with other
// cars (reported by the vehicle controller) decide rams, on the player's car
// only: a full-nitro ram destroys a race car, a strong hit while the player
// is ahead counts against it, and any nitro ram blows up a traffic car.
//
// Units: impulses N·s, forces as the physics engine's explosion force,
// times seconds (the teleport's camera wait is unscaled).
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <string>

namespace engine {
class Collider;
class Transform;
class VehicleController;
} // namespace engine

namespace game {

class ContactObject;
class PlayerControllerBase;
class TriggerContactObjectFeedback;
class CollisionContactObjectFeedback;

class CarContact : public engine::Component {
    ENGINE_COMPONENT(CarContact)

public:
    /// Damage of a full-nitro ram, and the ram's effects on the rammed car.
    static constexpr int kRamDamage = 100000;
    static constexpr float kRamTeleportDelay = 3;
    static constexpr float kRamSlowMotion = 1;
    static constexpr float kTrafficExplosionForce = 1000000;
    static constexpr float kPushForce = 1000000;
    static constexpr float kPushRadius = 20;
    static constexpr float kPushHelperPause = 5;
    /// Unscaled seconds the player camera leaves the car during a teleport.
    static constexpr float kTeleportCameraWait = 2;

    /// The car body's collider: the object whose layer the car's ghost state switches.
    engine::Ref<engine::Collider> body;
    engine::Ref<TriggerContactObjectFeedback> triggerFeedback;
    engine::Ref<CollisionContactObjectFeedback> collisionFeedback;
    engine::Ref<PlayerControllerBase> controller;
    std::uint32_t carLayer = 0;
    std::uint32_t carUncontactLayer = 0;
    bool DoTeleporting = false;
    std::string playerTag = "Player";
    std::string cityCar = "CityCar";
    /// Collision impulse above which a hit counts as strong (N·s).
    float strongHit = 5000;

    engine::Collider* bodyCollider() const { return body.get(); }

    void Init();
    /// Pauses the other car's driver helper and pushes it away.
    void PushOtherCar(const engine::Collision& collision);
    /// Sends the car back to the track, failing the level when it has fewer
    /// than 2 teleports left.
    void DoTeleport();
    /// The highest set bit of `mask`, −1 for 0 or less.
    static int ToLayer(std::int32_t mask);
    /// The car body's collider and relays, when missing (the car template's set-up).
    void SetUp();

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    /// `collision` is nullptr for a contact passed on without a record.
    void OnCollision(const engine::Collision* collision, ContactObject& object);
    void OnTriggerEnterObject(ContactObject& object);
    void OnTriggerExitObject(ContactObject& object);
    void OnCarCollision(engine::VehicleController& vehicle, const engine::Collision& collision);
    void CarContactObject(ContactObject& object);
    void RestoreCamera(engine::Ref<engine::Transform> follow, engine::Ref<engine::Transform> lookAt);

    engine::Subscription triggerEnter_;
    engine::Subscription triggerExit_;
    engine::Subscription collision_;
    engine::Subscription carCollision_;
};

} // namespace game
