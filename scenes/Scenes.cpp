#include "scenes/Scenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

void RegisterScenes() {
    engine::SceneManager::Register(kStartScene, 0, [](engine::Scene&) { engine::GameObject::Create("Start"); });
}

} // namespace game
