#pragma once
// What a game mode decides about its level: how a rank mission shapes the
// mission target, which statistics of the player's car follow that target
// during play and when they end the level, what the target holds when the
// level is lost, whether a failed car can still complete the level, and how
// many cars race. One file per mode; the lap target's rule sits with them.
#include "data/stages/GameMode.h"
#include "gameplay/race/LevelTarget.h"

#include <functional>
#include <memory>

namespace game {

class GameplayController;
class ModeData;

class ModeRules {
public:
    virtual ~ModeRules() = default;

    /// The rules of a level's mode, or null for `All` and unknown values.
    static const ModeRules* ForMode(GameMode mode);
    /// The rules that follow a target of `type` (the lap target's for CompleteTrack).
    static const ModeRules* ForTarget(LevelTargetType type);

    /// Shapes the mission target after the threshold `value` was added.
    virtual void ShapeMissionTarget(LevelTarget& target, ModeData& mode, float value) const = 0;
    /// Makes the player's car statistics follow `target` and end the level.
    virtual void RegisterTargetListener(GameplayController& controller,
                                        const std::shared_ptr<LevelTarget>& target) const = 0;
    /// Puts the value the target holds when the level is lost (before it is re-judged).
    virtual void UpdateTargetGameover(GameplayController& /*controller*/, LevelTarget& /*target*/) const {}
    /// The target that decides a failed car's result: when it passes with the
    /// car stopped, the level completes instead of failing. None by default.
    virtual bool HasFailureTarget(LevelTargetType& /*type*/) const { return false; }
    /// Time and trial levels race with the trial car count.
    virtual bool UsesTrialCarCount() const { return false; }
};

/// Speed below which a car counts as stopped (km/h).
inline constexpr float kStoppedSpeed = 5.0f;

} // namespace game
