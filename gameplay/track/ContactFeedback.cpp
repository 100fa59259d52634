/*
 * Carries physics contacts into game logic and turns some of them back into forces and effects.
 * The relays on the car look up the contact object behind a collider and raise events with it,
 * while the components on track objects answer with actions, pushes or particles. Registration at
 * the end reads settings into fields and subscribes collision bindings once a resolver can find
 * their targets. Actions that need a car go through the action registry; operations that need the
 * collision record go through a separate table of calls.
 */
#include "gameplay/track/ContactFeedback.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/track/TrackObjectTypes.h"

#include <map>
#include <string>

namespace game {

namespace {

/// Squared length below which a vector counts as zero.
constexpr float kZeroSquared = 1e-10f;

/// Operations that take a collision record, by "Component.Operation".
using CollisionCall = void (*)(engine::GameObject&, const engine::Collision&);
const std::map<std::string, CollisionCall, std::less<>>& CollisionCalls() {
    static const std::map<std::string, CollisionCall, std::less<>> calls = {
        {"ContactAddForce.AddForce",
         [](engine::GameObject& target, const engine::Collision& c) {
             // The component is looked up at each collision, so a target without a ContactAddForce
             // simply ignores the call.
             if (auto* force = target.GetComponent<ContactAddForce>()) force->AddForce(c);
         }},
    };
    return calls;
}

/// Subscribes the calls listed under `key` ([{"target": ..., "call": "ContactAddForce.AddForce"}]) to `event`.
void ReadCollisionCalls(TrackObjectSettings& s, const char* key, engine::Event<const engine::Collision&>& event) {
    const nlohmann::json* list = s.Raw(key);
    if (!list) return;
    if (!list->is_array()) {
        s.Refuse(key, "is not a list");
        return;
    }
    for (const auto& binding : *list) {
        // An entry that is not an object gives an empty call, which the table does not hold, so it
        // is refused before `value("target")` is reached; value() throws on anything but an
        // object.
        const std::string call = binding.is_object() ? binding.value("call", "") : "";
        const auto found = CollisionCalls().find(call);
        if (found == CollisionCalls().end()) {
            s.Refuse(key, "calls the unknown collision operation \"" + call + "\"");
            continue;
        }
        const std::string target = binding.value("target", "");
        // This lambda runs later, when a resolver is available, so it owns copies of the strings.
        // The event and the object are held by reference and must still exist when it runs.
        s.Resolve([&event, &self = s.object(), target, fn = found->second, key = std::string(key),
                   where = s.where()](TrackObjectResolver& resolver) {
            // A binding without a target acts on the object that carries it.
            engine::GameObject* object = target.empty() ? &self : resolver.FindObject(target, self);
            if (!object) {
                engine::Log::Warning("[TrackObjects] " + where + ": a binding of \"" + key +
                                     "\" names the unknown target \"" + target + "\"; dropped");
                return;
            }
            // The handler tests this Ref at each collision, so a target destroyed in the meantime
            // is skipped rather than dereferenced.
            engine::Ref<engine::GameObject> ref(object);
            event
                .Subscribe(object,
                           [ref, fn](const engine::Collision& c) {
                               if (ref) fn(*ref, c);
                           })
                .Release();
        });
    }
}

} // namespace

// Two different things end as nullptr before the lookup: an argument holding another kind of
// value, for which get_if returns null, and an empty Ref. Searching the parents lets the passed
// object sit below the one with the controller.
PlayerControllerBase* CarOf(const engine::ActionArgument& argument) {
    const auto* object = std::get_if<engine::Ref<engine::GameObject>>(&argument);
    if (!object || !object->get()) return nullptr;
    return (*object)->GetComponentInParent<PlayerControllerBase>();
}

// The collider's own object wins over the body's, so one part of a compound body can carry a
// contact object that differs from the rest.
ContactObject* ContactObjectOf(const engine::Collider& collider) {
    if (auto* own = collider.gameObject()->GetComponent<ContactObject>()) return own;
    engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject()->GetComponent<ContactObject>() : nullptr;
}

// Once a car has a vehicle controller, its answer is final, even if null; the component on the
// car's own object is used only without a controller.
engine::Rigidbody* CarBodyOf(const PlayerControllerBase& car) {
    return car.carController ? car.carController->rigidbody() : car.GetComponent<engine::Rigidbody>();
}

void TriggerContactObjectFeedback::OnTriggerEnter(engine::Collider& other) {
    if (ContactObject* object = ContactObjectOf(other)) OnEnter.Invoke(*object);
}

void TriggerContactObjectFeedback::OnTriggerExit(engine::Collider& other) {
    if (ContactObject* object = ContactObjectOf(other)) OnExit.Invoke(*object);
}

// The event gets the address of the caller's record, so a listener that needs it after the call
// must copy it.
void CollisionContactObjectFeedback::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    if (ContactObject* object = ContactObjectOf(*collision.collider)) OnContact.Invoke(&collision, *object);
}

