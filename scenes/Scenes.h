#pragma once

namespace game {

/// Registers every scene builder of the game with the scene manager. Build
/// index 0 is the start scene.
void RegisterScenes();

/// Name of the start scene.
inline constexpr const char* kStartScene = "Start";

} // namespace game
