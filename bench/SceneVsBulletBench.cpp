// One race step of the game beside one step of a bare Bullet world, in the
// same run and interleaved, so that both see the same machine state.
// - The game, booted from its start scene to the menu, then into the race
//   scene "GamePlay" as the race button does: a Pvp race on TestCity with 8
//   cars (the player on the racing line through the input layer, 7 bots of
//   the game's AI), its city traffic (20 cars), the map's track objects, the
//   HUD, mini map and cameras, at High quality; one frame of 0.02 s a step.
// - The bare world: Bullet alone on the same road, edge and ground meshes,
//   8 btRaycastVehicles of the car's size driven straight from the start
//   slots (back to their slot every 10 s), and 20 kinematic boxes of a
//   traffic car's size moved at 8 m/s from traffic point to traffic point.
// Reports microseconds per step of each and their ratio.
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/input/MobileInput.h"
#include "engine/runtime/Engine.h"
#include "framework/core/GameStateManager.h"
#include "framework/quality/QualityManager.h"
#include "gameplay/ai/RacingLineDriver.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackGeometry.h"
#include "gameplay/traffic/AICityCar.h"
#include "gameplay/traffic/TrafficController.h"
#include "support/game/GameBoot.h"
#include "support/game/RaceWorld.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr int kCars = 8;
constexpr int kBoxes = 20;

btVector3 Bt(engine::Vector3 v) { return {v.x, v.y, v.z}; }

/// Bullet on its own: static track meshes, raycast vehicles and moving boxes.
class BareBulletWorld {
public:
    explicit BareBulletWorld(const engine::TrackGeometry& track) : traffic_(track.data().traffic) {
        for (std::size_t i = 0; i < traffic_.size(); ++i) indexOfId_[traffic_[i].id] = static_cast<int>(i);
        world_.setGravity(btVector3(0, -9.81f, 0));
        for (const engine::TrackMesh* mesh : {&track.road(), &track.edges(), &track.ground()}) AddStatic(*mesh);
        const auto& slots = track.data().startSlots;
        for (int i = 0; i < kCars; ++i) AddCar(slots[static_cast<std::size_t>(i) % slots.size()]);
        for (int i = 0; i < kBoxes; ++i) AddBox((i * 7 + 3) % static_cast<int>(traffic_.size()));
    }

    ~BareBulletWorld() {
        for (auto& car : cars_) world_.removeAction(car.vehicle.get());
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    void Step() {
        now_ += kStep;
        for (Car& car : cars_) Drive(car);
        for (Box& box : boxes_) Push(box);
        world_.stepSimulation(kStep, 0);
    }

private:
    struct Car {
        btRigidBody* body;
        std::unique_ptr<btRaycastVehicle> vehicle;
        btTransform start;
    };
    struct Box {
        btRigidBody* body;
        int target;
    };

    void AddStatic(const engine::TrackMesh& mesh) {
        if (mesh.indices.empty()) return;
        auto array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(mesh.indices.size() / 3), const_cast<int*>(mesh.indices.data()), 3 * sizeof(int),
            static_cast<int>(mesh.vertices.size()), const_cast<float*>(&mesh.vertices.front().x),
            sizeof(engine::Vector3));
        auto shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        AddBody(0, shape.get(), btTransform::getIdentity());
        meshes_.push_back(std::move(array));
        shapes_.push_back(std::move(shape));
    }

