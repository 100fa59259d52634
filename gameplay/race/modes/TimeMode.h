#pragma once
// Time levels: the mission target is a race time, lower is better. The level
// completes when the laps are done and the car stops on finish ground; the
// race time is the time of the last lap change.
#include "gameplay/race/modes/ModeRules.h"

namespace game {

class TimeMode : public ModeRules {
public:
    void ShapeMissionTarget(LevelTarget& target, ModeData& mode, float value) const override;
    void RegisterTargetListener(GameplayController& controller,
                                const std::shared_ptr<LevelTarget>& target) const override;
    /// A lost time level counts 1000 s and the order goes by race time.
    void UpdateTargetGameover(GameplayController& controller, LevelTarget& target) const override;
    bool UsesTrialCarCount() const override { return true; }
};

} // namespace game
