#pragma once
// The result table at the top of the result screen: one row per place,
// filled one after another (0.25 s apart). By the level's mode a row shows a
// finishing time and the gap to the leader, or a mission target with the
// player's own value on the row where the player's result falls. While
// filling it updates the level's best record and rank, and it leaves the
// player's rank for the rewards. The last row is kept for a player without a
// place ("WASTED" after a game over).
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "ui/results/UIStatisticsContent.h"

#include <string>
#include <vector>

namespace game {

class UIStatistics : public engine::Component {
    ENGINE_COMPONENT(UIStatistics)

public:
    /// The rank of a player without a place or after a game over.
    static constexpr int kNoRank = 9;

    std::vector<engine::Ref<UIStatisticsContent>> statisticUIList;
    /// 0 for the first row; -1 until filled.
    int playerRank = -1;
    /// The player's value being compared (seconds, count, metres or place).
    float playerStats = 0;

    /// Fills the rows; the result screen waits for its end, then reads playerRank.
    engine::Routine DOFillData();
    /// Minutes (the component, not the total), seconds and milliseconds as
    /// "mm:ss:fff": 83.456 shows as "01:23:456".
    static std::string FormatTime(float seconds);

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
