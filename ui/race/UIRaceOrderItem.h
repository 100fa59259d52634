#pragma once
// One row of the race order list: a car's place and name. The row sits at
// (0, -85 x place) under the list (place 0 is the leader) and slides to its
// car's new place whenever the car's ORDER value changes.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

#include <memory>

namespace game {

class Statistics;

class UIRaceOrderItem final : public engine::Component {
    ENGINE_COMPONENT(UIRaceOrderItem)
public:
    /// Canvas units between two rows.
    static constexpr float kRowHeight = 85;
    /// Seconds a row takes to slide to a new place.
    static constexpr float kMoveSeconds = 0.5f;

    engine::Ref<engine::Text> textOrder;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::RectTransform> rectTransform;
    /// The car's record, held weakly: it goes with its car.
    std::weak_ptr<Statistics> playerStatistic;
    engine::TweenHandle tween;
    int currentOrder = 1;
    int lastOrder = 1;

    /// Shows the record's name and follows its ORDER value.
    void SetStatistic(Statistics& statistic);
    /// Places the row at `order` at once and shows order + 1.
    void SetDefaultPosition(int order);
    void SetOrder(int order);
    void SetName(const std::string& name);
    void UpdateOrder(float value);
    /// Moves the row from place `last` to `current` over `duration` seconds
    /// (at once when the duration is 0 or less).
    void UpdatePosition(int last, int current, float duration);
    static engine::Vector2 CalculatePosition(int order, float height);

    void Awake() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void StopListening();
};

} // namespace game
