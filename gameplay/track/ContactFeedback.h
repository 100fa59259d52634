#pragma once
// The components that turn physics contacts into game events: the two relays
// on each car's rigid-body object that report the contact objects the car
// touches to its contact handler, and the small components on track objects
// that raise events, forces or effects on contacts.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Event.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "gameplay/track/ContactObject.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

class PlayerControllerBase;

/// The contact object on `collider`'s object, else on its body's object; or nullptr.
ContactObject* ContactObjectOf(const engine::Collider& collider);
/// The car whose object an action list passed (`onContact`'s argument), or nullptr.
PlayerControllerBase* CarOf(const engine::ActionArgument& argument);
/// The car's rigid body (its vehicle controller's), or nullptr.
engine::Rigidbody* CarBodyOf(const PlayerControllerBase& car);

/// On a car's rigid-body object: reports the trigger volumes with a contact object it enters and leaves.
class TriggerContactObjectFeedback final : public engine::Component {
    ENGINE_COMPONENT(TriggerContactObjectFeedback)
public:
    engine::Event<ContactObject&> OnEnter;
    engine::Event<ContactObject&> OnExit;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// On a car's rigid-body object: reports the colliders with a contact object it starts touching.
class CollisionContactObjectFeedback final : public engine::Component {
    ENGINE_COMPONENT(CollisionContactObjectFeedback)
public:
    /// The collision record (nullptr for a contact passed on without one) and the object.
    engine::Event<const engine::Collision*, ContactObject&> OnContact;

    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Hands `object` to the car's contact handler as touched, without a collision record.
    void PassContact(ContactObject& object) { OnContact.Invoke(nullptr, object); }
    /// The relay of `car`, or nullptr.
    static CollisionContactObjectFeedback* Of(const PlayerControllerBase& car);
};

/// Raises its events with the collision record as its object's collider starts, keeps and stops touching.
class CollisionFeedback final : public engine::Component {
    ENGINE_COMPONENT(CollisionFeedback)
public:
    engine::Event<const engine::Collision&> onCollisionEnter;
    engine::Event<const engine::Collision&> onCollisionStay;
    engine::Event<const engine::Collision&> onCollisionExit;

    void OnCollisionEnter(const engine::Collision& collision) override { onCollisionEnter.Invoke(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { onCollisionStay.Invoke(collision); }
    void OnCollisionExit(const engine::Collision& collision) override { onCollisionExit.Invoke(collision); }
};

/// Raises DoAction only for the player's car.
class ContactPlayerTriggerEvent final : public engine::Component {
    ENGINE_COMPONENT(ContactPlayerTriggerEvent)
public:
    engine::ActionList DoAction;

    void PlayerTriggerEvent(PlayerControllerBase& car);
    void RemapReferences(const engine::ObjectRemap& map) override { DoAction.Remap(map); }
};

/// An object hit hard by anything counts as hit by the player's car.
class SeftContactByPlayer final : public engine::Component {
    ENGINE_COMPONENT(SeftContactByPlayer)
public:
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<ContactObject> contact;
    /// Collision impulse above which the hit counts (N·s).
    float forceToExplosion = 10;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

/// Plays a particle system where the car crossed the object.
class ContactEffect final : public engine::Component {
    ENGINE_COMPONENT(ContactEffect)
public:
    engine::Ref<engine::ParticleSystem> particle;

    void Play(PlayerControllerBase& car);
    void RemapReferences(const engine::ObjectRemap& map) override;
};

/// A force along a collision's relative velocity, on its own body, the other one, or half on each.
class ContactAddForce final : public engine::Component {
    ENGINE_COMPONENT(ContactAddForce)
public:
    enum class Mode { TakeForce = 0, BackForce = 1, Bold = 2 };

    Mode mode = Mode::TakeForce;
    /// Newtons.
    float force = 0;
    engine::Ref<engine::Rigidbody> rig;

    void Awake() override;
    void AddForce(const engine::Collision& collision);
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(rig); }
};

/// A contact object that pushes the car away from it (or along a set direction).
class AddForceToContact final : public ContactObject {
    ENGINE_COMPONENT(AddForceToContact)
public:
    /// Newtons (or the unit of `forceMode`).
    float force = 2000;
    /// Seconds of a push spread over time.
    float pushTime = 0.4f;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool useForceTime = false;
    /// Push on trigger contacts too (without it, only collision contacts after the first).
    bool useTrigger = false;
    /// World direction of the push; zero: from the object to the car.
    engine::Vector3 customDirectionForce{};

protected:
    void DoContact(PlayerControllerBase& car) override;

private:
    engine::Routine PushOverTime(engine::Ref<engine::Rigidbody> body, engine::Vector3 direction);
};

/// Makes these components placeable on maps.
void RegisterContactFeedbackObjectTypes();

} // namespace game
