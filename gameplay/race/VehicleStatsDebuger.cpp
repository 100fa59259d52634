/*
 * Ties a slider to the upgrade levels of the current vehicle, in both directions. Moving the
 * slider writes the level to the upgrades and then refreshes the display, while a change of
 * vehicle refreshes it through UpdateInfo. The slider subscription lasts from Awake to OnDestroy,
 * the vehicle one only while enabled.
 */
#include "gameplay/race/VehicleStatsDebuger.h"

#include "data/managers/DataManager.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Slider.h"

namespace game {

void VehicleStatsDebuger::Awake() {
    if (engine::Slider* slider = levelSlider.get()) {
        sliderSubscription_ = slider->onValueChanged.Subscribe(this, &VehicleStatsDebuger::OnValueChange);
    }
}

void VehicleStatsDebuger::OnEnable() {
    if (!DataManager::VehicleDatas) return;
    vehicleSubscription_ = VehicleDatas::OnChanged.Subscribe(
        this, [this](const std::shared_ptr<VehicleBase>& vehicle) { UpdateInfo(vehicle); });
    // The subscription reports later changes only, so the vehicle already selected is shown here.
    UpdateInfo(DataManager::VehicleDatas->current());
}

void VehicleStatsDebuger::OnDisable() { vehicleSubscription_.Reset(); }

void VehicleStatsDebuger::OnValueChange(float value) {
    if (!DataManager::VehicleDatas) return;
    const std::shared_ptr<VehicleBase> vehicle = DataManager::VehicleDatas->current();
    if (!vehicle) return;
    for (const auto& upgrade : vehicle->upgrade()) {
        if (upgrade) upgrade->SetCurrentLevel(static_cast<std::int32_t>(value));
    }
    UpdateInfo(vehicle);
}

void VehicleStatsDebuger::UpdateInfo(const std::shared_ptr<VehicleBase>& vehicle) {
    if (!vehicle) return;
    const std::shared_ptr<UpgradeItem> topSpeed = vehicle->topSpeed();
    if (!topSpeed) return;
    const int level = topSpeed->currentLevel();
    engine::Slider* slider = levelSlider.get();
    // The range is set before the value, so that a level above the previous vehicle's maximum
    // still fits.
    if (slider) slider->SetMaxValue(static_cast<float>(topSpeed->maxLevel));
    if (engine::Text* text = levelText.get()) text->SetText("CAR LEVEL " + std::to_string(level));
    // Writes only when the whole level differs. A slider at 3.6 with level 3 is left alone, and a
    // change notification raised by SetValue finds equal levels and ends there.
    if (slider && static_cast<int>(slider->value()) != level) slider->SetValue(static_cast<float>(level));
}

} // namespace game
