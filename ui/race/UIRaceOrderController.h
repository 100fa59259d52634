#pragma once
// The race order list: one row per car, built from the racing manager's first
// order announcement (rows 1, 2, 3 ... from the top); each row then follows
// its own car's order. Enabled again after that, the list shows the rows of
// the cars still racing at their current places.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Statistics;
class UIRaceOrderItem;

class UIRaceOrderController final : public engine::Component {
    ENGINE_COMPONENT(UIRaceOrderController)
public:
    /// The row template (kept inactive).
    engine::Ref<UIRaceOrderItem> itemPrefab;
    std::vector<engine::Ref<UIRaceOrderItem>> items;
    bool isSetup = false;

    /// Builds the rows on the first announcement; later ones change nothing.
    void OnOrderChanged(const std::vector<Statistics*>& list);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void Setup(const std::vector<Statistics*>& list);
    UIRaceOrderItem* RowAt(std::size_t index);
    void ShowLiveRows();

    engine::Subscription orderSubscription_;
};

} // namespace game
