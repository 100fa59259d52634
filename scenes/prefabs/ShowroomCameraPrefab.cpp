/*
 * Builds the garage's camera setup and the drag area used with it. The rig ties animator states to
 * virtual cameras by name: the controller's state constants name the state, the camera object and
 * the instruction that pairs them, and the brain on the main camera blends between views. The
 * turntable is the shared target that each of these cameras looks at.
 */
#include "scenes/prefabs/ShowroomCameraPrefab.h"

#include "engine/camera/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/cameras/PanController.h"
#include "gameplay/cameras/ShowRoomCameraController.h"
#include "scenes/prefabs/UiParts.h"

#include <string>

namespace game::prefabs {
namespace {

using engine::Vector3;

/// One viewpoint: where its camera stands relative to the turntable (metres).
struct Viewpoint {
    const char* state;
    Vector3 position;
};

// With the turntable at the origin the cameras stand about 7.0, 3.0 and 5.0 metres away; the first
// is the square root of 4.5² + 1.8² + 5.0². The first entry also gives the free orbit its starting
// position, so reordering the table moves that too.
constexpr Viewpoint kViewpoints[] = {
    {ShowRoomCameraController::kViewCar, {4.5f, 1.8f, 5.0f}},
    {ShowRoomCameraController::kViewLazang, {2.6f, 0.5f, 1.4f}},
    {ShowRoomCameraController::kViewDeco, {-1.5f, 2.6f, -4.0f}},
};
/// Seconds the rig blends between viewpoints.
constexpr float kBlendSeconds = 0.8f;

engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent) {
    auto* fx = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
    fx->startLifetime = 1.0f;
    fx->startSpeed = 2.0f;
    return fx;
}

} // namespace

ShowRoomCameraController* BuildShowroomCamera(engine::Transform* parent) {
    engine::ActivationScope scope;
    auto* main = engine::GameObject::Create("Main Camera", parent);
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>();
    main->AddComponent<engine::CameraBrain>()->blendTime = kBlendSeconds;

    auto* root = engine::GameObject::Create("ShowRoom", parent);
    auto* showroom = root->AddComponent<ShowRoomCameraController>();
    engine::Transform* turntable = engine::GameObject::Create("vehiclePos", root->transform())->transform();
    showroom->_vehiclePos = turntable;
    showroom->fxOnChanged = Burst("fxOnChanged", root->transform());
    showroom->fxOnUpgrade = Burst("fxOnUpgrade", root->transform());

    auto* rig = engine::GameObject::Create("ShowRoomCameras", root->transform());
    auto* driven = rig->AddComponent<engine::StateDrivenCamera>();
    auto* animator = rig->AddComponent<engine::Animator>();
    // The state-driven camera reads its state from this animator, so the states added below must
    // match the names in its instructions.
    driven->animatedTarget = animator;
    driven->lookAt = turntable;
    for (const Viewpoint& view : kViewpoints) {
        animator->AddState(view.state);
        auto* camera = engine::GameObject::Create(view.state, rig->transform())->AddComponent<engine::VirtualCamera>();
        // With no body behaviour the camera stays at the position from the table, while the hard
        // look-at turns it to face the turntable.
        camera->body = engine::CameraBody::DoNothing;
        camera->aim = engine::CameraAim::HardLookAt;
        camera->lookAt = turntable;
        camera->transform()->SetPosition(view.position);
        driven->instructions.push_back({view.state, camera});
    }
    animator->AddState(ShowRoomCameraController::kFreeLook);
    auto* free = engine::GameObject::Create(ShowRoomCameraController::kFreeLook, rig->transform())
                     ->AddComponent<engine::FreeLookCamera>();
    free->follow = turntable;
    free->lookAt = turntable;
    free->transform()->SetPosition(kViewpoints[0].position);
    // The free orbit needs its own state and instruction like the fixed views, since the loop
    // covers only the table.
    driven->instructions.push_back({ShowRoomCameraController::kFreeLook, free});
    showroom->freeLookCamera = free;
    return showroom;
}

PanController* BuildPanArea(engine::Transform* canvas) {
    engine::ActivationScope scope;
    auto* root = ui_parts::Rect("PanController", canvas, {1920, 1080});
    auto* pan = root->AddComponent<PanController>();
    // Repeats the 1920 x 1080 of both rectangles, so a change of the drag area's size has to be
    // made in all three places.
    pan->maxDelta = {1920, 1080};
    pan->touchArea = ui_parts::Rect("PanTouchArea", root->transform(), {1920, 1080})->AddComponent<PanTouchArea>();
    return pan;
}

} // namespace game::prefabs