// The relay normally sits on the rigid body's object, so that is tried first; the search below the
// car's own object covers a car without a body or with the relay elsewhere.
CollisionContactObjectFeedback* CollisionContactObjectFeedback::Of(const PlayerControllerBase& car) {
    if (engine::Rigidbody* body = CarBodyOf(car)) {
        if (auto* relay = body->gameObject()->GetComponent<CollisionContactObjectFeedback>()) return relay;
    }
    return car.gameObject()->GetComponentInChildren<CollisionContactObjectFeedback>(true);
}

void ContactPlayerTriggerEvent::PlayerTriggerEvent(PlayerControllerBase& car) {
    if (&car == RaceHooks::Current().PlayerController()) DoAction.Invoke();
}

void SeftContactByPlayer::OnCollisionEnter(const engine::Collision& collision) {
    if (!contact || collision.impulse.magnitude() <= forceToExplosion) return;
    PlayerControllerBase* player = RaceHooks::Current().PlayerController();
    if (!player) return;
    if (auto* relay = CollisionContactObjectFeedback::Of(*player)) relay->PassContact(*contact);
}

void SeftContactByPlayer::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(rigid);
    map.Remap(contact);
}

void ContactEffect::Play(PlayerControllerBase& car) {
    if (!particle) return;
    engine::Transform* space = transform();
    // Dropping the height in local space puts the effect on the object's own ground plane even
    // when the object is tilted. A car at local (2, 1.5, 3) plays it at local (2, 0, 3).
    const engine::Vector3 local = space->InverseTransformPoint(car.transform()->position());
    particle->transform()->SetPosition(space->TransformPoint({local.x, 0, local.z}));
    particle->Play();
}

void ContactEffect::RemapReferences(const engine::ObjectRemap& map) { map.Remap(particle); }

void ContactAddForce::Awake() {
    if (!rig) rig = GetComponent<engine::Rigidbody>();
}

// Uses only the first contact point, and does nothing without one, since front() needs a non-empty
// list.
void ContactAddForce::AddForce(const engine::Collision& collision) {
    if (collision.contacts.empty()) return;
    const engine::Vector3 point = collision.contacts.front().point;
    const engine::Vector3 v = collision.relativeVelocity;
    // A near-zero velocity has no usable direction, so it becomes a zero vector and the forces
    // below come to nothing.
    const engine::Vector3 d = v.magnitude() > 0.00001f ? v.normalized() : engine::Vector3{};
    // Bold splits the force: with `force` at 100, each body gets 50, both along the same direction
    // and at the same point. A missing body loses its half; the other does not take it over.
    const float share = mode == Mode::Bold ? 0.5f : 1.0f;
    if ((mode == Mode::TakeForce || mode == Mode::Bold) && rig) rig->AddForceAtPosition(d * force * share, point);
    if ((mode == Mode::BackForce || mode == Mode::Bold) && collision.rigidbody)
        collision.rigidbody->AddForceAtPosition(d * force * share, point);
}

void AddForceToContact::DoContact(PlayerControllerBase& car) {
    // `collision` stays empty until the car's contact handler has stored a record, so an object
    // touched only through a trigger pushes only with `useTrigger` set.
    if (!collision && !useTrigger) return;
    engine::Rigidbody* body = CarBodyOf(car);
    if (!body) return;
    // Only the direction of the custom vector matters, because it is normalized before the push;
    // its length does not scale the force.
    engine::Vector3 direction = customDirectionForce;
    if (direction.sqrMagnitude() < kZeroSquared)
        direction = (car.transform()->position() - transform()->position()).normalized();
    if (useForceTime) {
        // The push outlives this call, so the coroutine gets a Ref that it can test again on each
        // frame.
        StartCoroutine(PushOverTime(engine::Ref<engine::Rigidbody>(body), direction));
    } else {
        body->AddForce(direction.normalized() * force, forceMode);
    }
}

