#pragma once
// The rules of each mode file, gathered by ModeRules::ForMode and ForTarget.
#include "gameplay/race/modes/ModeRules.h"

namespace game {

const ModeRules& LapRules();
const ModeRules& TimeRules();
const ModeRules& TrialRules();
const ModeRules& DestroyRules();
const ModeRules& JumpRules();
const ModeRules& PvpRules();
const ModeRules& FreeRules();

} // namespace game
