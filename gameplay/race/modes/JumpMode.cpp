// Jump (fly) levels: each run scores the flight distance; a failed run shows
// the flag and teleports the car back after 1 s.
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/modes/ModeTable.h"
#include "gameplay/race/modes/ScoredRunMode.h"

namespace game {

const ModeRules& JumpRules() {
    static const ScoredRunMode rules({LevelTargetType::Fly, StatisticsId::FLYDISTANCE, 1.0f, true});
    return rules;
}

} // namespace game
