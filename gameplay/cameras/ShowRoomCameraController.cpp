/*
 * Static calls reach the one showroom through `instance`: the view functions all end in
 * SetTrigger, and each call copes with there being no showroom. Awake must come first, as it sets
 * the instance, completes the rig, subscribes to the vehicle events and records the free-look
 * pose; Start then stores the turntable angles and shows the current vehicle. The angles and the
 * last live camera live outside the component, in State(), until the process-state callback clears
 * them together with the instance.
 */
#include "gameplay/cameras/ShowRoomCameraController.h"

#include "data/managers/DataManager.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/extensions/TransformExtend.h"

namespace game {
namespace {

struct Shared {
    engine::Vector3 originAngle;
    engine::Ref<engine::VirtualCamera> liveCamera;
};

Shared& State() {
    static Shared shared;
    // The static initialiser runs once, so the callback is registered a single time however often
    // State() is called. The callback can use `shared` without capturing it because it has static
    // storage.
    static const bool registered = [] {
        engine::ProcessState::Register("game::ShowRoomCameraController", [] {
            shared = {};
            ShowRoomCameraController::instance.reset();
        });
        return true;
    }();
    (void)registered;
    return shared;
}

} // namespace

engine::Transform* ShowRoomCameraController::vehiclePos() {
    const ShowRoomCameraController* showroom = instance.get();
    return showroom ? showroom->_vehiclePos.get() : nullptr;
}

engine::Vector3 ShowRoomCameraController::originAngle() { return State().originAngle; }
engine::VirtualCamera* ShowRoomCameraController::liveCamera() { return State().liveCamera.get(); }

void ShowRoomCameraController::ViewCar() { SetTrigger(kViewCar); }
void ShowRoomCameraController::ViewLazang() { SetTrigger(kViewLazang); }
void ShowRoomCameraController::ViewDeco() { SetTrigger(kViewDeco); }

void ShowRoomCameraController::FreeLook() {
    if (ShowRoomCameraController* showroom = instance.get()) {
        // The pose is the one Awake recorded, so an orbit left over from earlier dragging does not
        // carry over into the next free look.
        if (engine::FreeLookCamera* free = showroom->freeLookCamera.get())
            free->ForceCameraPosition(showroom->freeLookStartCameraPosition, showroom->freelookStartQuaternion);
    }
    SetTrigger(kFreeLook);
}

void ShowRoomCameraController::SetTrigger(const std::string& state) {
    ShowRoomCameraController* showroom = instance.get();
    if (!showroom) return;
    if (engine::Animator* machine = showroom->animator.get()) machine->SetTrigger(state);
    // The live child as it is now: the state machine switches on its next update.
    const engine::StateDrivenCamera* rig = showroom->drivenCamera.get();
    engine::VirtualCameraBase* live = rig ? rig->LiveChild() : nullptr;
    // A live child of another camera type makes the cast give nullptr and so clears the stored
    // camera. Without a rig or a live child the previous camera stays.
    if (live) State().liveCamera = dynamic_cast<engine::VirtualCamera*>(live);
}

void ShowRoomCameraController::UpdatePan(float x, float y) {
    const ShowRoomCameraController* showroom = instance.get();
    engine::FreeLookCamera* free = showroom ? showroom->freeLookCamera.get() : nullptr;
    if (!free) return;
    free->xAxis.inputAxisValue = x;
    free->yAxis.inputAxisValue = y;
}

void ShowRoomCameraController::UpdatePanOffset(engine::Vector2& offset) {
    ShowRoomCameraController* showroom = instance.get();
    if (!showroom) {
        offset = {0, 0};
        return;
    }
    // Only y is refreshed. Without a free-look camera the caller gets the value read last.
    if (const engine::FreeLookCamera* free = showroom->freeLookCamera.get())
        showroom->positionOffset.y = free->yAxis.value;
    offset = showroom->positionOffset;
}

void ShowRoomCameraController::Awake() {
    instance = this;
    if (!DataManager::VehicleDatas) {
        // Opened without the game data (not through the start scene): start over from there.
        bailedOut_ = true;
        // Leaving here means no subscriptions and no recorded pose; `bailedOut_` makes Start
        // return early as well.
        engine::SceneManager::LoadScene(0, engine::LoadSceneMode::Single);
        return;
    }
    // References that are already set win; the search only fills gaps. The rig comes before the
    // animator, which falls back to the rig's animated target.
    if (!drivenCamera) drivenCamera = GetComponentInChildren<engine::StateDrivenCamera>(true);
    if (!animator && drivenCamera) animator = drivenCamera->animatedTarget;
    vehicleSubscription_ =
        ItemDatas<VehicleBase>::OnChanged.Subscribe(this, &ShowRoomCameraController::OnVehicleChanged);
    upgradeSubscription_ = VehicleBase::OnUpgradeChanged.Subscribe(this, &ShowRoomCameraController::OnUpgradeChanged);
    // Read here, before FreeLook() needs it as the pose to return to.
    if (const engine::FreeLookCamera* free = freeLookCamera.get()) {
        freeLookStartCameraPosition = free->transform()->position();
        freelookStartQuaternion = free->transform()->rotation();
    }
}

void ShowRoomCameraController::Start() {
    if (bailedOut_) return;
    if (const engine::Transform* turntable = _vehiclePos.get()) State().originAngle = turntable->localEulerAngles();
    // Shows the vehicle that is already current instead of waiting for the next change event. This
    // first display emits the change particle too.
    if (DataManager::VehicleDatas) OnVehicleChanged(DataManager::VehicleDatas->current());
}

void ShowRoomCameraController::OnVehicleChanged(const std::shared_ptr<VehicleBase>& vehicle) {
    // A repeated event for the vehicle on display neither rebuilds the car nor emits a particle.
    if (!vehicle || vehicle == currentCar) return;
    engine::Transform* turntable = _vehiclePos.get();
    // Clears only after a car has been shown, so on the first display children already under the
    // turntable stay.
    if (currentCar && turntable) Base::TransformExtend::ClearChild(turntable);
    currentCar = vehicle;
    if (turntable) {
        if (engine::GameObject* copy = engine::Prefabs::Instantiate(vehicle->model, turntable)) {
            // The copy is centred on the turntable and parked before the vehicle's listener and
            // options are applied to it.
            copy->transform()->SetLocalPosition(engine::Vector3::zero());
            Park(*copy);
            VehicleBase::SetListener(copy, true);
            vehicle->SetOptionsChanged(copy);
        }
    }
    if (engine::ParticleSystem* fx = fxOnChanged.get()) fx->Emit(1);
}

void ShowRoomCameraController::OnUpgradeChanged(const std::shared_ptr<UpgradeItem>& /*upgrade*/) {
    if (engine::ParticleSystem* fx = fxOnUpgrade.get()) fx->Emit(1);
}

void ShowRoomCameraController::Park(engine::GameObject& car) {
    // Both components are optional and are looked up on the car's root object; a missing one is
    // skipped.
    if (auto* vehicle = car.GetComponent<engine::VehicleController>()) vehicle->SetCanControl(false);
    if (auto* body = car.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

void ShowRoomCameraController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(animator);
    map.Remap(_vehiclePos);
    map.Remap(drivenCamera);
    map.Remap(freeLookCamera);
    map.Remap(fxOnChanged);
    map.Remap(fxOnUpgrade);
}

} // namespace game
