#pragma once
// The race objects of the gameplay scene: the gameplay controller with its
// player holder and racing manager, the race statistics, and the listeners
// that put the player's car back at a checkpoint, behind the player's camera,
// when a revive state begins, and the effect pools (10 money pickups, 5
// explosions).
#include <string>

namespace engine {
class GameObject;
}

namespace game {

inline constexpr const char* kRaceObjectsPrefab = "Race/GameplayController";

/// Builds the template; its root carries the GameplayController.
engine::GameObject* BuildRaceObjects(const std::string& name);
void RegisterRacePrefabs();

} // namespace game
