/*
 * Registers three listeners with Player while the component is enabled and turns each reported
 * value into GameStats calls. OnEnable and OnDisable build the same object-and-method pairs, so an
 * id added to one must be added to the other with the same handler. The car, map and mode are
 * looked up again on each report; nothing is cached here, and each may be absent.
 */
#include "ui/race/GameStatsFeed.h"

#include "engine/vehicle/VehicleController.h"
#include "gameplay/ai/WayPointContainer.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"
#include "gameplay/track/LevelMap.h"
#include "services/stats/GameStats.h"

#include <algorithm>

namespace game {

void GameStatsFeed::OnEnable() {
    Player::RegisterValueUpdateListener(StatisticsId::SPEED, StatisticsListener(this, &GameStatsFeed::OnSpeed));
    Player::RegisterValueUpdateListener(StatisticsId::ORDER, StatisticsListener(this, &GameStatsFeed::OnOrder));
    Player::RegisterValueUpdateListener(StatisticsId::PATHDISTANCE,
                                        StatisticsListener(this, &GameStatsFeed::OnPathDistance));
}

void GameStatsFeed::OnDisable() {
    Player::RemoveValueUpdateListener(StatisticsId::SPEED, StatisticsListener(this, &GameStatsFeed::OnSpeed));
    Player::RemoveValueUpdateListener(StatisticsId::ORDER, StatisticsListener(this, &GameStatsFeed::OnOrder));
    Player::RemoveValueUpdateListener(StatisticsId::PATHDISTANCE,
                                      StatisticsListener(this, &GameStatsFeed::OnPathDistance));
}

// The reset waits for destruction: merely disabling the component leaves the last figures
// standing.
void GameStatsFeed::OnDestroy() {
    GameStats::SetSpeed(0);
    GameStats::SetSpeedMax(0);
    GameStats::SetRank(0);
    GameStats::SetProcess(0);
}

void GameStatsFeed::OnSpeed(float kmh) {
    // The top speed first: the speed read-out divides by it.
    PlayerControllerBase* car = GameplayController::PlayerController();
    if (const engine::VehicleController* vehicle = car ? car->carController.get() : nullptr) {
        GameStats::SetSpeedMax(vehicle->EffectiveTopSpeed());
    }
    GameStats::SetSpeed(kmh);
}

// The cast drops any fraction before 1 is added, so order 0 gives place 1 and order 3 gives place
// 4.
void GameStatsFeed::OnOrder(float order) { GameStats::SetRank(static_cast<int>(order) + 1); }

void GameStatsFeed::OnPathDistance(float metres) {
    const LevelMap* map = GameplayController::LevelMap();
    const WayPointContainer* path = map ? map->wayPointContainer() : nullptr;
    const ModeData* mode = GameplayController::modeData();
    // A missing mode or a lap count below 1 counts as one lap. A path of 1200 over 3 laps makes
    // 3600, so 900 driven gives 0.25. Without a path the total is 0, which yields progress 0
    // instead of a division by zero.
    const float total = path ? path->length * static_cast<float>(std::max(1, mode ? mode->lap : 1)) : 0.0f;
    GameStats::SetProcess(total > 0 ? std::clamp(metres / total, 0.0f, 1.0f) : 0.0f);
}

} // namespace game
