// A whole race level: one 4-car race on the test map, from building the race
// objects to the Complete state, with the player following the racing line
// and three bots. Reports the wall time of the level and the simulated
// seconds it runs per wall second.
#include "FreshRace.h"
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "framework/core/GameState.h"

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
        auto race = std::make_unique<bench_support::FreshRace>();
        testing_support::RaceWorld* world = race->world.get();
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
        race.reset();
        state.ResumeTiming();
    }
    state.counters["level_wall_s"] = benchmark::Counter(wall / static_cast<double>(state.iterations()));
    state.counters["simulated_s"] = benchmark::Counter(simulated / static_cast<double>(state.iterations()));
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(wall > 0 ? simulated / wall : 0);
    if (!completed) state.SkipWithError("the level did not complete");
}

BENCHMARK(RaceLevelToComplete)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
