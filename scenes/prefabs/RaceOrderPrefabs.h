#pragma once
// Builders of the race order views: the order list of the race screen with
// its row template, the name card and place label every car carries, and the
// animated opponent ranking the end screens fill. Objects are named as in
// PressableNames.h.
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

namespace game {

class UIFakePlayer;
class UIFakePlayerOrder;
class UIRaceOrderController;

namespace prefabs {

/// The order list under `parent` (a canvas), rows sliding down from its top.
UIRaceOrderController* BuildRaceOrder(engine::Transform* parent);
/// The name card and the place label above the car `car` (its root, which
/// carries the car's PlayerControllerBase). The card shows once the intro starts.
UIFakePlayer* BuildNameCard(engine::GameObject& car);
/// The opponent ranking with `rows` rows, stacked from the top.
UIFakePlayerOrder* BuildFakePlayerOrder(engine::Transform* parent, int rows = 8);

} // namespace prefabs
} // namespace game
