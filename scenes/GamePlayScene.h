#pragma once
// The race scene: the gameplay controller with the current level's map,
// cameras, HUD, controls, race order and the end-of-race screens.

namespace engine {
class Scene;
}

namespace game {

void BuildGamePlayScene(engine::Scene& scene);

} // namespace game
