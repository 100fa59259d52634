/*
 * Applies the data folder, then fills the prefab and scene registries before asking for the start
 * scene.
 */
#include "app/StartUp.h"

#include "engine/io/Application.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameLayers.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/Prefabs.h"

namespace racer {

void UseDataFolder(const RunnerOptions& options) {
    // Without --data-dir the engine keeps the path it already has.
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
}

bool LoadStartScene() {
    game::ConfigureGameLayers();
    game::RegisterPrefabs();
    game::RegisterScenes();
    return engine::SceneManager::LoadScene(game::kStartScene);
}

} // namespace racer
