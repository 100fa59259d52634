/*
 * Covers three scene components through the same engine fixture: a constraint that copies a
 * weighted rotation from other objects, an animator that returns to its entry state when enabled
 * again, and a canvas that refers to its camera weakly. The tests set up objects, step the engine
 * so that components update and pending destruction takes effect, then read the result.
 */
#include "engine/camera/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/RotationConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ConstraintAndAnimatorTest : public testing_support::EngineTest {};

struct RotationCase {
    // Also used as the suffix of the generated test name, so it may hold only letters, digits and
    // underscores and must be unique.
    const char* what;
    float weightA;
    float weightB;
    float constraintWeight;
    float expectedYaw;
};

class RotationConstraintCases : public ConstraintAndAnimatorTest, public testing::WithParamInterface<RotationCase> {};

// The sources face yaw 0 and 90. Weights 1 and 3 give 90 * 3 / 4 = 67.5. With only B weighted the
// mean is 90, and a constraint weight of 0.5 goes half the way from the resting yaw 0, which gives
// 45.
TEST_P(RotationConstraintCases, TakesTheWeightedMeanRotationOfItsSources) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetRotation(Quaternion::Euler(0, 0, 0));
    b->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* follower = GameObject::Create("Follower")->AddComponent<RotationConstraint>();
    follower->AddSource({a->transform(), GetParam().weightA});
    follower->AddSource({b->transform(), GetParam().weightB});
    follower->weight = GetParam().constraintWeight;
    Step();
    EXPECT_NEAR(follower->transform()->eulerAngles().y, GetParam().expectedYaw, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationConstraintCases,
                         testing::Values(RotationCase{"one_source", 1, 0, 1, 0}, RotationCase{"even_pair", 1, 1, 1, 45},
                                         RotationCase{"three_to_one", 1, 3, 1, 67.5f},
                                         RotationCase{"half_weight_from_rest", 0, 1, 0.5f, 45}),
                         [](const testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.what); });

TEST_F(ConstraintAndAnimatorTest, RotationConstraintWithoutLiveSourcesKeepsItsRotation) {
    GameObject* a = GameObject::Create("A");
    a->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    auto* follower = GameObject::Create("Follower")->AddComponent<RotationConstraint>();
    follower->AddSource({a->transform(), 1});
    // The offset is added to the source's yaw: 30 + 10 = 40.
    follower->rotationOffset = {0, 10, 0};
    Step();
    EXPECT_NEAR(follower->transform()->eulerAngles().y, 40, 1e-2f);
    Destroy(a);
    // Destroy takes effect at the end of a frame, so the second step is the one that runs with the
    // source gone. The follower must hold 40 and not fall back to its rest rotation.
    Step();
    Step();
    EXPECT_NEAR(follower->transform()->eulerAngles().y, 40, 1e-2f);
}

TEST_F(ConstraintAndAnimatorTest, AnAnimatorEnabledAgainStartsAtItsEntryStateWithNothingPending) {
    auto* animator = GameObject::Create("Rig")->AddComponent<Animator>();
    animator->AddState("Idle");
    animator->AddState("Win");
    animator->AddState("Fly");
    animator->SetTrigger("Win");
    Step();
    ASSERT_EQ(animator->currentState(), "Win");
    // This trigger is still pending when the object is switched off. If it survived, the step
    // after reactivation would move the animator to Fly.
    animator->SetTrigger("Fly");
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    // Idle is the entry state because it was added first.
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->IsTriggerPending("Fly"));
    Step();
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(ConstraintAndAnimatorTest, ACanvasRecordsItsRenderModeAndCamera) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceOverlay);
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->worldCamera = camera;
    EXPECT_EQ(canvas->worldCamera.get(), camera);
    Destroy(camera->gameObject());
    // The camera goes away at the end of this frame, and only then does the canvas's reference
    // read empty.
    Step();
    EXPECT_FALSE(canvas->worldCamera) << "held weakly";
}

} // namespace
