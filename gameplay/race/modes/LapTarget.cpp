// The lap target ("complete" mission): follows the lap count; on a level
// whose lap changes ask for a result (races), each lap judges the level.
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/modes/ModeRules.h"
#include "gameplay/race/modes/ModeTable.h"

namespace game {

namespace {

class LapTargetRules final : public ModeRules {
public:
    void ShapeMissionTarget(LevelTarget&, ModeData&, float) const override {}
    void RegisterTargetListener(GameplayController& controller,
                                const std::shared_ptr<LevelTarget>& target) const override {
        engine::Ref<GameplayController> owner(&controller);
        controller.ListenWhilePlaying(StatisticsId::LAP, [owner, target](float lap) {
            target->UpdateTarget(lap);
            if (target->isSummary && owner) owner->GameResultUpdate(false);
        });
    }
};

} // namespace

const ModeRules& LapRules() {
    static const LapTargetRules rules;
    return rules;
}

} // namespace game
