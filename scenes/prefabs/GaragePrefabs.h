#pragma once
// Builders of the garage: the popup with its three tabs and lists (vehicles,
// wheels, paints), the upgrade panel with one row per upgrade id and its step
// pips, the vehicle popup and the customisation popup. Objects are named
// after the components' fields; list cards are named after their items once
// filled.
#include "engine/core/Transform.h"

#include <string>

namespace game {

class PopupGarage;
class PopupVehicle;
class PopupVehicleCustomization;
class UpgradeListener;
class UISelectVehicle;
class VehicleDatasListener;

namespace prefabs {

/// The upgrade rows, one per vehicle upgrade id, in the vehicles' order.
inline constexpr const char* kUpgradeRowIds[] = {"top_speed", "acceleration", "handling", "nitro"};

PopupGarage* BuildGarage(engine::Transform* parent);
/// A vehicle card named `name` (active), with the buy buttons the offers use.
UISelectVehicle* BuildVehicleCard(const std::string& name, engine::Transform* parent);
UpgradeListener* BuildUpgradePanel(engine::Transform* parent);
PopupVehicle* BuildVehiclePopup(engine::Transform* parent);
PopupVehicleCustomization* BuildVehicleCustomization(engine::Transform* parent);
/// The showroom turntable ("vehiclePos") that shows the current vehicle's car.
VehicleDatasListener* BuildShowroom(engine::Transform* parent = nullptr);

} // namespace prefabs
} // namespace game
