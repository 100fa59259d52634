#pragma once
// A race for tests of the car's game logic: a state manager in Play, a race
// that answers the cars' hooks (player car, map, mode, laps) and records the
// calls they make, a level map with a racing line built from points, and cars
// on the fake vehicle controller (kinematic bodies that tests move by hand).
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/FakeVehicleController.h"
#include "engine/time/Time.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/GameLayers.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/ai/WayPointContainer.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/track/LevelMap.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace testing_support {

class TestRace final : public engine::Component, public game::RaceHooks {
    ENGINE_COMPONENT(TestRace)

public:
    engine::Ref<game::PlayerControllerBase> player;
    engine::Ref<game::LevelMap> map;
    game::GameMode mode = game::GameMode::Pvp;
    int laps = 3;
    int failedChecks = 0;
    int playerResets = 0;
    int cameraResets = 0;
    std::vector<float> slowMotions;

    game::PlayerControllerBase* PlayerController() override { return player.get(); }
    game::LevelMap* GetLevelMap() override { return map.get(); }
    game::GameMode Mode() override { return mode; }
    int Lap() override { return laps; }
    void CheckResultFailed() override { ++failedChecks; }
    void DoTimeSlow(float, float duration) override { slowMotions.push_back(duration); }
    void ResetPlayerCar() override { ++playerResets; }
    void ResetPlayerCamera() override { ++cameraResets; }
};

/// One car of a test: its object and components.
struct TestCar {
    engine::GameObject* object = nullptr;
    engine::FakeVehicleController* vehicle = nullptr;
    engine::Rigidbody* body = nullptr;
    game::PlayerControllerBase* controller = nullptr;
    game::AIPointController* points = nullptr;
    engine::GameObject* contact = nullptr;

    void Place(engine::Vector3 position, float yawDegrees) {
        object->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(0, yawDegrees, 0));
    }
};

class RaceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::ConfigureGameLayers();
        states = engine::GameObject::Create("States")->AddComponent<Base::GameStateManager>();
        Base::GameStateManager::SetCurrentState(Base::GameState::Play);
        race = engine::GameObject::Create("Race")->AddComponent<TestRace>();
        game::RaceHooks::Register(race);
    }
    void TearDown() override {
        game::RaceHooks::Unregister(race);
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    /// A level whose racing line runs through `line` (control points facing the next).
    game::LevelMap* MakeLevel(const std::vector<engine::Vector3>& line, bool loop) {
        auto* root = engine::GameObject::Create("Level");
        auto* map = root->AddComponent<game::LevelMap>();
        auto* path =
            engine::GameObject::Create("WayPoints", root->transform())->AddComponent<game::WayPointContainer>();
        path->isLoopPath = loop;
        for (std::size_t i = 0; i < line.size(); ++i) {
            auto* point = engine::GameObject::Create("p", path->transform());
            point->transform()->SetPosition(line[i]);
            const engine::Vector3 next = line[(i + 1) % line.size()] - line[i];
            if (next.sqrMagnitude() > 0) point->transform()->SetForward(next);
        }
        path->GetChildrentWayPoints();
        path->ConvertToNewWaypoint();
        map->waypoints = path;
        race->map = map;
        return map;
    }
    /// Adds a checkpoint facing `yawDegrees`.
    static void AddCheckpoint(game::LevelMap* map, engine::Vector3 position, float yawDegrees) {
        auto* point = engine::GameObject::Create("CheckPoint", map->transform());
        point->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(0, yawDegrees, 0));
        map->checkPoints.emplace_back(point->transform());
    }
    /// A square loop of side `side` metres around the origin, driven clockwise from its south-west corner.
    static std::vector<engine::Vector3> SquareLoop(float side, int pointsPerSide) {
        std::vector<engine::Vector3> line;
        const float h = side / 2;
        const engine::Vector3 corners[] = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < pointsPerSide; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(pointsPerSide);
                line.push_back(engine::Vector3::Lerp(corners[c], corners[(c + 1) % 4], t));
            }
        }
        return line;
    }
    /// A car with the controller base, or with the AI driver when `driver`.
    TestCar MakeCar(const std::string& name, bool bot, engine::Vector3 position = {}, float yaw = 0,
                    bool driver = false) {
        TestCar car;
        engine::ActivationScope scope;
        car.object = engine::GameObject::Create(name);
        car.object->SetTag("Player");
        car.body = car.object->AddComponent<engine::Rigidbody>();
        car.body->SetIsKinematic(true);
        car.body->SetUseGravity(false);
        car.contact = engine::GameObject::Create("Body", car.object->transform());
        car.vehicle = car.object->AddComponent<engine::FakeVehicleController>();
        car.points = car.object->AddComponent<game::AIPointController>();
        if (driver)
            car.controller = car.object->AddComponent<game::AutoPilot>();
        else
            car.controller = car.object->AddComponent<game::PlayerControllerBase>();
        car.controller->statistics->id = bot ? 0 : 1;
        car.controller->statistics->name = name;
        car.controller->SetIsBot(bot);
        car.Place(position, yaw);
        return car;
    }
    void Seconds(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / 0.02f));
        for (int i = 0; i < frames; ++i) engine->Step(0.02f);
    }

    Base::GameStateManager* states = nullptr;
    TestRace* race = nullptr;
};

} // namespace testing_support