    btRigidBody* AddBody(float mass, btCollisionShape* shape, const btTransform& pose) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        auto body = std::make_unique<btRigidBody>(info);
        world_.addRigidBody(body.get());
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    }

    /// The car template's chassis (1200 kg, a 1.8 × 0.8 × 4.2 m box) on four wheels.
    void AddCar(const engine::TrackPose& slot) {
        if (!chassisShape_) {
            chassisShape_ = std::make_unique<btCompoundShape>();
            boxShape_ = std::make_unique<btBoxShape>(btVector3(0.9f, 0.4f, 2.1f));
            chassisShape_->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.4f, 0)),
                                         boxShape_.get());
        }
        btQuaternion rotation;
        rotation.setEulerZYX(slot.rotation.z * SIMD_RADS_PER_DEG, slot.rotation.y * SIMD_RADS_PER_DEG,
                             slot.rotation.x * SIMD_RADS_PER_DEG);
        const btTransform pose(rotation, Bt(slot.position) + btVector3(0, 0.5f, 0));
        btRigidBody* body = AddBody(1200, chassisShape_.get(), pose);
        body->setActivationState(DISABLE_DEACTIVATION);
        btRaycastVehicle::btVehicleTuning tuning;
        auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body, &raycaster_);
        vehicle->setCoordinateSystem(0, 1, 2);
        for (int w = 0; w < 4; ++w) {
            const btVector3 mount(w % 2 == 0 ? -0.8f : 0.8f, 0.2f, w < 2 ? 1.3f : -1.3f);
            btWheelInfo& info = vehicle->addWheel(mount, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.35f, 0.35f,
                                                  tuning, w < 2);
            info.m_suspensionStiffness = 35;
            info.m_wheelsDampingCompression = 0.3f * 2 * std::sqrt(35.0f);
            info.m_wheelsDampingRelaxation = 0.5f * 2 * std::sqrt(35.0f);
            info.m_frictionSlip = 1.0f;
            info.m_rollInfluence = 0.8f;
            info.m_maxSuspensionForce = 1200 * 40;
            info.m_maxSuspensionTravelCm = 35;
        }
        world_.addAction(vehicle.get());
        cars_.push_back({body, std::move(vehicle), pose});
    }

    /// A kinematic box of a traffic car's size at traffic point `point`, as
    /// the game's traffic cars are while their agents drive them.
    void AddBox(int point) {
        if (!trafficShape_) trafficShape_ = std::make_unique<btBoxShape>(btVector3(0.95f, 0.7f, 2.2f));
        const btTransform pose(btQuaternion::getIdentity(), BoxCentre(point));
        btRigidBody* body = AddBody(0, trafficShape_.get(), pose);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        boxes_.push_back({body, NextPoint(point)});
    }

    btVector3 BoxCentre(int point) const {
        return Bt(traffic_[static_cast<std::size_t>(point)].position) + btVector3(0, 0.85f, 0);
    }

    /// The index of the first point after the point at index `point`.
    int NextPoint(int point) const {
        const auto& next = traffic_[static_cast<std::size_t>(point)].next;
        const auto found = next.empty() ? indexOfId_.end() : indexOfId_.find(next.front());
        return found == indexOfId_.end() ? 0 : found->second;
    }

    /// Full throttle below 100 km/h, straight ahead; back to the slot every 10 s.
    void Drive(Car& car) {
        if (std::fmod(now_, 10.0f) < kStep) {
            car.body->setWorldTransform(car.start);
            car.body->setLinearVelocity(btVector3(0, 0, 0));
            car.body->setAngularVelocity(btVector3(0, 0, 0));
        }
        const float force = car.vehicle->getCurrentSpeedKmHour() < 100 ? 4000.0f : 0.0f;
        for (int w = 2; w < 4; ++w) car.vehicle->applyEngineForce(force, w);
    }

    /// 8 m/s towards the box's next traffic point.
    void Push(Box& box) {
        btTransform pose = box.body->getWorldTransform();
        btVector3 to = BoxCentre(box.target) - pose.getOrigin();
        if (to.length() < 4) {
            box.target = NextPoint(box.target);
            to = BoxCentre(box.target) - pose.getOrigin();
        }
        const btVector3 velocity = to.length() > 0.01f ? to.normalized() * 8 : btVector3(0, 0, 0);
        pose.setOrigin(pose.getOrigin() + velocity * kStep);
        box.body->setWorldTransform(pose);
        box.body->setInterpolationWorldTransform(pose);
        box.body->setLinearVelocity(velocity);
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btDefaultVehicleRaycaster raycaster_{&world_};
    std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshes_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btCompoundShape> chassisShape_;
    std::unique_ptr<btBoxShape> boxShape_;
    std::unique_ptr<btBoxShape> trafficShape_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<Car> cars_;
    std::vector<Box> boxes_;
    std::vector<engine::TrafficPoint> traffic_;
    std::unordered_map<int, int> indexOfId_;
    float now_ = 0;
};

