/*
 * Writes one car's place to its label. Two triggers lead to OrderUpdate, the car's ORDER statistic
 * and a change to Ready or Play, and OrderUpdate alone decides whether the place may be shown.
 * Both subscriptions last from OnEnable to OnDisable.
 */
#include "ui/race/UICarOrder.h"

#include "engine/text/TextFormat.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"

namespace game {

void UICarOrder::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(controller);
    map.Remap(textValue);
}

void UICarOrder::OnEnable() {
    if (textValue) textValue->SetText({});
    if (PlayerControllerBase* car = controller.get()) {
        car->statistics->RegisterListener(StatisticsId::ORDER, StatisticsListener(this, &UICarOrder::OrderUpdate));
        // Remembers the very record that was registered with, so OnDisable can unregister even if
        // the controller is gone by then. Being weak, the pointer does not prolong the record's
        // life.
        listenedTo_ = car->statistics;
    }
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(this, &UICarOrder::OnGameStateChanged);
}

void UICarOrder::OnDisable() {
    if (std::shared_ptr<Statistics> record = listenedTo_.lock()) {
        record->RemoveListener(StatisticsId::ORDER, StatisticsListener(this, &UICarOrder::OrderUpdate));
    }
    listenedTo_.reset();
    stateSubscription_.Reset();
}

void UICarOrder::OnGameStateChanged(Base::GameState current, Base::GameState, const std::any&) {
    if (current != Base::GameState::Ready && current != Base::GameState::Play) return;
    // Reports that arrive while the car is not running are dropped by OrderUpdate, so the current
    // order is read again here.
    if (PlayerControllerBase* car = controller.get()) OrderUpdate(static_cast<float>(car->statistics->order()));
}

void UICarOrder::OrderUpdate(float value) {
    const PlayerControllerBase* car = controller.get();
    if (GameplayController::Mode() != GameMode::Pvp || !car || !car->isRun) return;
    if (textValue) textValue->SetText(engine::TextFormat::ToString(value + 1));
}

} // namespace game
