#include "ui/common/SplashScreen.h"

#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace game {

void SplashScreen::Awake() { StartCoroutine(LoadTarget()); }

engine::Routine SplashScreen::LoadTarget() {
    const float started = engine::Time::time();
    const bool byName = !loadSceneName.empty();
    auto load = byName ? engine::SceneManager::LoadSceneAsync(loadSceneName, loadMode)
                       : engine::SceneManager::LoadSceneAsync(loadSceneIndex, loadMode);
    if (!load) co_return;
    // A single-mode scene becomes the active scene the moment it is built, so
    // it is held back until the splash has had its time; an additive one runs
    // as soon as it is loaded and is made active afterwards.
    const bool single = loadMode == engine::LoadSceneMode::Single;
    load->allowSceneActivation = !single;
    while (load->progress() < 0.9f) co_await engine::NextFrame{};
    while (engine::Time::time() - started < loadTime) co_await engine::NextFrame{};
    load->allowSceneActivation = true;
    while (!load->isDone()) co_await engine::NextFrame{};
    engine::Scene* target = byName ? engine::SceneManager::GetSceneByName(loadSceneName)
                                   : engine::SceneManager::GetSceneByBuildIndex(loadSceneIndex);
    if (target) engine::SceneManager::SetActiveScene(target);
}

} // namespace game
