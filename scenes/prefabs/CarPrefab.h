#pragma once
// The car of a vehicle model, built from its model resource ("Cars/rookie" is
// assets/Resources/Cars/rookie.json, the name a vehicle's `model` gives):
//
//   { "mass": 1200, "centerOfMass": [0, 0.35, 0], "angularDrag": 0.5,
//     "body": {"size": [1.8, 0.8, 4.2], "center": [0, 0.6, 0]},
//     "paint": [r, g, b], "glass": [r, g, b], "wheelColor": [r, g, b],
//     "wheels": [{"name": "FL", "position": [x, y, z], "radius": 0.35, "suspension": 0.35}, ... 4],
//     "vehicle": {"maxSpeed": km/h, "maxEngineTorque": N·m, "maxSteerAngle": degrees, ...},
//     "autoPilot": {"turnMaxAngleValue": 35, ..., "obstacleLayer": ["Player", ...],
//                   "botSpeedMultiByLevelDistance": [[t, v, in, out], ...]},
//     "pointController": {"offsetToTargetPoint": 10, ..., "roadLayer": ["Road"]} }
//
// The car: a root tagged and layered "Player" with a Rigidbody, a
// RaycastVehicleController (wheels FL, FR, RL, RR), an AIPointController and
// an AutoPilot; a "Body" box collider with the body and glass renderers; four
// wheel renderers posed by the wheel colliders. A setting that is wrong-typed,
// not finite or would divide by zero keeps its default, with a line naming the
// model and the key; an empty curve reads as 1.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// Builds the car of the model resource `name`; nullptr (logged) when the
/// model is missing, malformed or has not exactly four wheels.
engine::GameObject* BuildCar(const std::string& name);

/// Registers the car builders ("Cars/<id>") with engine::Prefabs.
void RegisterCarPrefabs();

} // namespace game
