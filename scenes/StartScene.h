#pragma once
// The start scene: every manager that lives for the whole run, and the UI root
// with the screens shared by the menus and the races.

namespace engine {
class Scene;
}

namespace game {

void BuildStartScene(engine::Scene& scene);

} // namespace game
