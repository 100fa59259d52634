/*
 * Binds each command-line option straight to a field of one local RunnerOptions, lets CLI11 parse
 * and check the values, and returns either the filled options or an exit status. An option that is
 * not given leaves its field at the header's default.
 */
#include "app/RunnerOptions.h"

#include <CLI/CLI.hpp>

namespace racer {

ParsedOptions ParseOptions(int argc, char** argv) {
    RunnerOptions options;
    CLI::App app{
        "racer: the car racing and stunt game, played from boot through the menus and races by a scripted "
        "player (headless), or by you in a window (--window)"};
    app.add_option("--levels", options.levels, "Levels to play to their end")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the run: the same seed plays the same run")->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Persistent data folder (save file, preferences, analytics log)");
    app.add_flag("--realtime", options.realtime, "Pace frames to the wall clock instead of running flat out");
    app.add_option("--frames", options.frames, "Stop after this many frames at most (0: no cap)")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_option("--pictures", options.picturesDir, "Save a picture of each level at its end into this folder");
    app.add_flag("--window", options.window,
                 "Open a window and play yourself: mouse and touch press the widgets; arrows or WASD steer, "
                 "throttle and brake, space is the handbrake, shift the nitro, escape the back or pause button");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives as a ParseError too, so help and refused values both end
        // here. exit() prints the text and gives 0 for help, non-zero for an error; the empty
        // optional tells the caller to stop with that status.
        return {std::nullopt, app.exit(e)};
    }
    return {options, 0};
}

} // namespace racer
