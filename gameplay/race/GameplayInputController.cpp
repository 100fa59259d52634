/*
 * Keeps one control scheme switched on, hands it the controller's own events to raise, and records
 * the direction that comes back through them. SwitchStyle needs the instance set in Awake; without
 * one the requested style is dropped, not remembered.
 */
#include "gameplay/race/GameplayInputController.h"

#include "engine/core/GameObject.h"

namespace game {

void GameplayInputController::Awake() {
    instance = this;
    directionSubscription_ = OnDirectionUpdate.Subscribe([this](engine::Vector2 direction) {
        // Must precede the overwrite of axis_: going from (0.2, 0) to (0.5, 0) gives a delta_ of
        // (0.3, 0).
        delta_ = direction - axis_;
        axis_ = direction;
    });
}

void GameplayInputController::OnDestroy() {
    directionSubscription_.Reset();
    // Another controller may have taken over the instance since; its registration must survive.
    if (instance.get() == this) instance.reset();
}

void GameplayInputController::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& scheme : carUIControllers) map.Remap(scheme);
}

void GameplayInputController::ChangeControlStype(ControlStyle wanted) {
    const int index = static_cast<int>(wanted);
    if (index < 0 || index >= static_cast<int>(carUIControllers.size())) return;
    // Cleared first, so an empty slot at the wanted index leaves no current scheme.
    current_.reset();
    for (int i = 0; i < static_cast<int>(carUIControllers.size()); ++i) {
        engine::Component* scheme = carUIControllers[static_cast<std::size_t>(i)].get();
        if (!scheme) continue;
        scheme->gameObject()->SetActive(i == index);
        if (i == index) current_ = scheme;
    }
    ICarUIController* scheme = currentController();
    if (!scheme) return;
    scheme->SetEvents(&OnDirectionUpdate, &OnBrakeEvent, &BoosterActive);
    OnAccelerationEvent.Invoke(scheme->isAcceleration());
}

void GameplayInputController::SwitchStyle(ControlStyle wanted) {
    GameplayInputController* controller = instance.get();
    if (!controller) return;
    controller->style = wanted;
    controller->ChangeControlStype(wanted);
}

} // namespace game
