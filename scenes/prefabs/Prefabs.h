#pragma once
// The game's scene-object templates (cars, the HUD canvas, popups, managers).

namespace game {

/// Registers every template builder of the game with engine::Prefabs: one
/// call a template family. Called once at start-up, before the start scene.
void RegisterPrefabs();

} // namespace game
