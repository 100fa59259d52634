#include "scenes/MenuScene.h"

#include "engine/core/GameObject.h"

namespace game {

void BuildMenuScene(engine::Scene&) { engine::GameObject::Create("Menu"); }

} // namespace game
