/*
 * Runs the fake controller through engine steps of 0.02 s and checks what the game sees of it:
 * nitro, damage, the list of recorded calls, the control switch and the player slot. The fixture
 * makes a tank of 2 units that drains 1 unit a second, so a tank reading is also the time left.
 * The tests write to the shared input record, step with Seconds and then read the state back.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/testing/FakeVehicleController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class FakeVehicleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        car = GameObject::Create("Car")->AddComponent<FakeVehicleController>();
        car->SetMaxNitro(2);
        car->SetNitroDrainRate(1); // tank units read as seconds of nitro
    }
    // Adding 0.5 before the cast rounds to the nearest step count, so 0.1 s gives 5 steps even
    // when the float product lands just under a whole number.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 50 + 0.5f); ++i) engine->Step(0.02f);
    }
    FakeVehicleController* car = nullptr;
};

TEST_F(FakeVehicleTest, ClickModeTakesAChargeFillsTheTankAndRunsUntilEmpty) {
    car->SetNitroClickToActivate(true);
    car->SetNitroCharges(1);
    car->inputs()->boostInput = 1;
    Seconds(0.1f);
    EXPECT_TRUE(car->nitroActive());
    EXPECT_FALSE(car->softNitro());
    EXPECT_EQ(car->nitroCharges(), 0);
    car->inputs()->boostInput = 0;
    Seconds(1.0f);
    EXPECT_TRUE(car->nitroActive()) << "a click runs the whole tank";
    // The click filled the tank to 2 and 1.1 s have run since, which leaves 0.9; the margin is
    // about one step of 0.02 s.
    EXPECT_NEAR(car->currentNitro(), 0.9f, 0.03f);
    Seconds(1.0f);
    EXPECT_FALSE(car->nitroActive());

    car->inputs()->boostInput = 1; // no charge left
    Seconds(0.1f);
    EXPECT_FALSE(car->nitroActive());
    EXPECT_EQ(car->EffectiveTopSpeed(), car->maxSpeed());
}

TEST_F(FakeVehicleTest, HoldModeSoftNitroAndEnergyFeed) {
    car->AddNitroEnergy(5);
    EXPECT_EQ(car->currentNitro(), 2.0f) << "capped at the tank size";
    car->inputs()->boostInput = 1;
    Seconds(0.5f);
    EXPECT_TRUE(car->nitroActive());
    EXPECT_EQ(car->EffectiveTopSpeed(), car->maxSpeed() + car->nitroSpeedBonus());
    car->inputs()->boostInput = 0;
    Seconds(0.1f);
    EXPECT_FALSE(car->nitroActive()) << "hold mode stops on release";

    // Soft nitro has to start although ordinary nitro is switched off here.
    car->SetCanUseNitro(false);
    car->ActivateSoftNitro();
    EXPECT_TRUE(car->nitroActive());
    EXPECT_TRUE(car->softNitro());
    Seconds(2.0f);
    EXPECT_FALSE(car->nitroActive());
    EXPECT_EQ(car->currentNitro(), 0.0f);
}

TEST_F(FakeVehicleTest, RecordsPhysicsCallsAndReportsDetachedWheels) {
    int detached = 0;
    car->onWheelDetached = [&](int count) { detached = count; };
    // The contact lies 0.2 behind this wheel, so this is the wheel expected to come off.
    car->mutableWheels()[3].position = {1, 0, -1};
    Collision hit;
    hit.impulse = {0, 0, 20000};
    hit.contacts.push_back({{1, 0, -1.2f}, {0, 0, 1}});
    car->SimulateCollision(hit);
    EXPECT_EQ(detached, 1);
    EXPECT_TRUE(car->wheels()[3].detached);
    EXPECT_FALSE(car->damage().repaired);

    car->SetSpeed(0);
    car->Repair();
    car->ResetCar(true);
    // The list is compared whole and in order, so the collision above must not leave an entry in
    // it.
    const std::vector<std::string> expected = {"SetSpeed(0)", "Repair", "ResetCar(true)"};
    EXPECT_EQ(car->calls, expected);
    EXPECT_TRUE(car->damage().repaired);
    EXPECT_FALSE(car->wheels()[3].detached);
}

TEST_F(FakeVehicleTest, ControlOffIgnoresTheRecordAndThePlayerSlotIsWeak) {
    // With a full tank and the button held, the control switch is what keeps nitro off.
    car->SetCurrentNitro(2);
    car->SetCanControl(false);
    car->inputs()->boostInput = 1;
    Seconds(0.2f);
    EXPECT_FALSE(car->nitroActive());

    VehicleController::SetPlayerVehicle(car);
    EXPECT_EQ(VehicleController::playerVehicle(), car);
    // The fixture's car pointer dangles from here on, so the slot is compared with null and the
    // car is not touched again.
    DestroyImmediate(car->gameObject());
    EXPECT_EQ(VehicleController::playerVehicle(), nullptr);
}

} // namespace
