// The player's statistic bus: listeners registered on the bus reach every car
// the player drives, across car replacements, and leave the car with the bus.
#include "data/managers/DataManager.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Prefabs.h"
#include "engine/testing/FakeVehicleController.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using game::Player;
using game::PlayerControllerBase;
using game::StatisticsId;
using game::StatisticsListener;

// Each test gets a car factory, a vehicle list holding one vehicle, and cleared process-wide
// state. The bus is reached through static calls on Player, so a listener left over from an
// earlier test could hear this one's cars; the state is therefore reset on both sides of the test.
class PlayerBusTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ProcessState::ResetAll();
        // A model path that starts with this prefix is built by the factory instead of being
        // loaded. The body is kinematic, so physics steps do not move the car, and the controller
        // is added after the vehicle and point controllers it works with.
        engine::Prefabs::RegisterPrefix("TestCars/", [](const std::string& name) {
            engine::GameObject* car = engine::GameObject::Create(name);
            car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            car->AddComponent<engine::FakeVehicleController>();
            car->AddComponent<game::AIPointController>();
            car->AddComponent<PlayerControllerBase>();
            return car;
        });
        game::DataManager::VehicleDatas = std::make_shared<game::VehicleDatas>();
        vehicle = std::make_shared<game::VehicleBase>();
        vehicle->id = "test";
        vehicle->name = "Test car";
        // The path must begin with the registered prefix, or SetupCar finds no template; the last
        // test relies on exactly that.
        vehicle->model = "TestCars/test";
        game::DataManager::VehicleDatas->list.push_back(vehicle);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::ProcessState::ResetAll();
        game::DataManager::VehicleDatas.reset();
    }
    /// A player holder that builds its car.
    PlayerControllerBase* NewCar() {
        auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
        // SetupCar is a coroutine, so the controller is read only after a step has let it run. The
        // result is null when no car was built, so callers check it before use.
        player->StartCoroutine(player->SetupCar());
        Step();
        return player->controller.get();
    }

    std::shared_ptr<game::VehicleBase> vehicle;
};

// A listener made from an object and a method keeps a pointer to the recorder, so the recorder
// must outlive its registration.
struct Recorder {
    std::vector<float> values;
    void OnValue(float v) { values.push_back(v); }
};

TEST_F(PlayerBusTest, BusListenersReachEveryLaterCarAndLeaveItWithTheBus) {
    Recorder early, late;
    Player::RegisterValueUpdateListener(StatisticsId::LAP, StatisticsListener(&early, &Recorder::OnValue));
    PlayerControllerBase* first = NewCar();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->statistics->id, 1);
    EXPECT_EQ(first->statistics->name, "Test car");
    EXPECT_EQ(Player::playerController(), first);
    first->statistics->SetLap(1);
    EXPECT_EQ(early.values, std::vector<float>({1})) << "registered before the car existed";

    // A direct listener of the old car does not move to the next one.
    Recorder direct;
    first->statistics->RegisterListener(StatisticsId::LAP, StatisticsListener(&direct, &Recorder::OnValue));
    // The car hangs below the player holder, so destroying the parent removes both. From here on
    // `first` dangles and must not be used.
    engine::DestroyImmediate(first->transform()->parent()->gameObject());
    PlayerControllerBase* second = NewCar();
    ASSERT_NE(second, nullptr);
    // This one registers while a car already exists, whereas `early` registered before there was
    // any, so the lap of 2 has to arrive by both routes.
    Player::RegisterValueUpdateListener(StatisticsId::LAP, StatisticsListener(&late, &Recorder::OnValue));
    second->statistics->SetLap(2);
    EXPECT_EQ(early.values, std::vector<float>({1, 2}));
    EXPECT_EQ(late.values, std::vector<float>({2}));
    EXPECT_TRUE(direct.values.empty());

    Player::RaiseEvent(StatisticsId::LAP, 7);
    // The 7 was raised before `direct` joined the second car and the 8 after it, so its empty list
    // shows that being registered on the current car makes no difference.
    second->statistics->RegisterListener(StatisticsId::LAP, StatisticsListener(&direct, &Recorder::OnValue));
    Player::RaiseEvent(StatisticsId::LAP, 8);
    EXPECT_TRUE(direct.values.empty()) << "RaiseEvent reaches only the bus";
    EXPECT_EQ(late.values, std::vector<float>({2, 7, 8}));

    Player::RemoveValueUpdateListener(StatisticsId::LAP, StatisticsListener(&early, &Recorder::OnValue));
    second->statistics->SetLap(3);
    EXPECT_EQ(early.values, std::vector<float>({1, 2, 7, 8})) << "an equal callback removes it from the car too";
    EXPECT_EQ(late.values.back(), 3);
}

TEST_F(PlayerBusTest, AMissingCarTemplateStopsTheSetUp) {
    // The list shares this object with the fixture, so changing the model here changes what
    // SetupCar looks up.
    vehicle->model = "Cars/none";
    EXPECT_EQ(NewCar(), nullptr);
    EXPECT_EQ(Player::playerController(), nullptr);
}

} // namespace
