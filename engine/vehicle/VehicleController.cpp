/*
 * Holds the driving rules that need no physics of their own; the derived controller supplies body
 * and wheels and acts on the results. EffectiveInputs decides which input the car obeys, and
 * EffectiveTopSpeed how fast it may go. The collision and reset checks update the damage and
 * watchdog members, then return what is left for the derived class to do.
 */
#include "engine/vehicle/VehicleController.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {
namespace {

// Built on first call, so static initialisation order elsewhere doesn't matter.
Ref<VehicleController>& PlayerSlot() {
    static Ref<VehicleController> player;
    return player;
}

} // namespace

VehicleController::VehicleController() : inputs_(NewVehicleInputs()) {}

// A copy takes the settings and the nitro charges; run-time state starts afresh.
VehicleController::VehicleController(const VehicleController& other)
    : Component(other),
      inputs_(NewVehicleInputs()),
      canControl_(other.canControl_),
      controlFlags_(other.controlFlags_),
      engine_(other.engine_.settings()),
      gearbox_(other.gearbox_.settings()),
      steering_(other.steering_.settings()),
      nitro_(other.nitro_.settings()),
      damage_(other.damage_.settings()),
      watchdog_(other.watchdog_.settings()),
      brakeTorque_(other.brakeTorque_),
      handbrakeTorque_(other.handbrakeTorque_),
      downForce_(other.downForce_),
      airDrag_(other.airDrag_) {
    nitro_.SetCharges(other.nitro_.charges());
}

VehicleController::~VehicleController() = default;

void VehicleController::SetInputs(VehicleInputsRef record) {
    // EffectiveInputs dereferences the record unchecked, so null must never be stored.
    inputs_ = record ? std::move(record) : NewVehicleInputs();
}

VehicleInputsRef VehicleController::NewInputs() {
    inputs_ = NewVehicleInputs();
    return inputs_;
}

float VehicleController::EffectiveTopSpeed() const {
    float top = maxSpeed() * topSpeedMultiplier_ + (nitro_.active() ? nitro_.settings().speedBonus : 0);
    // Applied last, so it caps nitro too: 200 × 1.1 + 30 gives 250, and a limit of 120 makes it
    // 120. Zero is a real limit.
    if (speedLimit_ >= 0) top = std::min(top, speedLimit_);
    return top;
}

VehicleInputs VehicleController::EffectiveInputs() const {
    if (canControl_) return *inputs_;
    VehicleInputs parked;
    parked.handbrakeInput = 1;
    parked.shieldInput = inputs_->shieldInput;
    return parked;
}

int VehicleController::RecordCollision(const Collision& collision) {
    // Listeners run first and still see the damage record from before this hit.
    onCarCollision.Invoke(*this, collision);
    const Vector3* contact = collision.contacts.empty() ? nullptr : &collision.contacts.front().point;
    return damage_.RecordHit(collision.impulse.magnitude(), contact, wheels());
}

void VehicleController::NoteWheelDetached() {
    const int count = damage_.NoteWheelDetached();
    if (onWheelDetached) onWheelDetached(count);
}

bool VehicleController::CheckResetRequest(bool flipped, bool stuck, float dt) {
    if (!watchdog_.Step(flipped, stuck, dt)) return false;
    if (onResetRequest) {
        // The watchdog stays run out, so an ignored request isn't repeated until the car recovers.
        onResetRequest();
        return false;
    }
    return true;
}

VehicleController* VehicleController::playerVehicle() { return PlayerSlot().get(); }
void VehicleController::SetPlayerVehicle(VehicleController* vehicle) { PlayerSlot() = Ref<VehicleController>(vehicle); }

void VehicleController::SaveBodyState() {
    if (Rigidbody* body = rigidbody()) savedConstraints_ = body->constraints();
}

// Needs an earlier SaveBodyState; until then the saved constraints are 0 and would overwrite the
// body's own.
void VehicleController::RestoreBodyState() {
    if (Rigidbody* body = rigidbody()) {
        body->SetConstraints(savedConstraints_);
        body->ResetInertiaTensor();
    }
}

} // namespace engine
