// A whole race level: one 4-car race on the test map, from building the race
// objects to the Complete state, with the player following the racing line
// and three bots. Reports the wall time of the level and the simulated
// seconds it runs per wall second.
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/core/GameState.h"
#include "support/TempDir.h"
#include "support/game/RaceWorld.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

void RaceLevelToComplete(benchmark::State& state) {
    double simulated = 0;
    double wall = 0;
    bool completed = true;
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TempDir dataDir;
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(dataDir.path());
        engine::PlayerPrefs::Reload();
        engine::SceneManager::ClearRegistry();
        auto engine = std::make_unique<engine::Engine>();
        auto world = std::make_unique<testing_support::RaceWorld>(*engine);
        game::DataManager::GameConfig->SetCarCount(4);
        world->UseLevel(game::GameMode::Pvp, {0, 1, 2}, "Maps/TestLoop");
        const float startedAt = engine::Time::unscaledTime();
        state.ResumeTiming();

        const auto begin = std::chrono::steady_clock::now();
        world->StartRace();
        world->RunUntil(Base::GameState::Play, 20);
        world->DriveRacingLine();
        completed = completed && world->RunUntil(Base::GameState::Complete, 600);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        simulated += engine::Time::unscaledTime() - startedAt;

        state.PauseTiming();
        world.reset();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["level_wall_s"] = benchmark::Counter(wall / static_cast<double>(state.iterations()));
    state.counters["simulated_s"] = benchmark::Counter(simulated / static_cast<double>(state.iterations()));
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(wall > 0 ? simulated / wall : 0);
    if (!completed) state.SkipWithError("the level did not complete");
}

BENCHMARK(RaceLevelToComplete)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
