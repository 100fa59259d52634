/*
 * Keeps a single process-wide registration, which ProcessState can reset, and falls back to an
 * empty race.
 */
#include "gameplay/RaceHooks.h"

#include "engine/base/ProcessState.h"
#include "engine/core/Component.h"

namespace game {
namespace {

struct Registration {
    engine::Ref<engine::Component> owner;
    RaceHooks* hooks = nullptr;
};

Registration& Registered() {
    static Registration registration;
    static const bool registered = [] {
        engine::ProcessState::Register("game::RaceHooks", [] { registration = {}; });
        return true;
    }();
    (void)registered;
    return registration;
}

} // namespace

RaceHooks& RaceHooks::Current() {
    static RaceHooks none;
    Registration& r = Registered();
    // The hooks pointer is raw, so it is used only while the weak owner reference is still alive.
    return r.hooks && r.owner ? *r.hooks : none;
}

void RaceHooks::Set(engine::Component* owner, RaceHooks* hooks) {
    Registered() = {engine::Ref<engine::Component>(owner), hooks};
}

void RaceHooks::Unregister(const RaceHooks* race) {
    Registration& r = Registered();
    // The comparison keeps a race that was already replaced from removing its successor.
    if (r.hooks == race) r = {};
}

} // namespace game
