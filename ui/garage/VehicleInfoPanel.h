#pragma once
// What the vehicle popup and the upgrade panel both show of a vehicle: its
// picture, name, rank and stars, one row per upgrade, the upgrade-stage pips
// and the stage line.
#include "data/vehicles/VehicleData.h"
#include "engine/core/Component.h"
#include "engine/widgets/Graphic.h"
#include "ui/garage/UpgradeRows.h"

#include <memory>
#include <vector>

namespace game {

class VehicleInfoPanel : public engine::Component {
public:
    engine::Ref<engine::Image> currentThumnail;
    engine::Ref<engine::Text> currentRankLabel;
    engine::Ref<engine::Text> currentNameLabel;
    /// The upgrade stage line.
    engine::Ref<engine::Text> currentDescriptionLabel;
    engine::Ref<engine::Image> currentStar;
    std::vector<engine::SpritePtr> stars;
    engine::Ref<engine::Text> currentUpgradeStep;
    engine::Ref<engine::Text> maxUpgradeStep;
    std::vector<engine::Ref<UIUpgradeItem>> upgradesItems;
    std::vector<engine::Ref<UpgradeStep>> upgradeSteps;

    void UpdateInfo(const std::shared_ptr<VehicleBase>& vehicle);
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
