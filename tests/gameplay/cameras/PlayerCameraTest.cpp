/*
 * Exercises the player camera rig against a test car: when a climb starts and ends, how the
 * orbital camera swings behind the motion, which child cameras a mode switches on, and how the
 * look-ahead group weighs its aim points. PlayerCameraTest supplies the rigs and a car set as the
 * race's player; TargetGroupTest adds a straight route of length 100 and a group that aims along
 * it. The tests set grounding, speed, rotation or distance on the car, let frames run where the
 * rig needs them, and then read the rig's state.
 */
#include "engine/base/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "gameplay/RaceFixture.h"
#include "gameplay/cameras/CameraRigs.h"

#include <string>
#include <vector>

namespace {

using testing_support::CameraRigs;

class PlayerCameraTest : public testing_support::RaceTest {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        RaceTest::SetUp();
        rigs = CameraRigs::Make();
        car = MakeCar("Player", false);
        race->player = car.controller;
        // The trailing cases give this body a velocity, which a kinematic body would not be moved
        // by.
        car.body->SetIsKinematic(false);
    }

    CameraRigs rigs;
    testing_support::TestCar car;
};

TEST_F(PlayerCameraTest, ClimbHoldsForTheAirGraceAndEndsOnLevelGround) {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -1, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
    // 50 degrees is above the 40 degree limit, and the 30 degrees used at the end is below it.
    car.object->transform()->SetRotation(engine::Quaternion::Euler(50, 0, 0));
    Seconds(0.1f);
    EXPECT_TRUE(rigs.player->isClimp()) << "grounded and tilted above 40 degrees";
    // The trigger is either still waiting or already consumed by the animator, depending on how
    // far the frames got, so both count.
    EXPECT_TRUE(rigs.player->animator->IsTriggerPending("3rdClimp") ||
                rigs.player->animator->currentState() == "3rdClimp");

    car.vehicle->SetFakeGrounded(false, false);
    Seconds(0.4f);
    EXPECT_TRUE(rigs.player->isClimp()) << "within the 0.5 s grace in the air";
    car.vehicle->SetFakeGrounded(true, true);
    // Without this the two spells in the air would add up to 0.8 s and the climb would already be
    // over at the next check.
    Seconds(0.1f); // a grounded frame restores the grace
    car.vehicle->SetFakeGrounded(false, false);
    Seconds(0.4f);
    EXPECT_TRUE(rigs.player->isClimp());
    // Now 0.6 s in the air without a break, which is past the 0.5 s grace.
    Seconds(0.2f);
    EXPECT_FALSE(rigs.player->isClimp());

    car.vehicle->SetFakeGrounded(true, true);
    Seconds(0.1f);
    EXPECT_TRUE(rigs.player->isClimp());
    car.object->transform()->SetRotation(engine::Quaternion::Euler(30, 0, 0));
    // On the ground the climb ends within 0.1 s; the grace applies to the air and does not delay
    // this.
    Seconds(0.1f);
    EXPECT_FALSE(rigs.player->isClimp()) << "30 degrees is not a climb";
}

TEST_F(PlayerCameraTest, ClimbEndsWhenTheRayFindsNoGround) {
    rigs.player->autoChangeCamera = false;
    // The climb is started by hand and this test creates no ground. Its 0.1 s is shorter than the
    // 0.5 s air grace, so the missed ray is what ends the climb.
    rigs.player->SetIsClimp(true);
    Seconds(0.1f);
    EXPECT_FALSE(rigs.player->isClimp()) << "nothing under the car within 4 m";
}

// One motion and the axis value it should give. Here d is the dot product of the camera's forward
// and the direction of the velocity, so {10, 0, 10} gives 0.7071 and {1, 0, 10} gives about 0.995.
struct Trailing {
    const char* what;
    float speedKmh;
    engine::Vector3 velocity; // the orbital camera looks along +z
    float expectedValue;      // heading axis value after one 0.02 s frame, from 0
};

