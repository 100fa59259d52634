/*
 * Runs the game in a fixed-step loop until enough level records are closed or a stop condition
 * sets a nonzero exit status. Every frame advances the simulated clock, steps the engine, lets the
 * scripted player look and then ticks the report. The report reads the clock and the player's pick
 * count through callbacks that hold references, so both are declared before it and outlive it. All
 * limits on levels and menus are in simulated time; wall time is used for pacing and the summary.
 */
#include "app/GameRun.h"

#include "app/EndScreensPilot.h"
#include "app/LevelPictures.h"
#include "app/MenuPilot.h"
#include "app/ProgressReport.h"
#include "app/RacePilot.h"
#include "app/SavedProfile.h"
#include "app/SimulatedWallClock.h"
#include "app/StartUp.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

namespace racer {

namespace {

/// Simulated seconds a level may take from its start to leaving its result screen.
constexpr double kLevelCapSeconds = 900;
/// Simulated seconds the boot or the menus may take before the next level starts.
constexpr double kMenuCapSeconds = 300;
/// Simulated seconds between two looks of the scripted person at the screen.
constexpr float kLookSeconds = 0.1f;

/// The scripted person: eyes on the screen ten times a second.
class Player {
public:
    explicit Player(std::uint64_t seed) : random_(seed), menus_(random_), endScreens_(random_) {}

    void Frame(float delta) {
        sinceLook_ += delta;
        // Frames add up until a look is due, and the pilots get the whole sum, not the nominal
        // interval. With a 0.04 s frame, for example, a look comes on every third frame and passes
        // 0.12.
        if (sinceLook_ < kLookSeconds) return;
        race_.Look();
        // The end screens and the menus draw from the same generator, so swapping these calls can
        // change which draw each gets and so the run a seed gives.
        endScreens_.Look(sinceLook_);
        menus_.Look(sinceLook_);
        sinceLook_ = 0;
    }
    /// Levels picked in the level list so far.
    int picks() const { return menus_.picks(); }

private:
    // Declared ahead of the pilots that keep a reference to it, so it is built before them and
    // destroyed after them.
    std::mt19937_64 random_;
    MenuPilot menus_;
    EndScreensPilot endScreens_;
    RacePilot race_;
    float sinceLook_ = 0;
};

std::string Summary(const ProgressReport& report, double simulated, double wall, const RunnerOptions& options) {
    int won = 0, picked = 0;
    for (const LevelRecord& level : report.levels()) {
        // Only Complete counts as won; the summary's lost figure is all the other records.
        won += level.endState == Base::GameState::Complete;
        picked += level.picked;
    }
    const int played = static_cast<int>(report.levels().size());
    return fmt::format(
        "racer: {} levels played (completed {}, lost {}; {} picked in the level list), {:.1f} s simulated, "
        "{:.2f} s wall ({:.1f} simulated s per wall s), seed {}, data folder {}",
        played, won, played - won, picked, simulated, wall, wall > 0 ? simulated / wall : 0.0, options.seed,
        engine::Application::persistentDataPath().string());
}

} // namespace

RunOutcome PlayLevels(const RunnerOptions& options) {
    // The data folder is chosen before the engine and the start scene exist, so it is in place for
    // whatever they load.
    UseDataFolder(options);
    SimulatedWallClock clock;
    engine::EngineSettings settings;
    settings.seed = options.seed;
    engine::Engine engine(settings);
    if (!LoadStartScene()) return {1, "the start scene did not load"};

    Player player(options.seed);
    ProgressReport report([&clock] { return clock.simulatedSeconds(); },
                          [](const LevelRecord& level) {
                              // Each line as its level ends, also into a pipe (a watcher such as the soak script).
                              std::printf("%s\n", FormatLevelLine(level).c_str());
                              std::fflush(stdout);
                          },
                          [&player] { return player.picks(); });
    std::optional<LevelPictures> pictures;
    if (!options.picturesDir.empty()) pictures.emplace(options.picturesDir);

    using WallTime = std::chrono::steady_clock;
    const auto wallStart = WallTime::now();
    auto nextFrame = wallStart;
    const auto frameLength =
        std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(settings.frameDelta));
    RunOutcome outcome;
    double quietSince = 0;
    // The count is of closed records, so the last level's settling time is still played. Zero
    // levels asked for means no frame is run.
    for (int frames = 0; static_cast<int>(report.levels().size()) < options.levels; ++frames) {
        if (engine::Application::quitRequested()) {
            outcome = {1, "the game quit"};
            break;
        }
        // Zero means no cap. A cap of 100 runs frames 0 to 99 and stops before the next, unless
        // the last level closed on frame 99, which ends the loop as a success.
        if (options.frames > 0 && frames >= options.frames) {
            outcome = {3, fmt::format("stopped at the frame cap ({} frames) after {} of {} levels", options.frames,
                                      report.levels().size(), options.levels)};
            break;
        }
        // The clock moves first, so state changes raised inside the step are stamped with this
        // frame's time.
        clock.Advance(settings.frameDelta);
        engine.Step();
        player.Frame(settings.frameDelta);
        report.Tick();
        // Checked inside the loop because a failed load also adds a record: on the last level the
        // loop condition alone would end the run with status 0. That record is also why back() has
        // an element here.
        if (report.failedLoads() > 0) {
            outcome = {1, fmt::format("level {} failed to load", report.levels().back().levelId)};
            break;
        }
        if (report.inLevel()) {
            // Moved along while a level is open, so the menu cap measures only the time since the
            // last one closed. It starts at 0, so the boot falls under the same cap.
            quietSince = clock.simulatedSeconds();
            if (report.SecondsInLevel() > kLevelCapSeconds) {
                outcome = {1, fmt::format("{} did not end within {:.0f} s of simulated time", report.CurrentLevelText(),
                                          kLevelCapSeconds)};
                break;
            }
        } else if (clock.simulatedSeconds() - quietSince > kMenuCapSeconds) {
            outcome = {1, fmt::format("no level started within {:.0f} s of simulated time ({})", kMenuCapSeconds,
                                      report.CurrentLevelText())};
            break;
        }
        if (options.realtime) {
            // Deadlines are added up from the start, not taken from the current time, so late
            // wake-ups do not build up and a slow frame is made up by shorter sleeps.
            nextFrame += frameLength;
            std::this_thread::sleep_until(nextFrame);
        }
    }
    engine.Quit();
    // Saved after Quit, so preferences set while the engine shuts down are included, and before
    // the profile line is printed.
    engine::PlayerPrefs::Save();
    const double wall = std::chrono::duration<double>(WallTime::now() - wallStart).count();
    std::printf("%s\n", Summary(report, clock.simulatedSeconds(), wall, options).c_str());
    std::printf("%s\n", SavedProfileLine().c_str());
    return outcome;
}

} // namespace racer