int ActiveTrafficCars() {
    game::TrafficController* traffic = game::TrafficController::instance.get();
    if (!traffic) return 0;
    int count = 0;
    for (int i = 0; i < traffic->transform()->childCount(); ++i) {
        engine::GameObject* child = traffic->transform()->GetChild(i)->gameObject();
        if (child->activeSelf() && child->GetComponent<game::AICityCar>()) ++count;
    }
    return count;
}

/// The game from boot to a race in its race scene, the player's car on the racing line.
class BootedRace {
public:
    ~BootedRace() { engine::MobileInput::SetScriptedSource(nullptr); }

    /// The race's track once it plays, null when the game never got there.
    const engine::TrackGeometry* Start() {
        if (!boot_.BootToMenu()) return nullptr;
        game::DataManager::GameConfig->SetCarCount(kCars);
        game::DataManager::GameConfig->SetCityCarCount(kBoxes);
        game::DataManager::UserData->SetTotalPlay(1);
        Base::QualityManager::SetQuality(Base::Quality::High);
        // Laps enough that the race outlasts any run of the benchmark.
        game::GameplayController::pvpLap = 99;
        testing_support::RaceWorld::UseLevel(game::GameMode::Pvp, {0, 1, 2}, "Maps/TestCity");
        Base::GameStateManager::Init();
        if (!boot_.RunUntil(Base::GameState::Play, 60)) return nullptr;
        game::LevelMap* map = game::GameplayController::LevelMap();
        const auto* track = map ? map->GetComponent<engine::TrackGeometry>() : nullptr;
        if (!track) return nullptr;
        driver_ = engine::GameObject::Create("ScriptedDriver")->AddComponent<engine::RacingLineDriver>();
        driver_->SetPath(track->racingPath().length() > 0 ? track->racingPath() : track->centrePath());
        engine::MobileInput::SetScriptedSource([this](engine::VehicleInputs& input) {
            game::PlayerControllerBase* car = game::GameplayController::PlayerController();
            if (car && car->carController) driver_->Step(*car->carController, input);
        });
        return track;
    }
    void Step() { boot_.engine->Step(kStep); }

private:
    testing_support::GameBoot boot_;
    engine::RacingLineDriver* driver_ = nullptr;
};

void RaceStepVsBareBullet(benchmark::State& state) {
    BootedRace race;
    const engine::TrackGeometry* track = race.Start();
    if (!track) {
        state.SkipWithError("the race never started");
        return;
    }
    BareBulletWorld bare(*track);
    // Everything moving before measuring.
    for (int i = 0; i < 100; ++i) {
        race.Step();
        bare.Step();
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration game{}, bullet{};
    for (auto _ : state) {
        const auto begin = Clock::now();
        race.Step();
        const auto middle = Clock::now();
        bare.Step();
        const auto end = Clock::now();
        game += middle - begin;
        bullet += end - middle;
    }
    const double steps = static_cast<double>(state.iterations());
    const double gameUs = std::chrono::duration<double, std::micro>(game).count() / steps;
    const double bareUs = std::chrono::duration<double, std::micro>(bullet).count() / steps;
    state.counters["game_us_per_step"] = gameUs;
    state.counters["bare_us_per_step"] = bareUs;
    state.counters["game_over_bare"] = bareUs > 0 ? gameUs / bareUs : 0;
    state.counters["traffic_cars"] = ActiveTrafficCars();
    state.counters["race_cars"] =
        static_cast<double>(engine::GameObject::FindObjectsOfType<game::PlayerControllerBase>().size());
}
BENCHMARK(RaceStepVsBareBullet)->Unit(benchmark::kMicrosecond);

} // namespace
