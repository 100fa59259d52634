#pragma once

namespace game {

/// Registers every scene builder of the game with the scene manager. Build
/// index 0 is the start scene.
void RegisterScenes();

/// Name of the start scene: the persistent managers and the UI root.
inline constexpr const char* kStartScene = "Start";
/// Name of the menu scene (the game manager's idle scene).
inline constexpr const char* kMenuScene = "Menu";
/// Name of the race scene (the game manager's play scenes).
inline constexpr const char* kGamePlayScene = "GamePlay";

} // namespace game