class FreeLookTrailing : public PlayerCameraTest, public testing::WithParamInterface<Trailing> {};

TEST_P(FreeLookTrailing, SetsTheHeadingAxisFromTheMotion) {
    rigs.player->autoChangeCamera = false;
    // The largest step in one frame is 300 * 0.02 = 6. The half-turned case gets 6 * (1 - 0.7071),
    // about 1.76.
    rigs.orbital->headingAxis.maxSpeed = 300;
    // The speed limit is tested through this value and not through the velocity: two rows share
    // {10, 0, 10} and differ just in 30 against 20 km/h.
    car.vehicle->SetFakeSpeed(GetParam().speedKmh);
    car.body->SetVelocity(GetParam().velocity);
    // Exactly one frame, because the expected values are the gain of a single frame.
    Seconds(0.02f);
    EXPECT_NEAR(rigs.orbital->headingAxis.value, GetParam().expectedValue, 1e-3f);
}

// A d of exactly 0 leaves the axis alone, while a negative d, clamped to 0, gives the full step of
// 6. The two rows keep that difference in place.
INSTANTIATE_TEST_SUITE_P(Cases, FreeLookTrailing,
                         testing::Values(Trailing{"sideways_fast", 30, {10, 0, 0}, 0}, // d = 0: nothing
                                         Trailing{"half_turned", 30, {10, 0, 10}, 300 * 0.02f * (1 - 0.70710677f)},
                                         Trailing{"backwards", 30, {0, 0, -10}, 300 * 0.02f}, // d < 0 clamps to 0
                                         Trailing{"at_20_kmh", 20, {10, 0, 10}, 0},
                                         Trailing{"already_behind", 30, {1, 0, 10}, 0}), // d >= 0.9
                         [](const testing::TestParamInfo<Trailing>& info) { return std::string(info.param.what); });

TEST_F(PlayerCameraTest, ModeCamerasEnableOnlyTheirMode) {
    auto children = rigs.player->drivenCamera->ChildCameras();
    // Indexes 0 and 4 require the rig to have at least five child cameras.
    rigs.player->modeCameras = {{game::GameMode::Pvp, {children[0], children[4]}}};
    rigs.player->InitController(game::GameMode::Pvp);
    EXPECT_TRUE(children[0]->gameObject()->activeSelf());
    EXPECT_TRUE(children[4]->gameObject()->activeSelf());
    EXPECT_FALSE(children[1]->gameObject()->activeSelf());
    EXPECT_EQ(children[1]->standbyUpdate, engine::StandbyUpdate::Never);
    EXPECT_EQ(children[0]->standbyUpdate, engine::StandbyUpdate::RoundRobin);
    // Free has no entry in modeCameras, so the cameras left on by the Pvp call must go off again.
    rigs.player->InitController(game::GameMode::Free);
    EXPECT_FALSE(children[0]->gameObject()->activeSelf()) << "an empty mode shows nothing";
}

