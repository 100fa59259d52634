// Trial (stunt) levels are judged like time levels: laps done, stopped on
// finish ground, best time first.
#include "gameplay/race/modes/ModeTable.h"
#include "gameplay/race/modes/TimeMode.h"

namespace game {

namespace {

class TrialMode final : public TimeMode {};

} // namespace

const ModeRules& TrialRules() {
    static const TrialMode rules;
    return rules;
}

} // namespace game
