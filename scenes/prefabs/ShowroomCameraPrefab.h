#pragma once
// The garage's showroom camera: the main camera with its brain, the
// turntable ("vehiclePos") and the viewpoint rig (whole car, wheels,
// decorations, free orbit) with the change and upgrade bursts; and the drag
// area that turns the free orbit.
#include "engine/core/Transform.h"

namespace game {

class PanController;
class ShowRoomCameraController;

namespace prefabs {

ShowRoomCameraController* BuildShowroomCamera(engine::Transform* parent = nullptr);
/// A full-screen drag area ("PanTouchArea") under `canvas`.
PanController* BuildPanArea(engine::Transform* canvas);

} // namespace prefabs
} // namespace game
