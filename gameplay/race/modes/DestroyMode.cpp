// Destroy levels: each run scores the boxes the car smashed; a failed run
// teleports the car back at once.
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/modes/ModeTable.h"
#include "gameplay/race/modes/ScoredRunMode.h"

namespace game {

const ModeRules& DestroyRules() {
    static const ScoredRunMode rules({LevelTargetType::Destroy, StatisticsId::BOXCOUNT, 0.0f, false});
    return rules;
}

} // namespace game
