#pragma once
// What a racer run is asked to do, read from its command line.
#include <cstdint>
#include <optional>
#include <string>

namespace racer {

struct RunnerOptions {
    /// Levels to play to their end before the run stops.
    int levels = 3;
    /// Seed of the engine's generator and of the runner's own choices.
    std::uint64_t seed = 1;
    std::string dataDir;
    /// Pace frames to the wall clock instead of running flat out.
    bool realtime = false;
    /// Frames to run at most (0: no cap).
    int frames = 0;
    std::string picturesDir;
    /// Open a window where a person plays; nothing is played for them.
    bool window = false;
};

/// The options of `argv`, or the exit status when the command line asked for
/// help or was refused (CLI11 has printed the text or the reason).
struct ParsedOptions {
    std::optional<RunnerOptions> options;
    int exitStatus = 0;
};
ParsedOptions ParseOptions(int argc, char** argv);

} // namespace racer
