#pragma once
// HUD texts that show a statistic of the player's car from the statistic
// bus: a formatted value or time, the distance against the level's main
// target, the race place ("1st", "2nd", ...), and a car's order above it.
#include "engine/base/Object.h"
#include "engine/camera/LookAtConstraint.h"
#include "engine/core/Component.h"
#include "engine/widgets/Graphic.h"
#include "gameplay/race/PlayerStatisticListeners.h"

#include <string>

namespace game {

class PlayerStatisticsBringer final : public engine::Component {
    ENGINE_COMPONENT(PlayerStatisticsBringer)
public:
    StatisticId valueId = StatisticId::SPEED;
    engine::Ref<engine::Text> textValue;
    /// A number format ("#0"), or with `isTimeValue` a composite of minutes,
    /// seconds and milliseconds ("{0:D2}:{1:D2}.{2:D3}").
    std::string format = "#0";
    bool isTimeValue = false;
    /// Seconds of the last time shown.
    double timeSpan = 0;
    std::string cache;

    void OnValueUpdate(float value);
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(textValue); }
};

class PlayerDistanceBringer final : public engine::Component {
    ENGINE_COMPONENT(PlayerDistanceBringer)
public:
    engine::Ref<engine::Text> textValue;
    /// Metres to reach: the main target's first threshold.
    float target = 0;

    void OnValueUpdate(float value);
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(textValue); }
};

class PlayerOrderBringer final : public engine::Component {
    ENGINE_COMPONENT(PlayerOrderBringer)
public:
    engine::Ref<engine::Text> textValue;
    std::string cache;

    /// "1st", "2nd", "3rd", then "4th" on; "" before a place is known.
    static std::string PlaceText(int order);
    void OnValueUpdate(float value);
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(textValue); }
};

class CarOrderText final : public engine::Component {
    ENGINE_COMPONENT(CarOrderText)
public:
    engine::Ref<engine::LookAtConstraint> lookAt;
    engine::Ref<engine::Text> text;

    void UpdateText(int order);
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override {
        map.Remap(lookAt);
        map.Remap(text);
    }
};

} // namespace game
