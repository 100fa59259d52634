#include "scenes/StartScene.h"

#include "engine/core/GameObject.h"

namespace game {

void BuildStartScene(engine::Scene&) { engine::GameObject::Create("Start"); }

} // namespace game
