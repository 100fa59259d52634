/*
 * Redraws the whole panel from one vehicle on each UpdateInfo call. The vehicle's own fields go
 * straight to the labels and images, each upgrade is handed to the row at the same position, and
 * the upgrade totals drive the pips and stage texts. A null vehicle leaves the last display
 * standing.
 */
#include "ui/garage/VehicleInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "ui/garage/UISelectItemBase.h"

#include <algorithm>

namespace game {

void VehicleInfoPanel::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(currentThumnail);
    for (auto* label :
         {&currentRankLabel, &currentNameLabel, &currentDescriptionLabel, &currentUpgradeStep, &maxUpgradeStep}) {
        map.Remap(*label);
    }
    map.Remap(currentStar);
    for (auto& row : upgradesItems) map.Remap(row);
    for (auto& step : upgradeSteps) map.Remap(step);
}

void VehicleInfoPanel::UpdateInfo(const std::shared_ptr<VehicleBase>& vehicle) {
    if (!vehicle) return;
    if (currentThumnail) currentThumnail->SetSprite(engine::Sprite::Create(vehicle->thumbnail));
    if (currentNameLabel) currentNameLabel->SetText(UpperCased(vehicle->name));
    if (currentRankLabel) currentRankLabel->SetText(UpperCased(vehicle->rank()));
    if (currentStar && !stars.empty()) {
        // The star is clamped to the pictures available: with five of them, 7 shows the last and
        // -1 the first. The empty list is excluded above, since clamp needs a valid range.
        const int last = static_cast<int>(stars.size()) - 1;
        currentStar->SetSprite(stars[static_cast<std::size_t>(std::clamp(vehicle->star, 0, last))]);
    }
    const auto& upgrades = vehicle->upgrade();
    for (std::size_t i = 0; i < upgradesItems.size(); ++i) {
        UIUpgradeItem* row = upgradesItems[i].get();
        if (!row) continue;
        // Rows without a matching upgrade are hidden, and upgrades beyond the last row are not
        // drawn.
        const bool has = i < upgrades.size() && upgrades[i];
        if (has) row->FillData(upgrades[i], vehicle);
        row->gameObject()->SetActive(has);
    }
    const int level = vehicle->totalUpgradeLevel();
    const int maxLevel = vehicle->totalMaxUpgradeLevel();
    ShowSteps(upgradeSteps, maxLevel, level);
    const auto twoDigits = [](int value) { return engine::TextFormat::Format(value, "#00"); };
    if (currentDescriptionLabel) {
        // Stages count from one, so both numbers are raised by one: level 3 of 15 reads as stage 4
        // of 16.
        currentDescriptionLabel->SetText("STAGE " + twoDigits(level + 1) + "/" + twoDigits(maxLevel + 1));
    }
    if (currentUpgradeStep) currentUpgradeStep->SetText(twoDigits(level + 1));
    if (maxUpgradeStep) maxUpgradeStep->SetText(level >= maxLevel ? "MAX" : twoDigits(maxLevel + 1));
}

} // namespace game
