#include "scenes/GamePlayScene.h"

#include "engine/core/GameObject.h"

namespace game {

void BuildGamePlayScene(engine::Scene&) { engine::GameObject::Create("GamePlay"); }

} // namespace game
