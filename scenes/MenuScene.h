#pragma once
// The menu scene: main menu, stage and level selection, garage and showroom.

namespace engine {
class Scene;
}

namespace game {

void BuildMenuScene(engine::Scene& scene);

} // namespace game
