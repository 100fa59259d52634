// One frame of the race's presentation without physics: the camera rigs, the
// HUD canvas, the order list with 8 rows, 8 name cards and 8 mini-map
// markers, fed every frame with new speeds and a changed order as a race
// would feed them. Reports microseconds per frame (compare with the physics
// step of a race, about 200 us).
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefabs.h"
#include "engine/testing/FakeVehicleController.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/GameLayers.h"
#include "gameplay/cameras/MiniMapController.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/RacingManager.h"
#include "scenes/prefabs/CameraRigPrefabs.h"
#include "scenes/prefabs/HudPrefabs.h"
#include "scenes/prefabs/Prefabs.h"
#include "scenes/prefabs/RaceOrderPrefabs.h"
#include "support/TempDir.h"
#include "ui/race/UIRaceOrderController.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCars = 8;
constexpr float kFrame = 0.02f;

// Wires the controller's references by hand: the plane and the two marker objects are empty
// children of the same root.
engine::GameObject* BuildMiniMap() {
    engine::GameObject* root = engine::GameObject::Create("MiniMap");
    auto* miniMap = root->AddComponent<game::MiniMapController>();
    miniMap->miniMap = engine::GameObject::Create("MapPlane", root->transform())->transform();
    miniMap->playerMarker = engine::GameObject::Create("PlayerMarker", root->transform());
    miniMap->otherMarker = engine::GameObject::Create("OtherMarker", root->transform());
    return root;
}

// Builds the scene and runs one frame untimed, then times the feeding of the HUD together with the
// frame that shows it.
void HudFrameWithoutPhysics(benchmark::State& state) {
    // Declared before the engine, so the folder is removed after the engine has gone.
    testing_support::TempDir dataDir;
    // Clears state shared across the process, so nothing from another benchmark is carried in. The
    // data path is set afterwards, so the reset cannot undo it.
    engine::ProcessState::ResetAll();
    engine::Application::SetPersistentDataPath(dataDir.path());
    auto engine = std::make_unique<engine::Engine>();
    game::ConfigureGameLayers();
    game::RegisterPrefabs();
    engine::GameObject::Create("States")->AddComponent<Base::GameStateManager>();
    game::prefabs::BuildRaceCameras();
    engine::GameObject* hud = engine::Prefabs::Instantiate(game::kHudCanvasPrefab);
    game::prefabs::BuildRaceOrder(hud->transform());
    BuildMiniMap();

    std::vector<game::PlayerControllerBase*> cars;
    std::vector<game::Statistics*> order;
    for (int i = 0; i < kCars; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Car" + std::to_string(i));
        object->transform()->SetPosition({static_cast<float>(i) * 4, 0, 0});
        // Gives the car a vehicle component without a simulated vehicle behind it, which keeps
        // physics out of the measurement.
        object->AddComponent<engine::FakeVehicleController>();
        auto* car = object->AddComponent<game::PlayerControllerBase>();
        // Car 0 is the player's: it alone gets id 1, is registered on the map as the player's and
        // is passed to SetPlayerController below.
        car->statistics->id = i == 0 ? 1 : 0;
        car->statistics->name = object->name();
        game::prefabs::BuildNameCard(*object);
        game::MiniMapController::RegisterTrack(object->transform(), i == 0);
        cars.push_back(car);
        // A borrowed pointer: the car's controller owns the statistics, so this list is usable
        // only while the cars live.
        order.push_back(car->statistics.get());
    }
    game::Player::SetPlayerController(cars.front());
    // An untimed frame, so the work components do once at their start stays out of the figures.
    engine->Step(kFrame);

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // A new speed for every car and two neighbours swapping places.
        for (int i = 0; i < kCars; ++i) {
            game::PlayerControllerBase* car = cars[static_cast<std::size_t>(i)];
            car->transform()->SetPosition({static_cast<float>(i) * 4, 0, static_cast<float>(frame) * 0.5f});
            // Speeds run from 80 to 119 and wrap round: in frame 1 car 0 gets 81 and car 7 gets
            // 88, and in frame 40 car 0 is back at 80. Every car's value therefore changes each
            // frame.
            car->statistics->SetSpeed(static_cast<float>(80 + (frame + i) % 40));
        }
        // The index runs from 0 to 6, so swap + 1 stays inside the 8 entries. Frame 1 swaps places
        // 1 and 2, frame 6 places 6 and 7, and frame 7 starts over with 0 and 1.
        const std::size_t swap = static_cast<std::size_t>(frame % (kCars - 1));
        std::swap(order[swap], order[swap + 1]);
        // Places count from 0 and are renumbered before the event goes out, so a listener reads
        // statistics that agree with the list it is handed.
        for (std::size_t place = 0; place < order.size(); ++place) order[place]->SetOrder(static_cast<int>(place));
        game::RacingManager::OnOrderChanged.Invoke(order);
        game::Player::RaiseEvent(game::StatisticsId::SPEED, cars.front()->statistics->speed());
        game::Player::RaiseEvent(game::StatisticsId::ORDER, static_cast<float>(cars.front()->statistics->order()));
        engine->Step(kFrame);
    }
    const auto* list = engine::GameObject::FindObjectOfType<game::UIRaceOrderController>();
    const auto* miniMap = game::MiniMapController::instance.get();
    // Checked after the timing: with rows or markers missing, the frames would have done less work
    // than the benchmark claims, so the result is reported as an error.
    if (!list || list->items.size() != kCars || !miniMap || miniMap->mapDatas.size() != kCars) {
        state.SkipWithError("the order rows or the mini-map markers are missing");
    }
    cars.clear();
    // The engine is torn down before the shared state is cleared, so objects being destroyed still
    // find that state.
    engine.reset();
    engine::ProcessState::ResetAll();
}

BENCHMARK(HudFrameWithoutPhysics)->Unit(benchmark::kMicrosecond);

} // namespace
