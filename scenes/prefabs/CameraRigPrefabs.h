#pragma once
// Builders of the race's camera rigs: the main camera with its brain (updated
// by the player rig late in each frame), the camera manager and the player
// rig (id 1) with its eight views and its look-ahead target group; the map
// rig (id 0) with its fly-overs and win view point, built into each level
// from the map's data; the camera mounts and speed lines of a car; and the
// camera zones a map places.
#include "engine/base/Math.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class AutoPilot;
class GameplayCameraManager;
class MapCameraController;

namespace prefabs {

/// The player rig's views, in child order.
inline constexpr const char* kPlayerViews[] = {"1st", "3rd", "3rdFree", "3rdClimp", "Fly", "Booster", "Slomotion", "Die"};
/// The map rig's views, in child order.
inline constexpr const char* kMapViews[] = {"ViewMap", "Win"};

/// The main camera, the manager and the player rig.
GameplayCameraManager* BuildRaceCameras(engine::Transform* parent = nullptr);
/// The map rig under `level` (a level object with its LevelMap), with the
/// "viewmap" and "viewcar" fly-overs and the win view point made from the
/// level's path and start slots where the level has none of its own.
MapCameraController* AddMapCameras(engine::GameObject& level);
/// The car's camera hub with its third- and first-person mounts, and the
/// speed lines that face the main camera on the player's car.
void AddCameraMounts(engine::GameObject& car, AutoPilot& driver);

/// Map object types of the camera zones.
inline constexpr const char* kFlyZone = "CameraFly";
inline constexpr const char* kWinZone = "CameraWin";
inline constexpr const char* kDieZone = "CameraDie";
/// A camera zone of `type` at `position` (a trigger box of `size` metres):
/// the fly view for the player's car, the win view, or the death view over
/// `kDieSeconds`. nullptr (logged) for another type.
engine::GameObject* BuildCameraZone(const std::string& type, engine::Vector3 position, engine::Vector3 rotation,
                                    engine::Vector3 size, engine::Transform* parent);
/// Seconds of the death camera's path in a die zone.
inline constexpr float kDieSeconds = 3.0f;

} // namespace prefabs
} // namespace game
