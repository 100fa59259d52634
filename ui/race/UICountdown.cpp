/*
 * Runs the race start as coroutines that work through one shared reference, `instance`.
 * DOCountDown launches IECountDown on that countdown, which then takes one of two ways: start play
 * at once, or walk the timed events. SetGo is a separate entry that skips the walk and fires only
 * the last event. Since a countdown can be destroyed during a wait, both routines check for it
 * again before they go on.
 */
#include "ui/race/UICountdown.h"

#include "engine/base/Log.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/race/GameplayController.h"

namespace game {

namespace {

constexpr const char* kGoTrigger = "Go";

} // namespace

void UICountdown::Start() { SetAnimatorObjectActive(false); }

void UICountdown::OnDestroy() {
    // A countdown created later may already have taken over `instance`; clearing it
    // unconditionally would cut that one off.
    if (instance.get() == this) instance.reset();
}

void UICountdown::RemapReferences(const engine::ObjectRemap& map) {
    gamePlayOnGoEvent.Remap(map);
    for (CountdownEvent& event : events) event.doEvent.Remap(map);
    map.Remap(animationCountDown);
    for (engine::Ref<engine::GameObject>& sign : UIGo) map.Remap(sign);
}

void UICountdown::SetAnimatorObjectActive(bool active) const {
    if (engine::Animator* animator = animationCountDown.get()) animator->gameObject()->SetActive(active);
}

void UICountdown::DOCountDown() {
    if (UICountdown* countdown = instance.get()) countdown->StartCoroutine(countdown->IECountDown());
}

engine::Routine UICountdown::SetGo(float delay) {
    GameplayController::SetStartControl();
    co_await engine::WaitForSeconds{delay};
    // Looked up after the wait, not before, so a countdown destroyed meanwhile ends the routine
    // here. The controls have been given by then.
    UICountdown* countdown = instance.get();
    if (!countdown) co_return;
    countdown->SetAnimatorObjectActive(true);
    const std::size_t count = countdown->UIGo.size();
    for (std::size_t i = 0; i < count; ++i) {
        // With three signs only index 2 satisfies i + 1 == count, so signs 0 and 1 are switched
        // off.
        if (engine::GameObject* sign = countdown->UIGo[i].get()) sign->SetActive(i + 1 == count);
    }
    if (engine::Animator* animator = countdown->animationCountDown.get()) animator->SetTrigger(kGoTrigger);
    if (!countdown->events.empty()) countdown->events.back().doEvent.Invoke();
}

engine::Routine UICountdown::IECountDown() {
    UICountdown* countdown = instance.get();
    if (!countdown) {
        engine::Log::Error("UICountdown NULL");
        co_return;
    }
    countdown->SetAnimatorObjectActive(false);
    countdown->SetAnimatorObjectActive(true);
    for (const engine::Ref<engine::GameObject>& sign : countdown->UIGo) {
        if (engine::GameObject* object = sign.get()) object->SetActive(true);
    }
    // On this way `events` is not run at all.
    if (countdown->gamePlayOnGo) {
        countdown->gamePlayOnGoEvent.Invoke();
        Base::GameStateManager::Play();
        co_return;
    }
    // The routine may belong to another component: the countdown is looked
    // up again after every wait.
    const engine::Ref<UICountdown> self(countdown);
    for (std::size_t i = 0; self && i < self->events.size(); ++i) {
        self->events[i].doEvent.Invoke();
        // The event's own actions may destroy the countdown or shorten the list, so both are
        // tested again before the delay is read.
        if (!self || i >= self->events.size()) co_return;
        co_await engine::WaitForSeconds{self->events[i].delay};
    }
}

} // namespace game
