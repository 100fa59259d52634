/*
 * Runs the game for a person at the window: it starts the engine, loads the start scene, opens the
 * window, then repeats input, step, drawing and waiting. A closed window, a quit request or the
 * frame cap ends the loop, and all three lead through the same quit and save.
 */
#include "app/WindowRun.h"

#include "app/LevelPictures.h"
#include "app/StartUp.h"
#include "app/WindowPlay.h"
#include "data/managers/DataManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/runtime/Engine.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

namespace racer {

int PlayInWindow(const RunnerOptions& options) {
    UseDataFolder(options);
    engine::EngineSettings settings;
    settings.seed = options.seed;
    engine::Engine engine(settings);
    // Status 1 tells a start scene that did not load from a window that did not open, which gives
    // 2.
    if (!LoadStartScene()) return 1;
    std::string error;
    std::unique_ptr<WindowPlay> window = WindowPlay::Open(error);
    if (!window) {
        std::fprintf(stderr, "racer: %s\n", error.c_str());
        return 2;
    }
    std::optional<LevelPictures> pictures;
    if (!options.picturesDir.empty()) pictures.emplace(options.picturesDir);

    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.frameDelta));
    for (int frames = 0; !engine::Application::quitRequested() && (options.frames == 0 || frames < options.frames);
         ++frames) {
        // Closing the window quits as a phone's quit does: the save is written below.
        if (!window->TakeInput()) break;
        engine.Step();
        window->Present();
        // The deadline moves on from the previous deadline, not from the present time, so late
        // wake-ups do not add up. After a slow frame sleep_until returns at once until the loop
        // has caught up.
        next += frameLength;
        std::this_thread::sleep_until(next);
    }
    engine.Quit();
    engine::PlayerPrefs::Save();
    std::printf("%s\n", game::DataManager::ProfileLine().c_str());
    return 0;
}

} // namespace racer
