#pragma once
// Builders of the race's camera rigs: the main camera with its brain (updated
// by the player rig late in each frame), the camera manager and the player
// rig (id 1) with its eight views and its look-ahead target group; the map
// rig (id 0) with its fly-overs and win view point, built into each level
// from the map's data; and the camera mounts and speed lines of a car.
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class AutoPilot;
class GameplayCameraManager;
class MapCameraController;

namespace prefabs {

/// The main camera, the manager and the player rig.
GameplayCameraManager* BuildRaceCameras(engine::Transform* parent = nullptr);
/// The map rig under `level` (a level object with its LevelMap), with the
/// "viewmap" and "viewcar" fly-overs and the win view point made from the
/// level's path and start slots where the level has none of its own.
MapCameraController* AddMapCameras(engine::GameObject& level);
/// The car's camera hub with its third- and first-person mounts, and the
/// speed lines that face the main camera on the player's car.
void AddCameraMounts(engine::GameObject& car, AutoPilot& driver);

} // namespace prefabs
} // namespace game
