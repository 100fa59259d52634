/*
 * Picks the rules object for a level's mode or for a single target's type. The references come
 * from the functions in ModeTable, so callers get pointers they don't own and must not delete.
 */
#include "gameplay/race/modes/ModeRules.h"

#include "gameplay/race/modes/ModeTable.h"

namespace game {

const ModeRules* ModeRules::ForMode(GameMode mode) {
    switch (mode) {
    case GameMode::Time: return &TimeRules();
    case GameMode::Destroy: return &DestroyRules();
    case GameMode::Trial: return &TrialRules();
    case GameMode::Jump: return &JumpRules();
    case GameMode::Pvp: return &PvpRules();
    case GameMode::Free: return &FreeRules();
    case GameMode::All: break;
    }
    return nullptr;
}

// Goes by the target alone, whatever the level's mode: a Time target gets TimeRules, and no type
// leads to TrialRules.
const ModeRules* ModeRules::ForTarget(LevelTargetType type) {
    switch (type) {
    case LevelTargetType::CompleteTrack: return &LapRules();
    case LevelTargetType::RaceOrder: return &PvpRules();
    case LevelTargetType::Time: return &TimeRules();
    case LevelTargetType::Destroy: return &DestroyRules();
    case LevelTargetType::Fly: return &JumpRules();
    case LevelTargetType::Distance: return &FreeRules();
    }
    return nullptr;
}

} // namespace game
