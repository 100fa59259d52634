/*
 * Fills the result table row by row and derives the player's rank from it. DOFillData takes one
 * snapshot of level, car results and game state, builds each Row through CarRow, TargetRow or
 * ReservedRow, and hands it to that row's UIStatisticsContent. The playerFound flag links the
 * rows: once one has gone to the player, later target rows outside Free mode show plain targets
 * and the reserved last row stays hidden. The player's row can also update the level's best record
 * and rank. playerRank is final only when the routine ends.
 */
#include "ui/results/UIStatistics.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/Statistics.h"
#include "gameplay/race/RacingManager.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace game {

namespace {

/// Gaps closer than this to the leader show as a small random gap instead.
constexpr float kMinGap = 0.01f;
constexpr float kRowDelay = 0.25f;
/// The id of a level's lap-count mission.
constexpr const char* kLapMissionId = "complete";

/// What one level's table is filled from.
struct Table {
    // Shared pointers keep the level and the statistics alive while the routine is suspended
    // between rows.
    std::shared_ptr<StageLevel> level;
    std::shared_ptr<Statistics> player;
    std::vector<std::shared_ptr<Statistics>> results;
    GameMode mode = GameMode::Time;
    // Both flags are read once, so a change of game state during the row delays does not alter the
    // table. In other states both are false.
    bool gameOver = false;
    bool complete = false;
    bool playerFound = false;

