/*
 * Hands the scene manager the builder functions themselves, so no scene is built here; a builder
 * runs when its scene is wanted.
 */
#include "scenes/Scenes.h"

#include "engine/scene/SceneManager.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MenuScene.h"
#include "scenes/StartScene.h"

namespace game {

void RegisterScenes() {
    engine::SceneManager::Register(kStartScene, 0, BuildStartScene);
    engine::SceneManager::Register(kMenuScene, 1, BuildMenuScene);
    engine::SceneManager::Register(kGamePlayScene, 2, BuildGamePlayScene);
}

} // namespace game
