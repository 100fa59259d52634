// racer: the game. Headless, it boots the start scene and a scripted person
// plays the asked number of levels through the menus, the races and the
// end-of-race screens, printing one line per level and a summary; with
// --window a person plays in a window instead.
#include "app/GameRun.h"
#include "app/RunnerOptions.h"
#include "app/WindowRun.h"

#include <cstdio>

int main(int argc, char** argv) {
    const racer::ParsedOptions parsed = racer::ParseOptions(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    if (parsed.options->window) return racer::PlayInWindow(*parsed.options);
    const racer::RunOutcome outcome = racer::PlayLevels(*parsed.options);
    if (outcome.exitStatus != 0) std::fprintf(stderr, "racer: %s\n", outcome.reason.c_str());
    return outcome.exitStatus;
}