// Spreads the push over frames, each pass using up one fixed step of `pushTime` and applying
// `force` scaled by that step. With the defaults and a step of 0.02 s, that is about 20 pushes of
// 40. A `pushTime` of zero or less pushes nothing. `force` and `forceMode` are read on each pass,
// so changing them affects a push already under way.
engine::Routine AddForceToContact::PushOverTime(engine::Ref<engine::Rigidbody> body, engine::Vector3 direction) {
    float remaining = pushTime;
    while (remaining > 0) {
        const float step = engine::Time::fixedDeltaTime();
        remaining -= step;
        if (body) body->AddForce(direction.normalized() * force * step, forceMode);
        co_await engine::NextFrame{};
    }
}

void RegisterContactFeedbackObjectTypes() {
    using engine::ActionArgument;
    using engine::ActionRegistry;
    // Both actions take a car, so an argument that leads to none is dropped here and the methods
    // can rely on a valid reference.
    ActionRegistry::Register<ContactPlayerTriggerEvent>("PlayerTriggerEvent",
                                                        [](ContactPlayerTriggerEvent& c, const ActionArgument& a) {
                                                            if (PlayerControllerBase* car = CarOf(a))
                                                                c.PlayerTriggerEvent(*car);
                                                        });
    ActionRegistry::Register<ContactEffect>("Play", [](ContactEffect& c, const ActionArgument& a) {
        if (PlayerControllerBase* car = CarOf(a)) c.Play(*car);
    });
    using S = TrackObjectSettings;
    TrackObjectTypes::Register("CollisionFeedback", ComponentType<CollisionFeedback>([](S& s, CollisionFeedback& c) {
                                   ReadCollisionCalls(s, "onCollisionEnter", c.onCollisionEnter);
                                   ReadCollisionCalls(s, "onCollisionStay", c.onCollisionStay);
                                   ReadCollisionCalls(s, "onCollisionExit", c.onCollisionExit);
                               }));
    TrackObjectTypes::Register("ContactPlayerTriggerEvent",
                               ComponentType<ContactPlayerTriggerEvent>(
                                   [](S& s, ContactPlayerTriggerEvent& c) { s.ReadBindings("DoAction", c.DoAction); }));
    TrackObjectTypes::Register(
        "SeftContactByPlayer", ComponentType<SeftContactByPlayer>([](S& s, SeftContactByPlayer& c) {
            // The object's own components are the defaults. A "contact" setting replaces the
            // second one, and if the named object has no ContactObject the reference becomes null,
            // so hits are then ignored.
            c.rigid = s.object().GetComponent<engine::Rigidbody>();
            c.contact = s.object().GetComponent<ContactObject>();
            s.ReadReference("contact", [&c](engine::GameObject& o) { c.contact = o.GetComponent<ContactObject>(); });
            s.Read("forceToExplosion", c.forceToExplosion);
        }));
    TrackObjectTypes::Register("ContactEffect", ComponentType<ContactEffect>([](S& s, ContactEffect& c) {
                                   s.ReadReference("particle", [&c](engine::GameObject& o) {
                                       // The particle system may sit on the referenced object or
                                       // below it.
                                       c.particle = o.GetComponentInChildren<engine::ParticleSystem>(true);
                                   });
                               }));
    TrackObjectTypes::Register("ContactAddForce", ComponentType<ContactAddForce>([](S& s, ContactAddForce& c) {
                                   s.ReadEnum("mode", c.mode,
                                              {{"TakeForce", ContactAddForce::Mode::TakeForce},
                                               {"BackForce", ContactAddForce::Mode::BackForce},
                                               {"Bold", ContactAddForce::Mode::Bold}});
                                   s.Read("force", c.force);
                               }));
    // This one derives from ContactObject, so it is built with ContactObjectType where the plain
    // components above use ComponentType.
    TrackObjectTypes::Register("AddForceToContact",
                               ContactObjectType<AddForceToContact>([](S& s, AddForceToContact& c) {
                                   s.Read("force", c.force);
                                   s.Read("pushTime", c.pushTime);
                                   s.ReadEnum("forceMode", c.forceMode,
                                              {{"Force", engine::ForceMode::Force},
                                               {"Acceleration", engine::ForceMode::Acceleration},
                                               {"Impulse", engine::ForceMode::Impulse},
                                               {"VelocityChange", engine::ForceMode::VelocityChange}});
                                   s.Read("useForceTime", c.useForceTime);
                                   s.Read("useTrigger", c.useTrigger);
                                   s.Read("customDirectionForce", c.customDirectionForce);
                               }));
}

} // namespace game