TEST_F(PlayerCameraTest, ForcusTargetPutsTheRunCameraBehindItsTarget) {
    auto* mount = engine::GameObject::Create("Mount");
    // A yaw of 90 degrees turns the mount's forward to +x, so 5 behind and 2 above it is (10 - 5,
    // 2, 0). The offset stored on the orbital camera stays in the mount's local axes.
    mount->transform()->SetPositionAndRotation({10, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
    rigs.player->followOffset = {0, 2, -5};
    game::GameplayCameraManager::SetTargetFollow(mount->transform());
    game::GameplayCameraManager::SetForcusTarget();
    EXPECT_NEAR(rigs.orbital->transform()->position().x, 5, 1e-4f);
    EXPECT_NEAR(rigs.orbital->transform()->position().y, 2, 1e-4f);
    EXPECT_EQ(rigs.orbital->followOffset, (engine::Vector3{0, 2, -5}));
}

// ---- look-ahead target group -------------------------------------------------------

class TargetGroupTest : public PlayerCameraTest {
protected:
    void SetUp() override {
        PlayerCameraTest::SetUp();
        MakeLevel({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}}, false);
        race->laps = 1;
        auto* groupObject = engine::GameObject::Create("TargetGroup");
        group = groupObject->AddComponent<game::PlayerTargetGroupController>();
        group->targetGroup = groupObject->AddComponent<engine::TargetGroup>();
        // Slot 0 is the car; slots 1 and 2 belong to the two aim points, which is why the later
        // checks read weights 1 and 2.
        group->targetGroup->targets.resize(3);
        group->targetGroup->targets[0].target = car.object->transform();
        for (int i = 0; i < 2; ++i) {
            auto* aim = engine::GameObject::Create("Aim");
            group->trackPoints.push_back({aim->transform(), 1, 0});
        }
        group->player = car.controller;
        group->wayPoint = race->map->waypoints;
        // Comes after the player, the route and the aim points are in place.
        group->SetIsUpdate(true);
        car.controller->isRun = true;
    }
    game::PlayerTargetGroupController* group = nullptr;
};

struct AimCase {
    const char* what;
    float distance;
    float trackDistance;
    float expectedRate1;
    float expectedRate2;
};

class AimRates : public TargetGroupTest, public testing::WithParamInterface<AimCase> {};

TEST_P(AimRates, FadeOutBeforeTheFinish) {
    car.points->currentDistance = GetParam().distance;
    group->trackDistance = GetParam().trackDistance;
    // Runs a frame so that deltaTime holds the frame time used to scale the expected weights.
    Step();
    // With maxAngle 0 the weight starts from 0 and moves 5 × dt of the way to rate × 1.
    const float step = 5 * engine::Time::deltaTime();
    group->SetTargetPoint();
    EXPECT_NEAR(group->targetGroup->targets[1].weight, GetParam().expectedRate1 * step, 1e-4f);
    EXPECT_NEAR(group->targetGroup->targets[2].weight, GetParam().expectedRate2 * step, 1e-4f);
    // A look-ahead of 0 must not end in a division that leaves NaN in the aim point.
    EXPECT_FALSE(std::isnan(group->trackPoints[0].point->position().y));
}

// The route is 100 long with one lap. At 70 there is 30 left, and the first rate of 0.5 fits (30 -
// 20) / 20, while the second point is already out. At 90 just 10 is left, less than one
// look-ahead, so both rates are 0.
INSTANTIATE_TEST_SUITE_P(Cases, AimRates,
                         testing::Values(AimCase{"far_from_the_finish", 10, 20, 1, 1},
                                         AimCase{"one_look_ahead_out", 90, 20, 0, 0},
                                         AimCase{"half_a_look_ahead_into_the_fade", 70, 20, 0.5f, 0},
                                         AimCase{"no_look_ahead", 10, 0, 0, 0}),
                         [](const testing::TestParamInfo<AimCase>& info) { return std::string(info.param.what); });

TEST_F(TargetGroupTest, TheAimHeightEndsThreeMetresBelowTheCar) {
    car.Place({0, 10, 0}, 0);
    car.points->currentDistance = 10;
    group->SetTargetPoint();
    EXPECT_NEAR(group->trackPoints[0].point->position().y, 7, 1e-4f);
    EXPECT_NEAR(group->trackPoints[1].point->position().y, 7, 1e-4f);
    // trackDistance keeps its default here, and the first aim point lands 20 ahead of the car: 10
    // + 20 = 30.
    EXPECT_NEAR(group->trackPoints[0].point->position().z, race->map->waypoints->GetRoutePoint(30).position.z, 1e-4f);
    group->SetIsUpdate(false);
    // Switching the update off must also release the aim point from the group.
    EXPECT_FALSE(group->targetGroup->targets[1].target);
}

} // namespace
