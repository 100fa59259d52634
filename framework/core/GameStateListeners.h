#pragma once
// Runs the scene action list configured for the state the game enters.
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Subscription.h"
#include "framework/core/GameState.h"

#include <any>
#include <vector>

namespace Base {

struct GameStateEvent {
    GameState state = GameState::None;
    engine::ActionList action;
};

class GameStateListeners final : public engine::Component {
    ENGINE_COMPONENT(GameStateListeners)

public:
    /// Run the action of the current state when enabled.
    bool actionOnEnable = false;
    /// Only the first record of a state counts.
    std::vector<GameStateEvent> events;

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

    /// Logs and runs the first record's action for `state`; nothing when there
    /// is no record or its action is empty.
    void RunAction(GameState state);

private:
    engine::Subscription stateSubscription_;
    void OnGameStateChanged(GameState current, GameState last, const std::any& data);
};

} // namespace Base
