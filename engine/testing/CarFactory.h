#pragma once
// A ready-made car: a 1200 kg body with a box chassis (1.8 × 0.8 × 4.2 m) and
// a RaycastVehicleController with the default wheel layout, on the game's car
// layer (8, "Player"). It is drawn as a box in its paint colour (subdivided, so that it can
// dent) and four dark wheels that follow the controller's wheels. Car models
// of the game are built the same way with their own values.
#include "engine/base/Math.h"

#include <string>

namespace engine {

class GameObject;

GameObject* CreateCar(const std::string& name, Vector3 position, Quaternion rotation = Quaternion::identity(),
                      float massKg = 1200, Color paint = {0.80f, 0.10f, 0.08f, 1.0f});

} // namespace engine
