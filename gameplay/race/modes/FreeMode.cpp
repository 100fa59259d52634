// Free (adventure) levels: the mission target is the distance driven; the
// level completes as soon as it reaches the first threshold.
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/modes/ModeTable.h"

namespace game {

namespace {

class FreeMode final : public ModeRules {
public:
    void ShapeMissionTarget(LevelTarget& target, ModeData&, float) const override {
        target.SetTarget(LevelTargetType::Distance);
        target.optional = false;
    }
    void RegisterTargetListener(GameplayController& controller,
                                const std::shared_ptr<LevelTarget>& target) const override {
        controller.RegisterStatisticValue(StatisticsId::PATHDISTANCE);
        engine::Ref<GameplayController> owner(&controller);
        controller.ListenWhilePlaying(StatisticsId::PATHDISTANCE, [owner, target](float distance) {
            target->UpdateTarget(distance);
            if (owner && owner->CompleteCheck(LevelTargetType::Distance)) owner->GameComplete();
        });
    }
};

} // namespace

const ModeRules& FreeRules() {
    static const FreeMode rules;
    return rules;
}

} // namespace game
