/*
 * Scores a level by race time through two statistic listeners that share one lap time on the heap.
 * The lap listener feeds the lap count to the complete-track target and notes the race time; the
 * speed listener waits until that target is complete and the car has stopped where the end check
 * passes, then judges the noted time and completes the game. A loss takes the other path and
 * writes a fixed long time instead.
 */
#include "gameplay/race/modes/TimeMode.h"

#include "engine/core/Transform.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"
#include "gameplay/race/RacingManager.h"
#include "gameplay/race/modes/ModeTable.h"

#include <algorithm>

namespace game {

namespace {

/// Race time of a lost time level (seconds).
constexpr float kLostRaceTime = 1000.0f;

} // namespace

void TimeMode::ShapeMissionTarget(LevelTarget& target, ModeData& mode, float value) const {
    target.SetTarget(LevelTargetType::Time);
    target.isSummary = true;
    // The larger value wins, so shaping targets of 60 and 90 leaves 90 in either order.
    mode.reveseRaceTime = std::max(mode.reveseRaceTime, value);
}

void TimeMode::RegisterTargetListener(GameplayController& controller,
                                      const std::shared_ptr<LevelTarget>& target) const {
    controller.RegisterStatisticValue(StatisticsId::LAP);
    std::shared_ptr<LevelTarget> lapTarget =
        controller.mode ? controller.mode->Find(LevelTargetType::CompleteTrack) : nullptr;
    // The race time at the last lap change: the time the level is judged by.
    auto lapTime = std::make_shared<float>(0.0f);
    controller.ListenWhilePlaying(StatisticsId::LAP, [lapTarget, lapTime](float lap) {
        if (lapTarget) lapTarget->UpdateTarget(lap);
        if (PlayerControllerBase* car = GameplayController::PlayerController()) *lapTime = car->statistics->raceTime();
    });
    engine::Ref<GameplayController> owner(&controller);
    controller.ListenWhilePlaying(StatisticsId::SPEED, [owner, target, lapTarget, lapTime](float speed) {
        // Without a complete-track target this listener returns here each time, so it cannot
        // complete the level.
        if (!owner || !lapTarget || speed >= kStoppedSpeed || !lapTarget->IsCompleted()) return;
        PlayerControllerBase* car = GameplayController::PlayerController();
        if (!car || !owner->EndFlatCheck(car->carTranform->position())) return;
        // Braking after the line is not charged: a last lap change at 62 s and a stop at 65 s
        // score 62. Both writes come before GameComplete, so the statistic and the target already
        // agree when the level ends.
        car->statistics->SetRaceTime(*lapTime);
        target->UpdateTarget(*lapTime);
        owner->GameComplete();
    });
}

void TimeMode::UpdateTargetGameover(GameplayController&, LevelTarget& target) const {
    if (PlayerControllerBase* car = GameplayController::PlayerController()) car->statistics->SetRaceTime(kLostRaceTime);
    target.SetCurentValue(kLostRaceTime);
    if (RacingManager* racing = RacingManager::instance.get()) racing->UpdateTargetsGameover(false);
}

const ModeRules& TimeRules() {
    static const TimeMode rules;
    return rules;
}

} // namespace game
