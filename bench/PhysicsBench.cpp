// A race on the test map: 8 cars following the racing line and 20 traffic
// agents wandering over the traffic network. Measures one frame that runs
// exactly one fixed step (physics, vehicles, navigation, contacts), and the
// simulated seconds that buys per wall second.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/CarFactory.h"
#include "gameplay/GameLayers.h"
#include "gameplay/ai/RacingLineDriver.h"
#include "gameplay/track/TrackGeometry.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

// Sends its agent from traffic point to traffic point.
class Wanderer : public Component {
    ENGINE_COMPONENT(Wanderer)

public:
    // Borrowed from the scene's track data, which must stay in place while agents run. It is set
    // straight after the component is added, before its first Update.
    const std::vector<TrafficPoint>* points = nullptr;
    int current = 0;

    void Update() override {
        auto* agent = GetComponent<NavMeshAgent>();
        // While a path is still being worked out the agent is left alone; a new destination each
        // frame would keep it from getting under way.
        if (!agent || !agent->isOnNavMesh() || agent->pathPending()) return;
        // Being within 4 units counts as arrived, so the agent need not hit the point exactly
        // before it is sent on.
        if (agent->hasDestination() && agent->remainingDistance() >= 4) return;
        const TrafficPoint& here = (*points)[static_cast<std::size_t>(current)];
        // Takes the first link each time and goes back to point 0 from a dead end, so the routes
        // involve no chance and repeat from run to run.
        current = here.next.empty() ? 0 : here.next.front();
        agent->SetDestination((*points)[static_cast<std::size_t>(current)].position);
    }
};

// The engine is a member initialiser, so it exists before the constructor body creates any object.
struct RaceScene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    TrackData data;

    RaceScene() {
        game::ConfigureGameLayers();
        data = *TrackData::Load("Maps/TestLoop");
        auto* track = TrackGeometry::Spawn(data)->GetComponent<TrackGeometry>();
        std::string error;
        // The mesh is built from the road's own triangles, which confines the agents to the road.
        // It is installed before any agent is created.
        std::shared_ptr<NavMesh> mesh = NavMesh::Build(track->road().vertices, track->road().indices, {}, error);
        Navigation::Get()->SetNavMesh(mesh);
        for (std::size_t i = 0; i < 8; ++i) {
            auto* car = CreateCar("Car" + std::to_string(i), data.startSlots[i].position);
            auto* driver = car->AddComponent<RacingLineDriver>();
            driver->SetPath(track->centrePath());
            // Cruise speeds rise in steps of 5 from 110 for car 0 to 145 for car 7, so the cars do
            // not all run at one pace.
            driver->SetCruiseSpeed(110.0f + 5.0f * static_cast<float>(i));
        }
        for (int i = 0; i < 20; ++i) {
            // Spreads the starts over the network and keeps the index in range: with 10 points,
            // agents 0, 1 and 2 start at points 3, 0 and 7. Agents share a point when there are
            // fewer points than agents.
            const int start = (i * 7 + 3) % static_cast<int>(data.traffic.size());
            auto* city = GameObject::Create("CityCar" + std::to_string(i));
            city->SetTag("CityCar");
            city->SetLayer(game::GameLayers::Traffic);
            city->transform()->SetPosition(data.traffic[static_cast<std::size_t>(start)].position);
            city->AddComponent<Rigidbody>()->SetMass(900);
            auto* shape = city->AddComponent<BoxCollider>();
            shape->SetSize({1.7f, 1.4f, 3.8f});
            // Half the height of 1.4, so the box reaches from the object's origin upwards instead
            // of sinking half its height below it.
            shape->SetCenter({0, 0.7f, 0});
            auto* agent = city->AddComponent<NavMeshAgent>();
            agent->SetSpeed(8);
            agent->SetRadius(1.2f);
            auto* wanderer = city->AddComponent<Wanderer>();
            wanderer->points = &data.traffic;
            // Matches the point the agent was placed at, so its first destination is that point's
            // successor.
            wanderer->current = start;
        }
        // Get everything moving before measuring.
        for (int i = 0; i < 250; ++i) engine->Step(0.02f);
    }
};

void BM_RaceFixedStep_8Cars_20Traffic(benchmark::State& state) {
    RaceScene scene;
    for (auto _ : state) scene.engine->Step(0.02f);
    // The rate counter divides simulated time by measured time: 1000 iterations are 20 simulated
    // seconds, and if they took 0.2 s the counter shows 100.
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(0.02 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaceFixedStep_8Cars_20Traffic)->Unit(benchmark::kMicrosecond);

} // namespace
