#pragma once
// The end-of-race canvas of the race scene: the end-game panel with the
// revive, reward and result screens (and the result's statistics table).
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {
class UIEndGame;
class UIStatistics;
} // namespace game

namespace game::prefabs {

inline constexpr const char* kEndGameCanvasPrefab = "UI/EndGameCanvas";

/// The end-game panel under `parent`; the statistics table gets the
/// configuration's car count + 1 rows.
UIEndGame* BuildEndGamePanel(engine::Transform* parent);
/// The result's statistics table with `rows` rows, under `parent`.
UIStatistics* BuildStatisticsTable(engine::Transform* parent, int rows);
/// A canvas holding the end-game panel.
engine::GameObject* BuildEndGameCanvas(const std::string& name);
void RegisterEndGameCanvas();

} // namespace game::prefabs
