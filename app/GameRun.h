#pragma once
// One headless run of the game from boot: the engine on the run's clocks,
// the start scene loaded, and a scripted person who plays through the menus,
// the races and the end-of-race screens until the asked number of levels
// reached their end. Frames advance the simulated clock by a fixed step.
#include "app/RunnerOptions.h"

#include <string>

namespace racer {

/// How a run ended.
struct RunOutcome {
    /// 0 when every level ran to its end state.
    int exitStatus = 0;
    /// Why the run stopped early; empty on success.
    std::string reason;
};

/// Plays `options.levels` levels; prints one line per level and a summary on standard output.
RunOutcome PlayLevels(const RunnerOptions& options);

} // namespace racer
