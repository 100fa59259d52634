/*
 * Finds the record for a state in a list and runs its action, on a state change or, if so
 * configured, on enable. The subscription made in Awake is not dropped on disable.
 */
#include "framework/core/GameStateListeners.h"

#include "engine/base/Log.h"
#include "framework/core/ActionListText.h"
#include "framework/core/GameStateManager.h"

namespace Base {

void GameStateListeners::Awake() {
    stateSubscription_ = GameStateManager::OnGameStateChanged.Subscribe(this, &GameStateListeners::OnGameStateChanged);
}

void GameStateListeners::OnEnable() {
    // Without a live manager the current state reads as None, so a record for None would run.
    if (actionOnEnable) RunAction(GameStateManager::CurrentState());
}

void GameStateListeners::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& record : events) record.action.Remap(map);
}

void GameStateListeners::OnGameStateChanged(GameState current, GameState, const std::any&) { RunAction(current); }

void GameStateListeners::RunAction(GameState state) {
    for (const auto& record : events) {
        if (record.state != state) continue;
        if (record.action.empty()) return;
        engine::Log::Info(name() + " " + GameStateName(state) + " " + ActionListText(record.action));
        record.action.Invoke();
        return;
    }
}

} // namespace Base
