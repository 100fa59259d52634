#pragma once
// Scene components that react to the gameplay controller: configured actions
// on its messages ("Intro", "SkipIntro", "Flag", ...) and objects switched on
// or off by the level's mode.
#include "data/stages/GameMode.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Subscription.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class ModeData;

class GameplayMessageListener final : public engine::Component {
    ENGINE_COMPONENT(GameplayMessageListener)
public:
    struct Action {
        std::string message;
        engine::ActionList action;
    };
    std::vector<Action> actions;
    /// Listen from creation to destruction instead of while enabled.
    bool registerAwake = false;

    /// Fires every action configured for `message`, in list order.
    void GameplayMessage(const std::string& message);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void Listen();
    engine::Subscription subscription_;
};

class GameplayModeChangeSetActiveListener final : public engine::Component {
    ENGINE_COMPONENT(GameplayModeChangeSetActiveListener)
public:
    struct Action {
        GameMode mode = GameMode::All;
        std::vector<engine::Ref<engine::GameObject>> activeList;
        std::vector<engine::Ref<engine::GameObject>> deactiveList;
    };
    std::vector<Action> actions;

    void OnGameModeChanged(ModeData& mode);

    void Awake() override;
    void OnDestroy() override { subscription_.Reset(); }
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription subscription_;
};

} // namespace game
