/*
 * Turns game state changes into additive scene swaps. Awake subscribes to the state event, whose
 * handler picks the swap; Replace unloads the scene being left and chains the load of the other
 * one as the unload's completion action. Loads and unloads run as separate coroutines, each with
 * its own handle, so the chained load can start while the unload routine is still finishing.
 */
#include "framework/loading/LoadScene.h"

#include "engine/core/Scene.h"
#include "engine/events/ActionList.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/GameStateManager.h"

namespace game {

void LoadScene::Awake() {
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(this, &LoadScene::OnGameStateChanged);
}

void LoadScene::OnDataLoaded() { Base::GameStateManager::Main(false); }

void LoadScene::OnGameStateChanged(Base::GameState current, Base::GameState, const std::any&) {
    switch (current) {
    case Base::GameState::Main: IdleLoadScene(); break;
    case Base::GameState::Init: GameplayLoadScene(); break;
    case Base::GameState::Restart: RestartLoadScene(); break;
    default: break;
    }
}

std::pair<engine::Scene*, int> LoadScene::GetSceneByName(const std::string& name) {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (scene && scene->name() == name) return {scene, i};
    }
    return {nullptr, 0};
}

void LoadScene::Replace(const std::string& first, const std::string& second) {
    // Index 0 stands both for the base scene and for "not loaded", so either case skips the
    // unload: at index 1 the scene is unloaded first, at 0 only the load runs.
    if (GetSceneByName(first).second > 0) {
        // `second` is captured by value, since the action can run in a later frame, when the
        // reference may be gone.
        UnloadSceneByName(first, [this, second] { LoadSceneByName(second); });
    } else {
        LoadSceneByName(second);
    }
}

void LoadScene::IdleLoadScene() { Replace(gameplayScene, showRoomName); }
void LoadScene::GameplayLoadScene() { Replace(showRoomName, gameplayScene); }

void LoadScene::RestartLoadScene() {
    UnloadSceneByName(gameplayScene, [this] { LoadSceneByName(gameplayScene); });
}

void LoadScene::LoadSceneByName(const std::string& name) {
    if (loadRoutine_.IsRunning()) return;
    loadRoutine_ = StartCoroutine(LoadRoutine(name));
}

void LoadScene::UnloadSceneByName(const std::string& name, std::function<void()> action) {
    // An ignored request drops its action too, so the load chained to it does not start.
    if (unloadRoutine_.IsRunning()) return;
    unloadRoutine_ = StartCoroutine(UnloadRoutine(name, std::move(action)));
}

engine::Routine LoadScene::LoadRoutine(std::string name) {
    auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    if (!op) co_return;
    op->allowSceneActivation = false;
    while (op->progress() < 0.9f) co_await engine::NextFrame{};
    // The routine ends here without waiting for the activation to finish.
    op->allowSceneActivation = true;
}

engine::Routine LoadScene::UnloadRoutine(std::string name, std::function<void()> action) {
    auto op = engine::SceneManager::UnloadSceneAsync(engine::SceneManager::GetSceneByName(name));
    // Without an operation the action is not run either, so a chained load does not happen.
    if (!op) co_return;
    while (!op->isDone()) co_await engine::NextFrame{};
    if (action) action();
}

void SceneLoader::LoadScene() { engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Single); }

void RegisterLoadSceneOperations() {
    engine::ActionRegistry::RegisterVoid<SceneLoader>("LoadScene", &SceneLoader::LoadScene);
    engine::ActionRegistry::RegisterVoid<LoadScene>("IdleLoadScene", &LoadScene::IdleLoadScene);
    engine::ActionRegistry::RegisterVoid<LoadScene>("GameplayLoadScene", &LoadScene::GameplayLoadScene);
    engine::ActionRegistry::RegisterVoid<LoadScene>("RestartLoadScene", &LoadScene::RestartLoadScene);
}

} // namespace game
