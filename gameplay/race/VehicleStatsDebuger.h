#pragma once
// Tuning tool: a slider that puts every upgrade of the current vehicle on one
// level at once, and a text showing that level ("CAR LEVEL n").
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Slider.h"

#include <memory>

namespace game {

class VehicleBase;

class VehicleStatsDebuger final : public engine::Component {
    ENGINE_COMPONENT(VehicleStatsDebuger)
public:
    engine::Ref<engine::Slider> levelSlider;
    engine::Ref<engine::Text> levelText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { sliderSubscription_.Reset(); }
    void RemapReferences(const engine::ObjectRemap& map) override {
        map.Remap(levelSlider);
        map.Remap(levelText);
    }
    /// Every upgrade of the current vehicle to level `value` (truncated).
    void OnValueChange(float value);
    /// Slider range and text from the vehicle's top speed upgrade.
    void UpdateInfo(const std::shared_ptr<VehicleBase>& vehicle);

private:
    engine::Subscription sliderSubscription_;
    engine::Subscription vehicleSubscription_;
};

} // namespace game
