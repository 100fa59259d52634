// A race on TestCity with its city traffic: the player on the racing line,
// seven bots and 20 traffic cars on the navigation mesh, at High quality
// (dents on), with the map's placed objects (200 crates, coins, pickups,
// gates) or without them. Reports the mean and the worst wall time of one
// 0.02 s frame (one fixed step each) over 30 s of racing.
#include "FreshRace.h"
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "framework/core/GameState.h"
#include "framework/quality/QualityManager.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/Breakables.h"
#include "gameplay/track/FallOutZone.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/traffic/AICityCar.h"
#include "gameplay/traffic/TrafficController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

/// Takes the map's placed objects away, all but the net under the map.
void RemovePlacedObjects() {
    game::LevelMap* map = game::GameplayController::LevelMap();
    engine::Transform* objects = map ? map->transform()->Find("Objects") : nullptr;
    if (!objects) return;
    std::vector<engine::GameObject*> placed;
    for (int i = 0; i < objects->childCount(); ++i) {
        engine::GameObject* child = objects->GetChild(i)->gameObject();
        if (child->name() != game::kFallOutZoneName) placed.push_back(child);
    }
    for (engine::GameObject* object : placed) engine::DestroyImmediate(object);
}

/// Counts the crates among the map's placed objects.
int Crates() { return static_cast<int>(engine::GameObject::FindObjectsOfType<game::BoxObject>().size()); }

/// Counts the crates whose body is asleep (resting crates cost the physics step little).
int SleepingCrates() {
    const auto crates = engine::GameObject::FindObjectsOfType<game::BoxObject>();
    return static_cast<int>(std::count_if(crates.begin(), crates.end(), [](const game::BoxObject* crate) {
        const auto* body = crate->GetComponent<engine::Rigidbody>();
        return body && body->IsSleeping();
    }));
}

/// state.range(0): 1 with the map's placed objects, 0 without.
void TestCityRaceWithTraffic(benchmark::State& state) {
    const bool withObjects = state.range(0) != 0;
    double total = 0, worst = 0;
    long steps = 0;
    int trafficCars = 0;
    int crates = 0;
    int sleepingCrates = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto race = std::make_unique<bench_support::FreshRace>();
        engine::Engine& engine = *race->engine;
        testing_support::RaceWorld* world = race->world.get();
        game::DataManager::GameConfig->SetCarCount(8);
        Base::QualityManager::SetQuality(Base::Quality::High);
        world->UseLevel(game::GameMode::Pvp, {0, 1, 2}, "Maps/TestCity");
        world->StartRace();
        world->RunUntil(Base::GameState::Play, 30);
        world->DriveRacingLine();
        if (!withObjects) RemovePlacedObjects();
        crates = Crates();
        trafficCars = 0;
        if (auto* traffic = game::TrafficController::instance.get()) {
            for (int i = 0; i < traffic->transform()->childCount(); ++i) {
                engine::GameObject* child = traffic->transform()->GetChild(i)->gameObject();
                if (child->activeSelf() && child->GetComponent<game::AICityCar>()) ++trafficCars;
            }
        }
        state.ResumeTiming();

        for (int frame = 0; frame < 30 * 50; ++frame) {
            const auto begin = std::chrono::steady_clock::now();
            engine.Step(0.02f);
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
            total += us;
            worst = std::max(worst, us);
            ++steps;
        }

        state.PauseTiming();
        sleepingCrates = SleepingCrates();
        race.reset();
        state.ResumeTiming();
    }
    state.counters["mean_us_per_step"] = benchmark::Counter(steps ? total / static_cast<double>(steps) : 0);
    state.counters["worst_us_per_step"] = benchmark::Counter(worst);
    state.counters["traffic_cars"] = benchmark::Counter(trafficCars);
    state.counters["crates"] = benchmark::Counter(crates);
    state.counters["sleeping_crates"] = benchmark::Counter(sleepingCrates);
}

BENCHMARK(TestCityRaceWithTraffic)->ArgName("objects")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
