#pragma once
// Builders of the garage: the popup with its three tabs and lists (vehicles,
// wheels, paints), the upgrade panel with one row per upgrade id and its step
// pips, the vehicle popup and the customisation popup. Objects are named
// after the components' fields; list cards are named after their items once
// filled.
#include "engine/core/Transform.h"

namespace game {

class PopupGarage;
class PopupVehicle;
class PopupVehicleCustomization;
class UpgradeListener;

namespace prefabs {

/// The upgrade rows, one per vehicle upgrade id, in the vehicles' order.
inline constexpr const char* kUpgradeRowIds[] = {"top_speed", "acceleration", "handling", "nitro"};

PopupGarage* BuildGarage(engine::Transform* parent);
UpgradeListener* BuildUpgradePanel(engine::Transform* parent);
PopupVehicle* BuildVehiclePopup(engine::Transform* parent);
PopupVehicleCustomization* BuildVehicleCustomization(engine::Transform* parent);

} // namespace prefabs
} // namespace game
