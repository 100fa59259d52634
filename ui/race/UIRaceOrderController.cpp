/*
 * Fills the list once and afterwards only hides and restores it. The first order announcement
 * creates a row per record and ties each row to its car; from then on the rows move themselves and
 * later announcements are ignored. On enabling, all rows are hidden and, once the list is set up,
 * those of cars still racing are shown again.
 */
#include "ui/race/UIRaceOrderController.h"

#include "engine/core/GameObject.h"
#include "gameplay/player/Statistics.h"
#include "gameplay/race/RacingManager.h"
#include "ui/race/UIRaceOrderItem.h"

#include <algorithm>

namespace game {

void UIRaceOrderController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(itemPrefab);
    for (auto& item : items) map.Remap(item);
}

void UIRaceOrderController::Start() {
    if (UIRaceOrderItem* prefab = itemPrefab.get()) prefab->gameObject()->SetActive(false);
}

void UIRaceOrderController::OnEnable() {
    // Hiding comes before ShowLiveRows, so a row whose car has left the race stays hidden.
    for (const auto& item : items) {
        if (UIRaceOrderItem* row = item.get()) row->gameObject()->SetActive(false);
    }
    if (isSetup) ShowLiveRows();
    orderSubscription_ = RacingManager::OnOrderChanged.Subscribe(this, &UIRaceOrderController::OnOrderChanged);
}

void UIRaceOrderController::OnDisable() { orderSubscription_.Reset(); }

void UIRaceOrderController::OnOrderChanged(const std::vector<Statistics*>& list) {
    if (isSetup) return;
    isSetup = true;
    Setup(list);
}

void UIRaceOrderController::Setup(const std::vector<Statistics*>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        UIRaceOrderItem* row = RowAt(i);
        // A missing record leaves its place empty; the cars behind it keep their index, so the
        // third entry still shows 3.
        if (!row || !list[i]) continue;
        // Needed because the template is switched off and a row may come from it.
        row->gameObject()->SetActive(true);
        row->transform()->SetParent(transform(), false);
        row->SetStatistic(*list[i]);
        row->SetDefaultPosition(static_cast<int>(i));
    }
}

UIRaceOrderItem* UIRaceOrderController::RowAt(std::size_t index) {
    // Rows already in the list are used first: with two present, asking for index 3 creates two
    // more. Without a template, an index past the end gives null.
    while (items.size() <= index) {
        const UIRaceOrderItem* prefab = itemPrefab.get();
        if (!prefab) return nullptr;
        items.emplace_back(engine::Instantiate(prefab, transform()));
    }
    return items[index].get();
}

// The rows were switched off with the list and stopped listening: the rows of
// cars still in the race come back at their cars' current places.
void UIRaceOrderController::ShowLiveRows() {
    const std::vector<Statistics*>& live = RacingManager::vehicleStatistics();
    for (const auto& item : items) {
        UIRaceOrderItem* row = item.get();
        const std::shared_ptr<Statistics> record = row ? row->playerStatistic.lock() : nullptr;
        // A row is skipped when it has no living record or when that record is no longer among the
        // racing cars.
        if (!record || std::find(live.begin(), live.end(), record.get()) == live.end()) continue;
        row->gameObject()->SetActive(true);
        row->SetStatistic(*record);
        // A negative order is raised to 0, so the row never lands above the top of the list.
        row->SetDefaultPosition(std::max(0, record->order()));
    }
}

} // namespace game
