#pragma once
// The mode and targets of the running level, built from the stage level's
// missions: an optional lap target ("complete") first, then the mission
// target whose thresholds the "rank_1".."rank_3" missions give (3, 2 and 1
// stars). How a threshold is judged depends on the mode (race/modes/).
#include "data/stages/GameMode.h"
#include "gameplay/race/LevelTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class StageLevel;

class ModeData {
public:
    GameMode mode = GameMode::All;
    /// Laps to drive.
    int lap = 1;
    std::vector<std::shared_ptr<LevelTarget>> targets;
    bool isSummary = false;
    /// Largest time threshold of a time target (seconds).
    float reveseRaceTime = 0;

    /// Builds the lap target and the mission target from the level's missions.
    void SetupTarget(const StageLevel& level);
    /// Adds one threshold and lets the mode shape the target.
    void SetupMisstion(LevelTarget& target, GameMode levelMode, int star, int value);
    /// One distance target from a randomly chosen mission; nothing without missions.
    void SetupFreeTarget(const StageLevel& level);
    /// 1 when every target passes; at the first that does not, -1 when the
    /// level is over (summary, win-or-loss only, or the lap target passed so
    /// far), else 0 (play on).
    int IsPass(bool onlyWinLoss);
    /// The most stars among the targets that pass.
    int GetStar();
    /// Makes a leading lap target optional.
    void CompletedTrack();
    /// The first target of `type`, or null.
    std::shared_ptr<LevelTarget> Find(LevelTargetType type) const;
    /// "mode, lap N, targets [type:value, ...]" for logs.
    std::string ToString() const;
};

} // namespace game
