// racer: the headless game. Boots the engine, loads the start scene and runs
// frames on the simulated clock, then saves stored preferences and exits.
#include "data/content/ContentLoader.h"
#include "data/managers/DataManager.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/Prefabs.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

struct Options {
    std::uint64_t seed = 1;
    std::string dataDir;
    int frames = 600;
    bool realtime = false;
};

int Run(const Options& options) {
    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    engine::EngineSettings settings;
    settings.seed = options.seed;
    engine::Engine engine(settings);
    game::RegisterPrefabs();
    game::RegisterScenes();
    if (!engine::SceneManager::LoadScene(game::kStartScene)) return 1;
    if (!game::DataManager::instance) {
        // Until the start scene places the data manager, the runner does.
        engine::GameObject* object = engine::GameObject::Create("DataManager");
        engine::DontDestroyOnLoad(object);
        auto* manager = object->AddComponent<game::DataManager>();
        manager->bundleVersion = engine::Application::buildNumber();
        game::ContentLoader::FillAuthoredData(*manager);
    }

    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    const auto frameLength = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(settings.frameDelta));
    int frames = 0;
    while (!engine::Application::quitRequested() && (options.frames == 0 || frames < options.frames)) {
        engine.Step();
        ++frames;
        if (options.realtime) {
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
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
