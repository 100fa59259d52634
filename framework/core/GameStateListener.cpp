/*
 * Subscribes in Awake and stays subscribed while disabled, then filters each change by state and
 * enabled flag before invoking the action list.
 */
#include "framework/core/GameStateListener.h"

#include "framework/core/GameStateManager.h"

namespace Base {

void GameStateListener::Awake() {
    stateSubscription_ = GameStateManager::OnGameStateChanged.Subscribe(this, &GameStateListener::OnGameStateChanged);
}

void GameStateListener::OnGameStateChanged(GameState current, GameState, const std::any&) {
    if ((isActive || listeningOnDisable) && current == state) onStateChanged.Invoke();
}

} // namespace Base
