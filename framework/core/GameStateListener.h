#pragma once
// Runs a scene action list when the game enters one state.
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Subscription.h"
#include "framework/core/GameState.h"

#include <any>

namespace Base {

class GameStateListener final : public engine::Component {
    ENGINE_COMPONENT(GameStateListener)

public:
    /// The state it waits for.
    GameState state = GameState::None;
    engine::ActionList onStateChanged;
    /// React even while the component is disabled.
    bool listeningOnDisable = true;
    /// True while the component is enabled.
    bool isActive = false;

    void Awake() override;
    void OnEnable() override { isActive = true; }
    void OnDisable() override { isActive = false; }
    void RemapReferences(const engine::ObjectRemap& map) override { onStateChanged.Remap(map); }

private:
    engine::Subscription stateSubscription_;
    void OnGameStateChanged(GameState current, GameState last, const std::any& data);
};

} // namespace Base
