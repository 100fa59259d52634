// Race levels: the mission target is the race order (0 for the leader, lower
// is better). The level completes when the laps are done (the lap target asks
// for a result on every lap); the order decides the stars.
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RacingManager.h"
#include "gameplay/race/modes/ModeTable.h"

namespace game {

namespace {

/// Order a lost race counts.
constexpr float kLostRaceOrder = 5.0f;

class PvpMode final : public ModeRules {
public:
    void ShapeMissionTarget(LevelTarget& target, ModeData&, float) const override {
        target.SetTarget(LevelTargetType::RaceOrder);
    }
    void RegisterTargetListener(GameplayController& controller,
                                const std::shared_ptr<LevelTarget>& target) const override {
        engine::Ref<GameplayController> owner(&controller);
        controller.ListenWhilePlaying(StatisticsId::ORDER, [owner, target](float order) {
            target->UpdateTarget(order);
            if (!target->optional && owner) owner->GameResultUpdate(false);
        });
    }
    void UpdateTargetGameover(GameplayController&, LevelTarget& target) const override {
        if (RacingManager* racing = RacingManager::instance.get()) racing->UpdateTargetsGameover(false);
        target.SetCurentValue(kLostRaceOrder);
    }
};

} // namespace

const ModeRules& PvpRules() {
    static const PvpMode rules;
    return rules;
}

} // namespace game
