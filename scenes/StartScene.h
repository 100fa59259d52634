#pragma once
// The start scene: every manager that lives for the whole run, and the UI root
// with the screens shared by the menus and the races.

namespace engine {
class Scene;
}

namespace game {

/// Name of the canvas that holds the loading screen, the notices and the review popups.
inline constexpr const char* kUiRoot = "UIRoot";

void BuildStartScene(engine::Scene& scene);

} // namespace game
