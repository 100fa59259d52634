/*
 * Ties a row to one car's record and turns its ORDER values into a number and a slide.
 * SetStatistic starts the listening and SetDefaultPosition sets the starting place; after that
 * UpdateOrder moves the row when the place differs from lastOrder. Disabling the row ends both the
 * slide and the listening but keeps the record, from which the list can restore it.
 */
#include "ui/race/UIRaceOrderItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/UiTweens.h"
#include "gameplay/player/Statistics.h"

#include <string>

namespace game {

void UIRaceOrderItem::Awake() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

void UIRaceOrderItem::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(textOrder);
    map.Remap(textName);
    map.Remap(rectTransform);
}

void UIRaceOrderItem::SetStatistic(Statistics& statistic) {
    // Must run while playerStatistic still names the old record; otherwise that record would go on
    // moving this row.
    StopListening();
    playerStatistic = statistic.weak_from_this();
    SetName(statistic.name);
    statistic.RegisterListener(StatisticsId::ORDER, StatisticsListener(this, &UIRaceOrderItem::UpdateOrder));
}

void UIRaceOrderItem::OnDisable() {
    tween.Kill();
    StopListening();
}

void UIRaceOrderItem::StopListening() {
    // The record may have gone with its car, and then there is nothing to remove. The listener is
    // built from the same object and method as at registration so that it matches.
    if (std::shared_ptr<Statistics> record = playerStatistic.lock()) {
        record->RemoveListener(StatisticsId::ORDER, StatisticsListener(this, &UIRaceOrderItem::UpdateOrder));
    }
}

// Places count from 0 and the label from 1: order 2 puts the row at y -170 and shows 3. Storing
// lastOrder makes a following ORDER value of 2 change nothing.
void UIRaceOrderItem::SetDefaultPosition(int order) {
    if (rectTransform) rectTransform->SetAnchoredPosition(CalculatePosition(order, kRowHeight));
    SetOrder(order + 1);
    lastOrder = order;
}

void UIRaceOrderItem::SetOrder(int order) {
    if (textOrder) textOrder->SetText(std::to_string(order));
}

void UIRaceOrderItem::SetName(const std::string& name) {
    if (textName) textName->SetText(name);
}

void UIRaceOrderItem::UpdateOrder(float value) {
    const int current = static_cast<int>(value);
    currentOrder = current;
    if (current == lastOrder) return;
    UpdatePosition(lastOrder, current, kMoveSeconds);
    lastOrder = current;
}

void UIRaceOrderItem::UpdatePosition(int last, int current, float duration) {
    if (last == current) return;
    SetOrder(current + 1);
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    const engine::Vector2 target = CalculatePosition(current, kRowHeight);
    if (duration <= 0) {
        rect->SetAnchoredPosition(target);
        return;
    }
    // Ends a slide in progress, so the new one starts from wherever the row is now. Going from
    // place 3 to 1 from rest, it slides from y -255 to -85.
    tween.Kill();
    tween = engine::TweenAnchorPos(*rect, target, duration);
}

engine::Vector2 UIRaceOrderItem::CalculatePosition(int order, float height) {
    return {0, -static_cast<float>(order) * height};
}

} // namespace game
