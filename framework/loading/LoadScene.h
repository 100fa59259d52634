#pragma once
// Switches between a named menu scene and a named race scene by itself when
// the game state changes: Main shows the menu, Init the race, Restart reloads
// the race. Loads and unloads are additive and asynchronous; a request that
// arrives while one of the same kind runs is ignored.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "framework/core/GameState.h"

#include <any>
#include <functional>
#include <string>
#include <utility>

namespace engine {
class Scene;
}

namespace game {

class LoadScene final : public engine::Component {
    ENGINE_COMPONENT(LoadScene)

public:
    LoadScene() = default;
    LoadScene(const LoadScene&) = delete; // holds running routines

    std::string gameplayScene;
    std::string showRoomName;

    /// The first loaded scene of that name and its index; index 0 when none.
    static std::pair<engine::Scene*, int> GetSceneByName(const std::string& name);

    void IdleLoadScene();
    void GameplayLoadScene();
    void RestartLoadScene();
    /// Loads with activation held back until the load reaches 0.9.
    void LoadSceneByName(const std::string& name);
    /// Unloads, then runs `action`.
    void UnloadSceneByName(const std::string& name, std::function<void()> action);
    /// For the data manager's loaded event: requests Main (without force).
    void OnDataLoaded();

    void Awake() override;

private:
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);
    /// Unloads `first` when it is loaded above the base scene, then loads `second`.
    void Replace(const std::string& first, const std::string& second);
    engine::Routine LoadRoutine(std::string name);
    engine::Routine UnloadRoutine(std::string name, std::function<void()> action);

    engine::RoutineHandle loadRoutine_;
    engine::RoutineHandle unloadRoutine_;
    engine::Subscription stateSubscription_;
};

/// Replaces every loaded scene with `sceneName` (for a button).
class SceneLoader final : public engine::Component {
    ENGINE_COMPONENT(SceneLoader)

public:
    std::string sceneName;

    void LoadScene();
};

/// Registers the scene switchers' operations ("LoadScene.IdleLoadScene", ...); called at start-up.
void RegisterLoadSceneOperations();

} // namespace game
