/*
 * Drives the raycast car on real physics and checks whole behaviours: top speed, braking,
 * steering, drifting, nitro, wheel loss, resets and control. Most tests start from the car parked
 * on flat ground, write to its input record, run frames with Drive or Simulate and then read its
 * state. Inputs keep their values until changed, so a pedal set once stays pressed through later
 * drives. The last test builds two scenes of its own and moves a car from one to the other.
 */
#include "CarOnFlatGround.h"
#include "engine/physics/Collision.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace engine;

namespace {

class VehicleTest : public vehicle_test::CarOnFlatGround {};

TEST_F(VehicleTest, ReachesItsTopSpeedAndNoMoreThenStopsUnderBrake) {
    ASSERT_TRUE(car->isGrounded());
    car->SetMaxSpeed(120);
    car->inputs()->throttleInput = 1;
    // The highest speed of all 40 s is checked, so a brief overshoot fails even if the car settles
    // back afterwards.
    const float highest = Drive(40);
    EXPECT_LE(highest, 120.5f);
    EXPECT_GT(car->speed(), 0.97f * 120);
    EXPECT_EQ(car->currentGear(), car->gearCount());
    EXPECT_NEAR(Yaw() > 180 ? Yaw() - 360 : Yaw(), 0.0f, 3.0f) << "drives straight";

    car->inputs()->throttleInput = 0;
    car->inputs()->brakeInput = 1;
    // Stays -1 if the car is still moving after 250 frames (5 s), and the lower limit then fails.
    float stoppedAfter = -1;
    for (int i = 0; i < 250 && stoppedAfter < 0; ++i) {
        Simulate(0.02f);
        // The counter starts at 0, so i = 99 is the hundredth frame and gives 2.0 s.
        if (car->speed() < 1) stoppedAfter = 0.02f * static_cast<float>(i + 1);
    }
    EXPECT_GT(stoppedAfter, 1.5f) << "no instant stop";
    EXPECT_LT(stoppedAfter, 4.0f);
    Drive(3); // brake held at a standstill: reverse
    EXPECT_EQ(car->direction(), -1);
    EXPECT_EQ(car->currentGear(), -1);
    EXPECT_LT(car->forwardSpeed(), -5.0f);
}

TEST_F(VehicleTest, CarIsDrawnInItsPaintWithWheelsThatFollowTheController) {
    // Placed 10 m to the side, clear of the fixture's own car at the origin.
    auto* painted = CreateCar("Painted", {10, 0.6f, 0}, Quaternion::identity(), 1200, Color::blue());
    auto* body = painted->transform()->Find("Body")->GetComponent<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sharedMaterial->color, Color::blue());
    auto* controller = painted->GetComponent<RaycastVehicleController>();
    controller->inputs()->throttleInput = 1;
    controller->inputs()->steerInput = 0.5f;
    // In 1.2 s of throttle and half steering the wheels roll, turn and move on their springs, so a
    // visual left in its first pose would no longer match.
    for (int i = 0; i < 60; ++i) Simulate(0.02f);
    for (const VehicleWheel& wheel : controller->wheels()) {
        SCOPED_TRACE(wheel.name);
        Transform* visual = wheel.transform.get();
        ASSERT_NE(visual, nullptr);
        EXPECT_LT(Vector3::Distance(visual->position(), wheel.position), 1e-3f);
        EXPECT_LT(Quaternion::Angle(visual->rotation(), wheel.rotation), 0.1f);
        ASSERT_NE(visual->GetComponentInChildren<MeshRenderer>(), nullptr);
    }
}

TEST_F(VehicleTest, SteeringTurnsTheCarBothWaysAndKeepsItUpright) {
    for (float steer : {1.0f, -1.0f}) {
        SCOPED_TRACE(steer);
        car->ResetCar(false);
        // The second round needs the same start heading, otherwise the turn of the first would
        // count in its yaw.
        car->transform()->SetRotation(Quaternion::identity());
        Simulate(0.5f);
        car->inputs()->throttleInput = 1;
        Drive(3);
        car->inputs()->steerInput = steer;
        car->inputs()->throttleInput = 0.5f;
        Drive(2);
        const float yaw = Yaw() > 180 ? Yaw() - 360 : Yaw();
        // Multiplying by the steering sign lets one check cover both sides: a yaw of -60 with
        // steering -1 gives 60.
        EXPECT_GT(yaw * steer, 45.0f) << "positive steering turns right";
        EXPECT_GT(car->transform()->up().y, 0.9f);
        car->inputs()->steerInput = 0;
    }
}

