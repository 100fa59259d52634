// A race of the game's own AI: 8 bots on TestLoop with the shipped cars (the
// player's car waits beside the grid), one
// fixed step a frame after a warm-up. Reports µs per step and simulated
// seconds per wall second, then (untimed) 90 s more of racing give the mean
// and best lap times, the teleports and the worst distance of a car from the
// racing line.
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/events/Subscription.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefabs.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/GameLayers.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/ai/WayPointContainer.h"
#include "gameplay/track/LevelMap.h"
#include "support/game/RaceSetup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

namespace {

constexpr float kStep = 0.02f;

struct AiRace {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::unique_ptr<testing_support::RaceSetup> race;

    AiRace() {
        engine::Random::InitState(7);
        game::ConfigureGameLayers();
        engine::GameObject::Create("States")->AddComponent<Base::GameStateManager>();
        Base::GameStateManager::SetCurrentState(Base::GameState::Play);
        race = std::make_unique<testing_support::RaceSetup>("Maps/TestLoop", 1000);
        race->ParkPlayer();
        for (int i = 0; i < 8; ++i) race->SpawnBot(i);
        engine->Step(kStep);
        race->Run();
        for (int i = 0; i < 250; ++i) engine->Step(kStep);
    }
    ~AiRace() {
        race.reset();
        engine.reset();
        engine::Prefabs::Reset();
    }
};

void BM_AiRace_8Bots_TestLoop(benchmark::State& state) {
    AiRace scene;
    for (auto _ : state) scene.engine->Step(kStep);
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(kStep * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);

    // The race's figures, untimed.
    const auto& bots = scene.race->bots();
    game::WayPointContainer* path = scene.race->map()->wayPointContainer();
    std::vector<engine::Subscription> subscriptions;
    int teleports = 0;
    std::vector<std::vector<double>> lapStarts(bots.size());
    std::vector<int> bestLap(bots.size());
    for (std::size_t i = 0; i < bots.size(); ++i) bestLap[i] = bots[i]->pointController->lapCount();
    double now = 0;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        subscriptions.push_back(bots[i]->pointController->OnTeleport.Subscribe([&teleports] { ++teleports; }));
        // A lap is timed when a car first reaches it (a wrong way or a teleport may step back across the line).
        bots[i]->pointController->OnLapCountChanged.AddListener(
            [&lapStarts, &best = bestLap, &now, i](const engine::ActionArgument& lap) {
                const int reached = std::get<int>(lap);
                if (reached <= best[i]) return;
                best[i] = reached;
                lapStarts[i].push_back(now);
            });
    }
    double worst = 0;
    for (int step = 0; step < static_cast<int>(90 / kStep); ++step) {
        scene.engine->Step(kStep);
        now += kStep;
        for (const auto& bot : bots) {
            float distance = 0;
            const engine::Vector3 line = path->GetClosestPoint(bot->carTranform->position(), distance).position;
            worst = std::max(worst, static_cast<double>(engine::Vector3::Distance(line, bot->carTranform->position())));
        }
    }
    double total = 0, best = std::numeric_limits<double>::infinity();
    int laps = 0;
    for (const auto& starts : lapStarts) {
        for (std::size_t k = 1; k < starts.size(); ++k) {
            total += starts[k] - starts[k - 1];
            best = std::min(best, starts[k] - starts[k - 1]);
            ++laps;
        }
    }
    state.counters["lap_mean_s"] = laps > 0 ? total / laps : 0;
    state.counters["lap_best_s"] = laps > 0 ? best : 0;
    state.counters["laps"] = laps;
    state.counters["teleports"] = teleports;
    state.counters["worst_line_m"] = worst;
}
BENCHMARK(BM_AiRace_8Bots_TestLoop)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace
