/*
 * Rules shared by the modes that score separate runs, with the differences held in settings_. One
 * listener copies the score into the target, and a second watches the speed to judge the run once
 * the car has stopped.
 */
#include "gameplay/race/modes/ScoredRunMode.h"

#include "gameplay/race/GameplayController.h"

namespace game {

void ScoredRunMode::ShapeMissionTarget(LevelTarget& target, ModeData&, float) const {
    target.SetTarget(settings_.type);
    target.optional = false;
}

void ScoredRunMode::RegisterTargetListener(GameplayController& controller,
                                           const std::shared_ptr<LevelTarget>& target) const {
    controller.RegisterStatisticValue(settings_.statistic);
    controller.ListenWhilePlaying(settings_.statistic, [target](float score) { target->UpdateTarget(score); });
    engine::Ref<GameplayController> owner(&controller);
    const Settings settings = settings_;
    controller.ListenWhilePlaying(StatisticsId::SPEED, [owner, settings](float speed) {
        // StopResultCheck works as a latch: clearing it below makes a stopped car be judged once,
        // not on each further speed report under 5 km/h, until it is set again.
        if (!owner || speed >= kStoppedSpeed || !GameplayController::StopResultCheck) return;
        GameplayController::StopResultCheck = false;
        if (owner->CompleteCheck(settings.type)) {
            owner->GameComplete();
            return;
        }
        if (settings.flagOnFailedRun) owner->PostMessage(GameplayController::ShowFlag);
        if (PlayerControllerBase* car = GameplayController::PlayerController())
            car->CheckAndTeleport(settings.teleportDelay, false);
    });
}

void ScoredRunMode::UpdateTargetGameover(GameplayController&, LevelTarget& target) const {
    if (PlayerControllerBase* car = GameplayController::PlayerController()) {
        // Adding the negated current value brings the statistic to zero: a score of 7 gets -7.
        car->statistics->AddValue(settings_.statistic, -car->statistics->GetValue(settings_.statistic, 0));
    }
    target.SetCurentValue(0);
}

} // namespace game
