// The acceleration test on a shipped car: standstill to 100 km/h on flat ground.
#include "gameplay/race/SpeedTest.h"

#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Prefabs.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/GameLayers.h"
#include "scenes/prefabs/Prefabs.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Puts a real car prefab on real physics. The physics reset comes before the game's layers are
// configured, so it cannot undo them, and the prefabs are registered before the test asks for one
// by name.
class SpeedTestTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ProcessState::ResetAll();
        engine::Physics::ResetToDefaults();
        game::ConfigureGameLayers();
        game::RegisterPrefabs();
        // Flat ground (a mesh: rays against a box this big lose precision).
        engine::GameObject::Create("Ground")->AddComponent<engine::MeshCollider>()->SetMesh(
            {{-3000, 0, -3000}, {-3000, 0, 3000}, {3000, 0, -3000}, {3000, 0, 3000}}, {0, 1, 2, 2, 1, 3});
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::ProcessState::ResetAll();
    }
};

TEST_F(SpeedTestTest, TheFirstCarReaches100KmhInAFewSeconds) {
    engine::GameObject* car = engine::Prefabs::Instantiate("Cars/rookie", {0, 0.6f, 0}, engine::Quaternion::identity());
    ASSERT_NE(car, nullptr);
    auto* test = car->AddComponent<game::SpeedTest>();
    test->timeToStart = 1;
    // At most 1500 steps of 0.02 s, or 30 s. The timeCounter test keeps the loop going during the
    // start delay, when the run has not begun.
    for (int i = 0; i < 50 * 30 && (test->timeCounter == 0 || test->isRun); ++i) engine->Step(0.02f);
    ASSERT_FALSE(test->isRun) << "reached the target speed within 30 s";
    std::printf("[speed] rookie 0-100 km/h in %.2f s\n", static_cast<double>(test->timeCounter));
    // The lower bound also catches a run that never started, since its counter would still be 0.
    EXPECT_GT(test->timeCounter, 3.0f);
    EXPECT_LT(test->timeCounter, 12.0f);
    // The loop ends with the step that ends the run, so the car has had no time to slow down.
    EXPECT_GE(test->carController->speed(), 100.0f);
    EXPECT_EQ(test->carController->inputs()->throttleInput, 0.0f) << "the throttle is released at the target";
}

} // namespace