TEST_F(VehicleTest, HandbrakeInATurnDriftsAndResetGoesToTheCheckpoint) {
    car->inputs()->throttleInput = 1;
    Drive(5);
    EXPECT_FALSE(car->isDrifting());
    car->inputs()->steerInput = 1;
    car->inputs()->handbrakeInput = 1;
    bool drifted = false;
    // Allows one second (50 frames) and ends at the first drifting frame, since the drift may be
    // over again later.
    for (int i = 0; i < 50 && !drifted; ++i) {
        Simulate(0.02f);
        drifted = car->isDrifting();
    }
    EXPECT_TRUE(drifted);
    EXPECT_EQ(car->appliedHandbrake(), 1.0f);

    car->SetCheckpoint({5, 1, 5}, Quaternion::Euler(0, 90, 0));
    car->ResetCar(true);
    EXPECT_NE(car->transform()->position(), (Vector3{5, 1, 5})) << "reset-by-checkpoint is off";
    // The argument of ResetCar is not enough by itself: the car goes to the checkpoint when this
    // option is on as well, so the call before it has to come first.
    car->SetResetByCheckpoint(true);
    car->ResetCar(true);
    EXPECT_EQ(car->transform()->position(), (Vector3{5, 1, 5}));
    EXPECT_EQ(car->speed(), 0.0f);
}

TEST_F(VehicleTest, SpeedLimitAndTopSpeedMultiplierHold) {
    struct Case {
        const char* name;
        float multiplier;
        float limit;
        float expected;
    };
    // A limit of -1 means none, and the lower of the two bounds counts: 150 × 0.5 = 75 without a
    // limit, while 150 × 2 = 300 is still held to 60.
    const Case cases[] = {{"multiplier halves", 0.5f, -1, 75}, {"limit", 1, 60, 60}, {"limit wins", 2, 60, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        car->SetMaxSpeed(150);
        car->SetTopSpeedMultiplier(c.multiplier);
        car->SetSpeedLimit(c.limit);
        car->inputs()->throttleInput = 1;
        const float highest = Drive(25);
        EXPECT_LE(highest, c.expected + 0.5f);
        EXPECT_GT(car->speed(), 0.9f * c.expected);
        car->inputs()->throttleInput = 0;
        // Brings the car to rest so that the next case has to reach its speed anew. Multiplier and
        // limit need no clearing, as each case sets both.
        car->SetSpeed(0);
        Simulate(0.5f);
    }
    car->SetSpeedLimit(-1);
    EXPECT_EQ(car->speedLimit(), -1);
}

TEST_F(VehicleTest, NitroAddsSpeedWhileItLastsAndDrains) {
    car->SetMaxSpeed(100);
    car->SetMaxNitro(30); // 3 s at the default drain of 10 units a second
    car->SetCurrentNitro(30);
    car->inputs()->throttleInput = 1;
    Drive(25);
    const float cruise = car->speed();
    ASSERT_NEAR(cruise, 100, 3);

    car->inputs()->boostInput = 1;
    Drive(1);
    EXPECT_TRUE(car->nitroActive());
    EXPECT_NEAR(car->currentNitro(), 20.0f, 0.5f);
    // With the second before it this makes 3.2 s of boost, just over the 3 s in the tank, so the
    // nitro ends during this drive. The value returned is the peak, not the speed at the end.
    const float boosted = Drive(2.2f);
    EXPECT_GT(boosted, cruise + 10) << "thrust and a higher top speed";
    EXPECT_LE(boosted, 100 + car->nitroSpeedBonus() + 0.5f);
    EXPECT_FALSE(car->nitroActive());
    EXPECT_EQ(car->currentNitro(), 0.0f);
    // The boost input is still held here, so this also shows that an empty tank gives no extra
    // speed.
    Drive(6);
    EXPECT_LT(car->speed(), 102.0f) << "back to the normal top speed";
}

TEST_F(VehicleTest, HeavyImpactTearsOffAWheelAndRepairPutsItBack) {
    auto* wall = StaticBox("Wall", {0, 1, 60}, {20, 2, 1});
    (void)wall;
    int reported = 0;
    int collisions = 0;
    car->onWheelDetached = [&](int count) { reported = count; };
    // Counts contacts with the wall by name, so that touching anything else does not pass for the
    // crash.
    auto collisionSubscription = car->onCarCollision.Subscribe([&](VehicleController&, const Collision& c) {
        if (c.gameObject->name() == "Wall") ++collisions;
    });
    car->inputs()->throttleInput = 1;
    Drive(6);
    // Letting go of the throttle for a second gives the wreck time to calm down before wheels are
    // counted.
    car->inputs()->throttleInput = 0;
    Drive(1);
    EXPECT_GE(collisions, 1);
    EXPECT_GE(reported, 1);
    EXPECT_FALSE(car->damage().repaired);
    const auto detached =
        std::count_if(car->wheels().begin(), car->wheels().end(), [](const VehicleWheel& w) { return w.detached; });
    // The wheel flags, the damage record and the callback each hold a count of lost wheels, and
    // the three must agree.
    EXPECT_EQ(detached, car->damage().detachedWheels);
    EXPECT_EQ(detached, reported);

    // Repair restores the wheels, the reset stops and rights the car, and the new position takes
    // it away from the wall. The second of driving then lets it settle on its springs before the
    // ground check.
    car->Repair();
    car->ResetCar(false);
    car->transform()->SetPosition({0, 0.6f, 0});
    Drive(1);
    EXPECT_TRUE(car->damage().repaired);
    EXPECT_EQ(car->damage().detachedWheels, 0);
    EXPECT_TRUE(car->isGrounded());
}

TEST_F(VehicleTest, FlippedCarAsksForAResetInsteadOfResettingItself) {
    int requests = 0;
    car->onResetRequest = [&] { ++requests; };
    // Turned upside down 2 m up, the car drops onto its roof.
    car->transform()->SetPositionAndRotation({0, 2, 0}, Quaternion::Euler(0, 0, 180));
    Drive(2);
    EXPECT_EQ(requests, 0);
    // No request after 2 s and exactly one after 4 s: the delay ends in between, and a car left
    // lying there does not ask again.
    Drive(2);
    EXPECT_EQ(requests, 1);
    EXPECT_LT(car->transform()->up().y, 0) << "still on its roof: the game decides";
    car->ResetCar(false);
    Drive(1);
    EXPECT_GT(car->transform()->up().y, 0.95f);
}

TEST_F(VehicleTest, ControlOffParksTheCarAndInputRecordsAreShared) {
    auto record = car->NewInputs();
    // Writing through the returned record moves the car, which shows that the car reads this same
    // record and not a copy.
    record->throttleInput = 1;
    Drive(2);
    EXPECT_GT(car->speed(), 10);
    // The throttle in the record is still at 1, so the car stops because control is off and not
    // because the pedal was let go.
    car->SetCanControl(false);
    Drive(4);
    EXPECT_LT(car->speed(), 1.0f);
    EXPECT_EQ(car->appliedHandbrake(), 1.0f);
    car->SetCanControl(true);
    // Passing null must leave the car with a usable neutral record, so that code reading inputs()
    // needs no null check.
    car->SetInputs(nullptr);
    ASSERT_TRUE(car->inputs());
    EXPECT_EQ(car->inputs()->throttleInput, 0.0f);
}

} // namespace

