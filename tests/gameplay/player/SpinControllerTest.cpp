// Airborne spins: the landing prediction, a full roll in its duration, a
// spin ended by a teleport, and a spin without duration.
#include "gameplay/player/SpinController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/FakeVehicleController.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::SpinAxis;
using game::SpinController;

// Holds one car in the air above flat ground, with physics steps driven by hand. Nothing but the
// spin should turn the car, so its orientation can be compared directly with the expected pose.
class SpinTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The landing test calculates with a gravity of 9.81, so settings changed by an earlier
        // test must not carry over.
        engine::Physics::ResetToDefaults();
        // Flat ground at y = 0 (a mesh: rays against a box this big lose precision).
        engine::GameObject::Create("Ground")->AddComponent<engine::MeshCollider>()->SetMesh(
            {{-2000, 0, -2000}, {-2000, 0, 2000}, {2000, 0, -2000}, {2000, 0, 2000}}, {0, 1, 2, 2, 1, 3});
        // An airborne car: no wheel on the ground, no gravity, facing +z.
        car = engine::GameObject::Create("Car");
        car->transform()->SetPosition({0, 20, 0});
        body = car->AddComponent<engine::Rigidbody>();
        // The car stays at its height of 20 however long a spin takes. The landing prediction
        // still applies gravity, since it works from the position and velocity passed to it.
        body->SetUseGravity(false);
        vehicle = car->AddComponent<engine::FakeVehicleController>();
        vehicle->SetFakeGrounded(false, false);
        points = car->AddComponent<game::AIPointController>();
        car->AddComponent<game::PlayerControllerBase>();
        spin = car->AddComponent<SpinController>();
        // The mask decides what counts as ground for the prediction; the landing test later sets
        // it to 0 to make the ground invisible.
        spin->groundLayer = engine::PhysicsLayers::kAllLayers;
        // The forward direction of this transform is the heading the car must have when a spin
        // ends.
        target = engine::GameObject::Create("Target")->transform();
        Step();
    }
    // Time is counted in physics steps of 0.02 s, so 50 steps are one second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Step(0.02f);
    }
    Vector3 Up() const { return car->transform()->up(); }

    engine::GameObject* car = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::FakeVehicleController* vehicle = nullptr;
    game::AIPointController* points = nullptr;
    SpinController* spin = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(SpinTest, PredictsTheBallisticLandingAt200Kmh) {
    SpinController::Landing landing;
    const Vector3 velocity{0, 0, 200 / 3.6f};
    ASSERT_TRUE(spin->PredictSpinTargetPosition({0, 10, 0}, velocity, Vector3::up(), landing));
    // Free fall from 10 m takes sqrt(2 * 10 / 9.81), about 1.43 s. At 55.6 m/s the car covers
    // about 79 m in that time, which is where the landing point must lie.
    const float fall = std::sqrt(2 * 10 / 9.81f);
    EXPECT_NEAR(landing.flightTime, fall, 0.05f);
    EXPECT_NEAR(landing.point.z, velocity.z * fall, 1.5f) << "55 m a second: a probe as long as each step";
    EXPECT_NEAR(landing.point.y, 0, 0.05f);
    EXPECT_NEAR(Vector3::Dot(landing.direction, Vector3::forward()), 1, 1e-4f) << "flat ground keeps the heading";

    spin->groundLayer = 0;
    EXPECT_FALSE(spin->PredictSpinTargetPosition({0, 10, 0}, velocity, Vector3::up(), landing))
        << "no ground, no landing";
}

TEST_F(SpinTest, AFullRollEndsExactlyAtItsDurationUpright) {
    target->SetForward(Vector3::forward());
    // One turn in 1 s means 25 steps bring the car to 180 degrees, with its up vector pointing
    // down. The 26 steps after that go one past the end, so the spin has finished and its angular
    // velocity must be gone.
    spin->DoSpin(SpinAxis::Roll, 1, 1.0f, 1, target);
    Steps(25); // half of the 50 physics steps
    EXPECT_TRUE(spin->spinning());
    EXPECT_LT(Vector3::Dot(Up(), Vector3::up()), -0.99f) << "upside down halfway";
    Steps(26);
    EXPECT_FALSE(spin->spinning());
    EXPECT_GT(Vector3::Dot(Up(), Vector3::up()), 0.999f);
    EXPECT_NEAR(Vector3::Dot(car->transform()->forward(), Vector3::forward()), 1, 1e-3f);
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
}

TEST_F(SpinTest, ATeleportEndsTheSpinAndAZeroDurationEndsAtOnce) {
    target->SetForward(Vector3::right());
    spin->DoSpin(SpinAxis::Yaw, 2, 1.0f, 1, target);
    Steps(10);
    ASSERT_TRUE(spin->spinning());
    // Gives the body a rotation of its own, so the zero expected below proves that ending the spin
    // clears it.
    body->SetAngularVelocity({0, 3, 0});
    // Raises the event directly without moving the car, so the spin must end through its
    // subscription alone.
    points->OnTeleport.Invoke();
    EXPECT_FALSE(spin->spinning());
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());

    // No step follows this call, so the final pose has to be set inside DoSpin itself. The target
    // still faces right from the start of the test, which is the heading checked below.
    spin->DoSpin(SpinAxis::Pitch, 1, 0.0f, 1, target);
    EXPECT_FALSE(spin->spinning()) << "nothing to wait for: the car is posed and the spin is over";
    EXPECT_NEAR(Vector3::Dot(car->transform()->forward(), Vector3::right()), 1, 1e-3f) << "facing the target";
}

TEST_F(SpinTest, ACarThatStaysOnTheGroundDropsItsSpin) {
    vehicle->SetFakeGrounded(true, true);
    const Quaternion before = car->transform()->rotation();
    spin->DoSpin(SpinAxis::Roll, 1, 1.0f, 1, target);
    // 70 steps are 1.4 s, just inside the 1.5 s wait for the take-off; the next 10 reach 1.6 s and
    // the spin is given up. The exact comparison of rotations shows that waiting does not turn the
    // car at all.
    Steps(70);
    EXPECT_TRUE(spin->spinning()) << "waits up to 1.5 s for the take-off";
    Steps(10);
    EXPECT_FALSE(spin->spinning());
    EXPECT_EQ(car->transform()->rotation(), before);
}

} // namespace
