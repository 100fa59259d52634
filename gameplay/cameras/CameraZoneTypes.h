#pragma once
// Camera zones as maps place them: the "CameraTriggerComponent" object type
// (its "triggerName" setting), and its operations for the zones' bindings
// ("CameraTriggerComponent.CameraFly" and the others, each passed the car's
// object where it takes a car, or a fixed argument).
namespace game {

void RegisterCameraZoneObjectTypes();

} // namespace game
