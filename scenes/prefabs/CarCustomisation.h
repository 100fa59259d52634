#pragma once
// What every car model carries for the garage's choices: the wheel listener
// on its four wheel positions, the paint listener on its body and the glass
// listener on its windows; and the wheel models ("Wheels/<id>") it puts on.
namespace engine {
class GameObject;
}

namespace game {

/// Adds the three part listeners to a car built by BuildCar.
void AddCustomisationListeners(engine::GameObject* car);

/// Registers the wheel models ("Wheels/<id>") with engine::Prefabs.
void RegisterWheelPrefabs();

} // namespace game