    /// Pvp, or a timed level with two cars or more: one row per car.
    bool ByCar() const {
        return mode == GameMode::Pvp || ((mode == GameMode::Time || mode == GameMode::Trial) && results.size() >= 2);
    }
    // Null without a level or past the last mission, so callers have to test the result.
    const Mission* MissionAt(std::size_t i) const {
        return level && i < level->missions.size() ? level->missions[i].get() : nullptr;
    }
    // Matches on order() rather than on the position in results, so the list needs no sorting.
    // Null when no car holds that order.
    const Statistics* CarAt(int order) const {
        for (const auto& car : results) {
            if (car && car->order() == order) return car.get();
        }
        return nullptr;
    }
};

/// One row as it is to be shown.
struct Row {
    std::string title;
    std::string text;
    bool isPlayer = false;
    // What bestRecord is compared with: the place counted from 1 in a table of cars, otherwise the
    // player's time, count or distance.
    float value = 0;
    bool lowerIsBetter = false;
    /// The player's value goes into the level's record.
    bool record = true;
};

const char* ModeTitle(GameMode mode) {
    switch (mode) {
    case GameMode::Destroy: return "DESTROY";
    case GameMode::Jump:
    case GameMode::Free: return "DISTANCE";
    default: return "TIME";
    }
}

// "Red Baron" becomes "RED"; a name without a space is kept whole. An empty name gives an empty
// title, which hides the row.
std::string FirstWordUpper(const std::string& name) {
    const std::string upper = engine::TextFormat::ToUpperAscii(name);
    return upper.substr(0, upper.find(' '));
}

float PlayerValue(const Table& table) {
    if (!table.player) return 0;
    switch (table.mode) {
    case GameMode::Destroy: return table.player->GetValue(StatisticsId::BOXCOUNT, 0);
    case GameMode::Jump: return table.player->GetValue(StatisticsId::FLYDISTANCE, 0);
    case GameMode::Free: return table.player->GetValue(StatisticsId::PATHDISTANCE, 0);
    default: return table.player->raceTime();
    }
}

Row CarRow(const Table& table, int i) {
    Row row;
    const Statistics* car = table.CarAt(i);
    const Statistics* leader = table.CarAt(0);
    // The default Row has an empty title, so FillData hides a place that has no car or no leader
    // to measure against.
    if (!car || !leader) return row;
    row.isPlayer = car->id == 1;
    row.title = row.isPlayer ? "YOU" : FirstWordUpper(car->name);
    if (i == 0) {
        row.text = UIStatistics::FormatTime(leader->raceTime());
    } else {
        float gap = car->raceTime() - leader->raceTime();
        // This also catches a negative gap, so FormatTime gets no negative time here. A gap of
        // 0.004 s is replaced, while one of 0.05 s is shown as it is.
        if (gap < kMinGap) gap = engine::Random::Range(0.1f, 1.0f);
        row.text = "+" + UIStatistics::FormatTime(gap);
    }
    row.value = static_cast<float>(car->order() + 1);
    row.lowerIsBetter = true;
    // Without a completed level the place still sets playerRank but leaves the stored record
    // alone.
    row.record = table.complete;
    return row;
}

/// Whether a single-car timed level's row is the player's. The lap target
/// ("complete") counts laps, not seconds: finishing the level meets it, and
/// comparing the race time with it would leave every finished level unpassed
/// (and the next level of the mode locked).
bool TimedRowIsPlayers(const Table& table, const Mission& mission, float raceTime) {
    if (mission.id == kLapMissionId) return table.complete;
    return raceTime <= static_cast<float>(mission.target);
}

Row TargetRow(const Table& table, std::size_t i, const Mission& mission) {
    Row row;
    const float value = PlayerValue(table);
    const auto target = static_cast<float>(mission.target);
    const bool timed = table.mode != GameMode::Destroy && table.mode != GameMode::Jump && table.mode != GameMode::Free;
    if (table.player) {
        if (table.mode == GameMode::Free) {
            const Mission* before = i > 0 ? table.MissionAt(i - 1) : nullptr;
            // Free mode gives the player the band between two targets, which relies on missions
            // sorted from the highest target down. With targets 300, 200 and 100, a distance of
            // 250 falls on row 1: it reaches 200 but stays below 300.
            row.isPlayer = value >= target && (!before || value < static_cast<float>(before->target));
        } else if (!table.playerFound) {
            // Only the first target met becomes the player's. With Jump targets 120, 80 and 40 and
            // a distance of 90, row 1 is taken; row 2 is met as well but keeps showing its target.
            row.isPlayer = timed ? TimedRowIsPlayers(table, mission, value) : value >= target;
        }
    }
    row.title = row.isPlayer ? "YOU" : ModeTitle(table.mode);
    const float shown = row.isPlayer ? value : target;
    if (timed) {
        row.text = UIStatistics::FormatTime(shown);
    } else {
        row.text = engine::TextFormat::Format(shown, table.mode == GameMode::Free ? "F0" : "#0");
    }
    row.value = value;
    row.lowerIsBetter = timed;
    return row;
}

/// The reserved last row of a player who took no place; an empty title hides it.
Row ReservedRow(const Table& table, std::size_t i) {
    Row row;
    if (table.playerFound || !table.player) return row;
    if (table.mode == GameMode::Jump) {
        const Mission* mission = table.MissionAt(i);
        // The reserved row can lie past the last mission, as index 4 does with three missions; the
        // last one then stands in.
        if (!mission && table.level && !table.level->missions.empty()) mission = table.level->missions.back().get();
        row = mission ? TargetRow(table, i, *mission) : Row{};
        row.title = "YOU";
        row.isPlayer = true;
        if (mission) row.text = engine::TextFormat::Format(mission->target, "#0");
        return row;
    }
    // A player who met no target without a game over gets the empty row, which hides the reserved
    // line.
    if (!table.gameOver) return row;
    const bool modeTitle = table.mode == GameMode::Destroy || table.mode == GameMode::Free;
    row.title = modeTitle ? ModeTitle(table.mode) : "YOU";
    row.text = "WASTED";
    row.isPlayer = true;
    row.record = false;
    return row;
}

Table ReadTable() {
    Table table;
    if (DataManager::StageDatas) table.level = DataManager::StageDatas->currentLevel();
    if (table.level) table.mode = table.level->mode;
    table.results = RacingManager::vehicleStatisticsResult();
    for (const auto& car : table.results) {
        if (car && car->id == 1) table.player = car;
    }
    const Base::GameState state = Base::GameStateManager::CurrentState();
    table.gameOver = state == Base::GameState::GameOver;
    table.complete = state == Base::GameState::Complete;
    return table;
}

} // namespace

