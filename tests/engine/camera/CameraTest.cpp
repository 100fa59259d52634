/*
 * Exercises the camera stack from the rigs up to the rendered picture. Virtual cameras compute a
 * state, the brain picks one of them by priority and activation order, and its own transform takes
 * that pose by a cut or a blend. Most tests build a scene with the two fixture helpers, change
 * priorities or activity, and step the engine so that the brain chooses again. The body, path and
 * state-driven tests call UpdateCameraState directly and need no brain.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
protected:
    // Body and aim do nothing here, so the rig stays at the given position and tests can compare
    // exact coordinates. The component is added to an active object, so rigs count as activated in
    // the order they are created.
    VirtualCamera* Rig(const char* name, Vector3 at, int priority) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<VirtualCamera>();
        cam->body = CameraBody::DoNothing;
        cam->aim = CameraAim::DoNothing;
        cam->priority = priority;
        return cam;
    }
    // The brain sits on the same object as the Camera, so moving its own transform moves the view.
    // The tag is what lets Camera::main() find that object.
    CameraBrain* MainCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->AddComponent<Camera>();
        return go->AddComponent<CameraBrain>();
    }
};

TEST_F(CameraTest, HighestPriorityWinsAndTiesGoToTheLatestActivated) {
    CameraBrain* brain = MainCamera();
    // With a cut the brain reaches the chosen rig within the same step. A blend would leave it at
    // an in-between position and break the position check below.
    brain->blendStyle = CameraBrain::BlendStyle::Cut;
    VirtualCamera* map = Rig("map", {0, 50, 0}, 10);
    VirtualCamera* player = Rig("player", {0, 2, -5}, 10);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), player); // same priority, activated later

    map->priority = 99;
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), map);
    EXPECT_EQ(Camera::main()->transform()->position(), (Vector3{0, 50, 0}));

    player->priority = 99;
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), player); // tie: the player rig was activated later
    // Switching the object off and on counts as a new activation, so map is now the latest and
    // wins the tie at 99.
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), map);
    player->priority = 100;
    player->priority = 99; // changing a priority back is no activation
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), map);

    player->SetEnabled(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), map);
}

TEST_F(CameraTest, CamerasAndGroupsOffTheLiveHierarchyAreLeftAlone) {
    CameraBrain* brain = MainCamera();
    brain->blendStyle = CameraBrain::BlendStyle::Cut;
    // The fallback has the lowest priority, so it can be active only if the brain ignores the
    // original, doomed, parked and copied rigs, all at 99.
    VirtualCamera* base = Rig("base", {0, 0, 0}, 10);
    VirtualCamera* original = Rig("original", {1, 0, 0}, 99);
    VirtualCamera* doomed = Rig("doomed", {2, 0, 0}, 99);
    GameObject* holder = GameObject::Create("holder");
    VirtualCamera* parked = Rig("parked", {3, 0, 0}, 99);
    parked->transform()->SetParent(holder->transform());
    holder->SetActive(false);
    original->gameObject()->SetActive(false);
    // A copy of an inactive original, switched on under an inactive parent, has not run yet.
    auto* copy = Instantiate(original->gameObject(), holder->transform())->GetComponent<VirtualCamera>();
    // This sets only the copy's own flag. Its parent is still inactive, so the camera is not live
    // until holder is switched on.
    copy->gameObject()->SetActive(true);
    DestroyImmediate(doomed->gameObject());
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), base);
    // One call brings both children of holder to life, with equal priority. The copy was parented
    // after the parked rig, and it wins as the later activation.
    holder->SetActive(true);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), copy) << "the copy was activated after the parked camera";

    // The brain moves every group on an active object, switched on or not.
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({4, 0, 0});
    auto* group = GameObject::Create("group")->AddComponent<TargetGroup>();
    // With a single target the group's place is simply that target's position, (4, 0, 0).
    group->targets = {{target->transform()}};
    group->SetEnabled(false);
    auto* hidden = GameObject::Create("hidden", holder->transform())->AddComponent<TargetGroup>();
    hidden->targets = {{target->transform()}};
    // The hidden group was created while holder was active, so holder has to go inactive before
    // the step. The group then stays at the origin.
    holder->SetActive(false);
    Step();
    EXPECT_EQ(group->transform()->position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(hidden->transform()->position(), Vector3::zero());
}

TEST_F(CameraTest, BlendMovesFromTheOldCameraToTheNewOverTheBlendTime) {
    CameraBrain* brain = MainCamera();
    brain->blendStyle = CameraBrain::BlendStyle::Linear;
    brain->blendTime = 1.0f;
    VirtualCamera* a = Rig("a", {0, 0, 0}, 10);
    VirtualCamera* b = Rig("b", {10, 0, 0}, 5);
    engine->Step(0.25f);
    EXPECT_FALSE(brain->IsBlending()); // the first camera cuts in

    // Raising b above a starts the blend in the next step, and that step still shows progress 0.
    // The time of the switching frame is not counted.
    b->priority = 20;
    engine->Step(0.25f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->BlendProgress(), 0.0f);
    engine->Step(0.25f);
    // Two quarter-second steps of a one-second blend give progress 0.5, and halfway between x = 0
    // and x = 10 is x = 5.
    engine->Step(0.25f);
    EXPECT_FLOAT_EQ(brain->BlendProgress(), 0.5f);
    EXPECT_NEAR(brain->transform()->position().x, 5.0f, 1e-4f);
    engine->Step(0.25f);
    // The fourth counted step completes the full second, so the blend ends and the brain rests on
    // b.
    engine->Step(0.25f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_NEAR(brain->transform()->position().x, 10.0f, 1e-4f);
    (void)a;
}

TEST_F(CameraTest, ManualBrainOnlyMovesWhenAsked) {
    CameraBrain* brain = MainCamera();
    brain->updateMethod = CameraBrain::UpdateMethod::ManualUpdate;
    Rig("a", {3, 0, 0}, 10);
    // An ordinary step must not even select a camera in this mode. Both the selection and the move
    // wait for the ManualUpdate call.
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    brain->ManualUpdate();
    EXPECT_NEAR(brain->transform()->position().x, 3.0f, 1e-4f);
}

TEST_F(CameraTest, BodiesFollowTheirTargets) {
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition({10, 0, 0});
    car->transform()->SetEulerAngles({0, 90, 0}); // facing +x
    VirtualCamera* chase = Rig("chase", {}, 10);
    chase->body = CameraBody::Transposer;
    chase->bindingMode = BindingMode::LockToTarget;
    // The offset is in the car's own axes. The yaw of 90 turns its local -z into world -x, so (0,
    // 2, -5) becomes (-5, 2, 0) and the camera stands at (5, 2, 0).
    chase->followOffset = {0, 2, -5};
    chase->aim = CameraAim::HardLookAt;
    chase->follow = car->transform();
    chase->lookAt = car->transform();
    chase->UpdateCameraState(0.1f);
    EXPECT_NEAR(chase->state().position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(chase->state().position.y, 2.0f, 1e-4f);
    EXPECT_GT(Vector3::Dot(chase->transform()->forward(), Vector3::right()), 0.9f);

    // Damped: a moved target is not reached at once, but is after a while.
    chase->bodyDamping = 1.0f;
    car->transform()->SetPosition({20, 0, 0});
    chase->UpdateCameraState(0.1f);
    // The car moved from x = 10 to x = 20, so the camera's goal moved from 5 to 15. One update of
    // 0.1 s with damping must still be clearly short of it.
    EXPECT_LT(chase->state().position.x, 14.0f);
    // Three more seconds of updates bring the camera within 0.01 of the goal.
    for (int i = 0; i < 30; ++i) chase->UpdateCameraState(0.1f);
    EXPECT_NEAR(chase->state().position.x, 15.0f, 0.01f);

    GameObject* pathObject = GameObject::Create("path");
    auto* path = pathObject->AddComponent<DollyPath>();
    path->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    VirtualCamera* dolly = Rig("dolly", {}, 10);
    dolly->body = CameraBody::TrackedDolly;
    dolly->path = path;
    // The position is a fraction of the path. Both legs are 10 long, so 0.75 lies halfway along
    // the second leg, at (10, 0, 5).
    dolly->pathPosition = 0.75f;
    dolly->UpdateCameraState(0.1f);
    EXPECT_NEAR(dolly->state().position.x, 10.0f, 1e-4f);
    EXPECT_NEAR(dolly->state().position.z, 5.0f, 1e-4f);
}

TEST_F(CameraTest, StateDrivenCameraShowsTheChildOfTheAnimatorState) {
    GameObject* rig = GameObject::Create("rig");
    auto* animator = rig->AddComponent<Animator>();
    animator->AddState("3rdFree");
    animator->AddState("Booster");
    auto* driven = rig->AddComponent<StateDrivenCamera>();
    driven->animatedTarget = animator;
    VirtualCamera* run = nullptr;
    VirtualCamera* boost = nullptr;
    for (auto [name, x] : {std::pair{"run", 1.0f}, std::pair{"boost", 2.0f}}) {
        GameObject* child = GameObject::Create(name, rig->transform());
        child->transform()->SetPosition({x, 0, 0});
        auto* cam = child->AddComponent<VirtualCamera>();
        cam->body = CameraBody::DoNothing;
        cam->aim = CameraAim::DoNothing;
        (std::string(name) == "run" ? run : boost) = cam;
    }
    // State names are matched to child cameras here. The first state added is the animator's
    // current one, which makes run the live child before any step.
    driven->instructions = {{"3rdFree", run}, {"Booster", boost}};
    // A child of a state-driven camera is shown through its parent and does not compete for the
    // brain on its own.
    EXPECT_FALSE(run->isTopLevel());
    EXPECT_EQ(driven->LiveChild(), run);
    animator->SetTrigger("Booster");
    EXPECT_EQ(driven->LiveChild(), run); // switches when the animator updates
    Step();
    EXPECT_EQ(driven->LiveChild(), boost);
    EXPECT_FALSE(animator->IsTriggerPending("Booster"));
    driven->UpdateCameraState(0.1f);
    EXPECT_NEAR(driven->state().position.x, 2.0f, 1e-4f);

    // A cleared trigger never fires.
    animator->SetTrigger("3rdFree");
    animator->ResetTrigger("3rdFree");
    Step();
    EXPECT_EQ(animator->currentState(), "Booster");
}

TEST_F(CameraTest, ScreenshotIsAPngOfTheScaledCameraSize) {
    auto* cam = GameObject::Create("shot")->AddComponent<Camera>();
    cam->SetTargetSize(8, 4);
    // The scale multiplies both sides of the target size: 8 x 4 becomes 16 x 8.
    const auto texture = cam->Render(2);
    EXPECT_EQ(texture.width(), 16);
    EXPECT_EQ(texture.height(), 8);
    const auto path = dataDir.path() / "SS-test.png";
    ASSERT_TRUE(cam->SaveScreenshot(path, 2));
    const auto bytes = texture.EncodeToPNG();
    // A PNG starts with an 8-byte signature whose second to fourth bytes spell PNG, so real
    // content must be longer than that.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    // The saved file comes from the same camera at the same scale, so it must be as long as the
    // encoding made in memory.
    EXPECT_EQ(std::filesystem::file_size(path), bytes.size());
}

} // namespace
