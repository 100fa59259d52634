#pragma once
// Modes scored in runs (destroy, jump): a track object arms the run check
// (`StopResultCheck`) as a run starts and a counter statistic scores it. When
// the armed car slows to a stop, reaching the first threshold completes the
// level; otherwise the car goes back for another run. A car that fails with
// no teleport left completes the level if its score passed and it stopped.
#include "gameplay/race/modes/ModeRules.h"

namespace game {

class ScoredRunMode : public ModeRules {
public:
    struct Settings {
        LevelTargetType type;
        /// The statistic that scores a run.
        int statistic;
        /// Scaled seconds before a failed run's car goes back.
        float teleportDelay;
        /// Posts "Flag" before a failed run's teleport.
        bool flagOnFailedRun;
    };
    explicit ScoredRunMode(Settings settings) : settings_(settings) {}

    void ShapeMissionTarget(LevelTarget& target, ModeData& mode, float value) const override;
    void RegisterTargetListener(GameplayController& controller,
                                const std::shared_ptr<LevelTarget>& target) const override;
    /// The score of a lost level drops to 0.
    void UpdateTargetGameover(GameplayController& controller, LevelTarget& target) const override;
    bool HasFailureTarget(LevelTargetType& type) const override {
        type = settings_.type;
        return true;
    }

private:
    Settings settings_;
};

} // namespace game
