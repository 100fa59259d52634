// racer: the game. Boots the engine, loads the start scene and runs frames on
// the simulated clock, headless or (--window) in a window paced to the wall
// clock, then saves stored preferences and exits.
#include "app/LevelPictures.h"
#include "app/WindowPlay.h"
#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "gameplay/GameLayers.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/Prefabs.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

namespace {

struct Options {
    std::uint64_t seed = 1;
    std::string dataDir;
    int frames = 600;
    bool realtime = false;
    /// Open a window to play in (runs until it is closed unless frames were given).
    bool window = false;
    bool framesGiven = false;
    std::string picturesDir;
};

int Run(const Options& options) {
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    engine::EngineSettings settings;
    settings.seed = options.seed;
    engine::Engine engine(settings);
    game::ConfigureGameLayers();
    game::RegisterPrefabs();
    game::RegisterScenes();
    if (!engine::SceneManager::LoadScene(game::kStartScene)) return 1;

    std::unique_ptr<racer::WindowPlay> window;
    if (options.window) {
        std::string error;
        window = racer::WindowPlay::Open(error);
        if (!window) {
            std::fprintf(stderr, "racer: %s\n", error.c_str());
            return 2;
        }
    }
    std::optional<racer::LevelPictures> pictures;
    if (!options.picturesDir.empty()) pictures.emplace(options.picturesDir);
    const int frameLimit = options.window && !options.framesGiven ? 0 : options.frames;

    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.frameDelta));
    int frames = 0;
    while (!engine::Application::quitRequested() && (frameLimit == 0 || frames < frameLimit)) {
        // Closing the window quits as a phone's quit does: the save is written below.
        if (window && !window->TakeInput()) break;
        engine.Step();
        ++frames;
        if (window) window->Present();
        if (options.realtime || window) {
            next += frameLength;
            std::this_thread::sleep_until(next);
        }
    }
    engine.Quit();
    engine::PlayerPrefs::Save();
    std::printf("%s\n", game::DataManager::ProfileLine().c_str());
    std::printf("racer: %d frames, %.2f s simulated, seed %llu, data folder %s\n", frames,
                static_cast<double>(engine::Time::unscaledTime()), static_cast<unsigned long long>(options.seed),
                engine::Application::persistentDataPath().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"racer: the headless car racing and stunt game"};
    app.add_option("--seed", options.seed, "Seed of the run's random generator")->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Persistent data folder (saves, preferences, logs)");
    app.add_option("--frames", options.frames, "Frames to run; 0 runs until the game quits")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--realtime", options.realtime, "Pace frames to the wall clock instead of running flat out");
    app.add_flag("--window", options.window,
                 "Open a window to watch and play: mouse and touch press the widgets; arrows or WASD steer, "
                 "throttle and brake, space is the handbrake, shift the nitro, escape the back or pause button");
    app.add_option("--pictures", options.picturesDir, "Save a picture of each level at its end into this folder");
    CLI11_PARSE(app, argc, argv);
    options.framesGiven = app.get_option("--frames")->count() > 0;
    return Run(options);
}
