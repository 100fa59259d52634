/*
 * Keeps the panel on the last non-null vehicle reported; a null report redraws the one already
 * held. Subscriptions last from Awake to OnDestroy, independent of enabling and disabling.
 */
#include "ui/garage/UpgradeListener.h"

#include "data/vehicles/VehicleDatas.h"

namespace game {

void UpgradeListener::Awake() {
    datasToken_ =
        ItemDatas<VehicleBase>::OnChanged.Subscribe(this, [this](const std::shared_ptr<VehicleBase>& vehicle) {
            if (vehicle) vehicleBase = vehicle;
            UpdateInfo(vehicleBase);
        });
    upgradeToken_ = VehicleBase::OnUpgradeChanged.Subscribe(
        this, [this](const std::shared_ptr<UpgradeItem>&) { UpdateInfo(vehicleBase); });
}

void UpgradeListener::OnDestroy() {
    datasToken_.Reset();
    upgradeToken_.Reset();
}

} // namespace game
