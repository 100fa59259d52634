#pragma once
// The base of every track object that reacts to cars (coins, boosts,
// teleports, crates, fly checkpoints, force pads, finish and fail zones). It
// decides whether a car may touch it and how often, runs its own reaction
// (DoContact, overridden by the track objects) and raises its events with the
// car's object, to which level designers bind small track actions.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <optional>

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace game {

class PlayerControllerBase;

enum class ContactObjectID : std::int32_t {
    None = 0,
    Money = 1,
    Booster = 2,
    Teleport = 3,
    Box = 4,
    FlyCheckpoint = 5
};

class ContactObject : public engine::Component {
    ENGINE_COMPONENT(ContactObject)

public:
    ContactObjectID id = ContactObjectID::None;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Rigidbody> rigidbody;
    /// Switch the collider off on an accepted contact.
    bool disableWhenContact = false;
    /// Accepted contacts left.
    int hitTime = 99999;
    /// Raised with the car's object on every accepted contact, and when it leaves a trigger.
    engine::ActionList onContact;
    engine::ActionList onExit;
    bool playerOnly = true;
    bool botOnly = false;
    /// The car of the last accepted contact.
    engine::Ref<PlayerControllerBase> owner;
    /// The record of the last accepted collision contact, stored by the car's contact handler.
    std::optional<engine::Collision> collision;
    /// Leaving the trigger counts as a contact too.
    bool useContactExit = false;

    /// The car entered the trigger or hit the object: false when refused.
    bool Contact(PlayerControllerBase& car);
    /// The car left the trigger: false when refused.
    bool ContactExit(PlayerControllerBase& car);

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

protected:
    /// The object's own reaction to an accepted contact.
    virtual void DoContact(PlayerControllerBase& /*car*/) {}

private:
    bool Allowed(const PlayerControllerBase& car) const;
    void Accept(PlayerControllerBase& car);
};

} // namespace game
