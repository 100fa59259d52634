#pragma once
// The splash loader: loads the first real scene in the background and makes
// it the active scene once it is loaded and the splash has been up for at
// least `loadTime` seconds of game time.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

#include <string>

namespace game {

class SplashScreen final : public engine::Component {
    ENGINE_COMPONENT(SplashScreen)

public:
    engine::LoadSceneMode loadMode = engine::LoadSceneMode::Single;
    /// Index in the build list; used when `loadSceneName` is empty.
    int loadSceneIndex = 1;
    std::string loadSceneName;
    /// Least time, seconds, before the loaded scene becomes the active scene.
    float loadTime = 2.5f;

    void Awake() override;

private:
    engine::Routine LoadTarget();
};

} // namespace game
