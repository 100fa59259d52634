/*
 * Walks the row list as a coroutine, pausing after each row it fills so that their animations
 * start staggered.
 */
#include "ui/race/UIFakePlayerOrder.h"

#include "data/opponents/FakePlayerData.h"
#include "engine/core/GameObject.h"
#include "ui/race/UIFakePlayerContent.h"

namespace game {

void UIFakePlayerOrder::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& row : rankList) map.Remap(row);
}

// The list is taken by value because the routine needs it across its waits.
engine::Routine UIFakePlayerOrder::DOFillData(std::vector<std::shared_ptr<FakePlayerBase>> profiles) {
    for (std::size_t i = 0; i < rankList.size(); ++i) {
        UIFakePlayerContent* row = rankList[i].get();
        // A missing row still uses up its place: the next row shows the next profile.
        if (!row) continue;
        const std::shared_ptr<FakePlayerBase> profile = i < profiles.size() ? profiles[i] : nullptr;
        if (!profile) {
            row->gameObject()->SetActive(false);
            continue;
        }
        // Must come before FillData, which prints `order`.
        profile->order = static_cast<int>(i) + 1;
        // Activated first, as enabling puts the row at its animation start.
        row->gameObject()->SetActive(true);
        row->FillData(*profile);
        co_await engine::WaitForSeconds{kRowSeconds};
    }
}

} // namespace game
