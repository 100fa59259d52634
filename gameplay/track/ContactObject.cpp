/*
 * Gates contacts by kind of car and by a budget of hits, then runs the object's reaction followed
 * by its bound actions. Entering and, optionally, leaving share that budget.
 */
#include "gameplay/track/ContactObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/player/PlayerControllerBase.h"

namespace game {

void ContactObject::Start() {
    if (!collider) collider = GetComponent<engine::Collider>();
    if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody>();
}

void ContactObject::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(collider);
    map.Remap(rigidbody);
    map.Remap(owner);
    onContact.Remap(map);
    onExit.Remap(map);
}

bool ContactObject::Allowed(const PlayerControllerBase& car) const {
    // `playerOnly` starts out true, so an object for bots must clear it as well as set `botOnly`;
    // with both set, no car passes.
    if (playerOnly && car.isBot()) return false;
    if (botOnly && !car.isBot()) return false;
    return true;
}

void ContactObject::Accept(PlayerControllerBase& car) {
    // Count, collider and owner are updated first, so the reaction and the actions already see the
    // new state.
    --hitTime;
    if (disableWhenContact && collider) collider->SetEnabled(false);
    owner = &car;
    DoContact(car);
    onContact.Invoke(engine::Ref<engine::GameObject>(car.gameObject()));
}

bool ContactObject::Contact(PlayerControllerBase& car) {
    if (!Allowed(car) || hitTime <= 0) return false;
    Accept(car);
    return true;
}

bool ContactObject::ContactExit(PlayerControllerBase& car) {
    if (!Allowed(car)) return false;
    if (useContactExit) {
        if (hitTime <= 0) return false;
        Accept(car);
    }
    onExit.Invoke(engine::Ref<engine::GameObject>(car.gameObject()));
    return true;
}

} // namespace game