namespace {

/// A flat road of `name` at height `y` in the scene being built.
void Road(const char* name, float y) {
    // Two triangles share the diagonal between corners 1 and 2, and both are wound so that their
    // normals point up.
    GameObject::Create(name)->AddComponent<MeshCollider>()->SetMesh(
        {{-3000, y, -3000}, {-3000, y, 3000}, {3000, y, -3000}, {3000, y, 3000}}, {0, 1, 2, 2, 1, 3});
}

// Uses the plain physics fixture, since the flat-ground one would bring another car and a third
// ground at height 0.
class VehicleSceneMoveTest : public physics_test::PhysicsTest {};

} // namespace

TEST_F(VehicleSceneMoveTest, ACarMadeInOneSceneAndParentedIntoAnotherDrivesOnThatSceneRoad) {
    SceneManager::Register("Start", 0, [](Scene&) { Road("startGround", 0); });
    SceneManager::Register("Race", 1, [](Scene&) {
        Road("raceRoad", -5);
        GameObject::Create("player");
    });
    SceneManager::LoadScene("Start");
    // Additive loading keeps the first scene, so both roads exist at once, at heights 0 and -5.
    SceneManager::LoadScene("Race", LoadSceneMode::Additive);
    auto* car = CreateCar("Car", {0, 0.6f, 0})->GetComponent<RaycastVehicleController>();
    Simulate(0.5f);
    ASSERT_TRUE(car->isGrounded()) << "on the start scene's ground first";
    const float restHeight = car->transform()->position().y;
    // Parenting under an object of the other scene takes the car into that scene. It then has to
    // drop past the ground at 0, which is still there, and come to rest 5 m lower.
    car->transform()->SetParent(GameObject::Find("player")->transform());
    Simulate(2);
    EXPECT_TRUE(car->isGrounded());
    EXPECT_NEAR(car->transform()->position().y, restHeight - 5, 0.1f) << "on the race road, below the start ground";
    car->inputs()->throttleInput = 1;
    Simulate(2);
    EXPECT_GT(car->speed(), 20.0f);
    // Checked again after driving, so the wheels must keep finding the race road while the car
    // moves.
    EXPECT_NEAR(car->transform()->position().y, restHeight - 5, 0.1f);
}