std::string UIStatistics::FormatTime(float seconds) {
    // Rounding to whole milliseconds before splitting lets a carry reach every part: 59.9996 s
    // becomes 60000 ms and shows as "01:00:000". Hours are dropped, so 3725 s shows as
    // "02:05:000".
    const auto totalMs = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
    const std::int64_t minutes = totalMs / 60000 % 60;
    const std::int64_t secs = totalMs / 1000 % 60;
    const std::int64_t ms = totalMs % 1000;
    return engine::TextFormat::Composite("{0:D2}:{1:D2}:{2:D3}", {minutes, secs, ms});
}

void UIStatistics::Start() {
    const auto& config = DataManager::GameConfig;
    if (!config) return;
    const int needed = config->carCount() + 1;
    // With too few rows the table still works, but DOFillData cuts the car count to the rows there
    // are and may have none left to reserve.
    if (static_cast<int>(statisticUIList.size()) < needed) {
        engine::Log::Warning("[UIStatistics] " + gameObject()->name() + " has " +
                             std::to_string(statisticUIList.size()) + " rows, " + std::to_string(needed) +
                             " needed (cars + 1)");
    }
}

engine::Routine UIStatistics::DOFillData() {
    playerRank = -1;
    playerStats = 0;
    Table table = ReadTable();
    const std::size_t rows = statisticUIList.size();
    std::size_t count = std::min(table.results.size(), rows);
    // Free mode lists distance targets, so its length follows the missions and not the number of
    // cars.
    if (table.mode == GameMode::Free && table.level) count = table.level->missions.size();

    for (std::size_t i = 0; i < rows; ++i) {
        UIStatisticsContent* content = statisticUIList[i].get();
        if (!content) continue;
        // The last row is reserved only if the regular ones do not reach it. With five rows and
        // three results, row 4 is reserved and row 3 is switched off; with five results nothing is
        // reserved.
        const bool reserved = i + 1 == rows && i >= count;
        if (reserved) {
            const Row row = ReservedRow(table, i);
            if (row.isPlayer) {
                // Activation comes before FillData, which never activates a row itself and
                // animates from the state OnEnable sets.
                content->gameObject()->SetActive(true);
                if (row.record) {
                    table.playerFound = true;
                    playerRank = static_cast<int>(i);
                    playerStats = row.value;
                } else {
                    playerRank = static_cast<int>(rows);
                }
            }
            content->FillData(nullptr, row.title, row.text, row.isPlayer);
            continue;
        }
        content->gameObject()->SetActive(i < count);
        if (i >= count) continue;
        const Mission* mission = table.MissionAt(i);
        if (!mission) continue;
        const Row row = table.ByCar() ? CarRow(table, static_cast<int>(i)) : TargetRow(table, i, *mission);
        if (row.isPlayer) {
            table.playerFound = true;
            playerRank = static_cast<int>(i);
            playerStats = row.value;
            if (row.record && table.level) {
                StageLevel& level = *table.level;
                // A bestRecord of 0 means no record yet. In a table of cars, second place (value
                // 2) beats a stored 3, and the rank becomes 2; a worse result leaves both
                // untouched.
                const bool better = level.bestRecord == 0 ||
                                    (row.lowerIsBetter ? row.value < level.bestRecord : row.value > level.bestRecord);
                if (better) {
                    level.bestRecord = row.value;
                    level.SetCurrentRank(static_cast<int>(i) + 1);
                }
                const auto& profile = DataManager::UserData;
                const auto& config = DataManager::GameConfig;
                // On the configured FTUELevel, a profile with at most one play has the record and
                // rank just written reset to 0, so that run leaves no result behind.
                if (profile && config && profile->totalPlay() <= 1 && level.id == config->FTUELevel) {
                    level.bestRecord = 0;
                    level.SetCurrentRank(0);
                }
            }
        }
        content->FillData(nullptr, row.title, row.text, row.isPlayer);
        // Hidden rows skip this wait through the continue statements above, so they add no pause.
        co_await engine::WaitForSeconds{kRowDelay};
    }

    // Pvp takes the rank straight from the finishing order, so it holds even if the player's place
    // has no row in the table.
    if (table.mode == GameMode::Pvp && table.player) playerRank = table.player->order();
    // This has to come last: a game over overrides any rank found above, including the one from
    // Pvp.
    if (playerRank < 0 || table.gameOver || !table.player) playerRank = kNoRank;
}

void UIStatistics::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& row : statisticUIList) map.Remap(row);
}

} // namespace game
