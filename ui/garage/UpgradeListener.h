#pragma once
// The garage's upgrade panel: follows the vehicle last reported by the
// vehicle collection and refreshes on every bought upgrade step.
#include "ui/garage/VehicleInfoPanel.h"

namespace game {

class UpgradeListener final : public VehicleInfoPanel {
    ENGINE_COMPONENT(UpgradeListener)

public:
    /// The vehicle shown.
    std::shared_ptr<VehicleBase> vehicleBase;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription datasToken_;
    engine::Subscription upgradeToken_;
};

} // namespace game
