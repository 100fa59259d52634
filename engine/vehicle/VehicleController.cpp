#include "engine/vehicle/VehicleController.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kCurveSamples = 100;
constexpr float kFullTorqueShare = 0.7f;

Ref<VehicleController>& PlayerSlot() {
    static Ref<VehicleController> player;
    return player;
}

} // namespace

VehicleController::VehicleController() : inputs_(NewVehicleInputs()) { RebuildTorqueCurve(); }

VehicleController::VehicleController(const VehicleController& other)
    : Component(other),
      inputs_(NewVehicleInputs()),
      canControl_(other.canControl_),
      controlFlags_(other.controlFlags_),
      maxEngineTorque_(other.maxEngineTorque_),
      maxSpeed_(other.maxSpeed_),
      gearCount_(other.gearCount_),
      brakeTorque_(other.brakeTorque_),
      handbrakeTorque_(other.handbrakeTorque_),
      maxSteerAngle_(other.maxSteerAngle_),
      steeringSensitivity_(other.steeringSensitivity_),
      steeringAssistance_(other.steeringAssistance_),
      assistLinear_(other.assistLinear_),
      assistAngular_(other.assistAngular_),
      downForce_(other.downForce_),
      canUseNitro_(other.canUseNitro_),
      maxNitro_(other.maxNitro_),
      nitroCharges_(other.nitroCharges_),
      nitroSpeedBonus_(other.nitroSpeedBonus_),
      nitroAcceleration_(other.nitroAcceleration_),
      nitroClickToActivate_(other.nitroClickToActivate_),
      damageImpulse_(other.damageImpulse_),
      wheelDetachImpulse_(other.wheelDetachImpulse_),
      resetRequestSeconds_(other.resetRequestSeconds_),
      resetByCheckpoint_(other.resetByCheckpoint_) {
    RebuildTorqueCurve();
}

VehicleController::~VehicleController() = default;

void VehicleController::SetInputs(VehicleInputsRef record) { inputs_ = record ? std::move(record) : NewVehicleInputs(); }

VehicleInputsRef VehicleController::NewInputs() {
    inputs_ = NewVehicleInputs();
    return inputs_;
}

void VehicleController::SetMaxEngineTorque(float newtonMetres) {
    maxEngineTorque_ = std::max(0.0f, newtonMetres);
    RebuildTorqueCurve();
}

void VehicleController::SetMaxSpeed(float kmh) {
    maxSpeed_ = std::max(1.0f, kmh);
    RebuildTorqueCurve();
}

void VehicleController::RebuildTorqueCurve() {
    torqueCurve_.assign(kCurveSamples + 1, 0.0f);
    for (int i = 0; i <= kCurveSamples; ++i) {
        const float share = static_cast<float>(i) / kCurveSamples;
        const float fall = share <= kFullTorqueShare ? 1.0f : (1 - share) / (1 - kFullTorqueShare);
        torqueCurve_[static_cast<std::size_t>(i)] = maxEngineTorque_ * std::clamp(fall, 0.0f, 1.0f);
    }
}

float VehicleController::EngineTorqueAt(float speedKmh, float topKmh) const {
    if (topKmh <= 0 || speedKmh >= topKmh) return 0;
    const float at = std::max(0.0f, speedKmh) / topKmh * kCurveSamples;
    const int i = std::min(static_cast<int>(at), kCurveSamples - 1);
    const float t = at - static_cast<float>(i);
    return torqueCurve_[static_cast<std::size_t>(i)] * (1 - t) + torqueCurve_[static_cast<std::size_t>(i) + 1] * t;
}

float VehicleController::EffectiveTopSpeed() const {
    float top = maxSpeed_ * topSpeedMultiplier_ + (nitroActive_ ? nitroSpeedBonus_ : 0);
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

void VehicleController::UpdateGear(const VehicleInputs& in, float forwardSpeedKmh, float& drive, float& brake) {
    const float throttle = std::clamp(in.throttleInput, 0.0f, 1.0f);
    const float brakeInput = std::clamp(in.brakeInput, 0.0f, 1.0f);
    if (direction_ > 0 && brakeInput > 0.1f && throttle < 0.1f && forwardSpeedKmh < 1) direction_ = -1;
    if (direction_ < 0 && throttle > 0.1f && forwardSpeedKmh > -1) direction_ = 1;
    drive = direction_ > 0 ? throttle : brakeInput;
    brake = direction_ > 0 ? brakeInput : throttle;
    if (direction_ < 0) {
        currentGear_ = -1;
        return;
    }
    const float share = std::max(0.0f, forwardSpeedKmh) / std::max(1.0f, maxSpeed_ * topSpeedMultiplier_);
    currentGear_ = std::clamp(1 + static_cast<int>(share * static_cast<float>(gearCount_)), 1, gearCount_);
}

void VehicleController::SetCurrentNitro(float units) { currentNitro_ = std::clamp(units, 0.0f, maxNitro_); }

void VehicleController::StopNitro() {
    nitroActive_ = false;
    softRun_ = false;
}

void VehicleController::AddNitroEnergy(float units) { SetCurrentNitro(currentNitro_ + std::max(0.0f, units)); }

void VehicleController::ActivateSoftNitro() {
    if (currentNitro_ <= 0) return;
    softNitro_ = true;
    softRun_ = true;
    nitroActive_ = true;
}

void VehicleController::UpdateNitro(float dt) {
    const bool pressed = canControl_ && inputs_->boostInput > 0;
    const bool pressedNow = pressed && !boostHeld_;
    boostHeld_ = pressed;
    if (nitroClickToActivate_) {
        if (pressedNow && canUseNitro_ && nitroCharges_ > 0 && !nitroActive_) {
            --nitroCharges_;
            currentNitro_ = maxNitro_;
            softNitro_ = false;
            nitroActive_ = currentNitro_ > 0;
        }
    } else if (!softRun_) {
        nitroActive_ = pressed && canUseNitro_ && currentNitro_ > 0;
        if (nitroActive_) softNitro_ = false;
    }
    if (!nitroActive_) return;
    currentNitro_ = std::max(0.0f, currentNitro_ - dt);
    if (currentNitro_ <= 0) StopNitro();
}

void VehicleController::SetCheckpoint(Vector3 position, Quaternion rotation) {
    hasCheckpoint_ = true;
    checkpointPosition_ = position;
    checkpointRotation_ = rotation;
}

int VehicleController::RecordCollision(const Collision& collision) {
    onCarCollision.Invoke(*this, collision);
    const float impulse = collision.impulse.magnitude();
    damage_.strongestImpulse = std::max(damage_.strongestImpulse, impulse);
    if (impulse > damageImpulse_) damage_.repaired = false;
    if (impulse <= wheelDetachImpulse_ || collision.contacts.empty()) return -1;
    const Vector3 at = collision.contacts.front().point;
    int nearest = -1;
    float best = 0;
    const auto& all = wheels();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].detached) continue;
        const float d = (all[i].position - at).sqrMagnitude();
        if (nearest < 0 || d < best) {
            nearest = static_cast<int>(i);
            best = d;
        }
    }
    return nearest;
}

void VehicleController::NoteWheelDetached() {
    ++damage_.detachedWheels;
    if (onWheelDetached) onWheelDetached(damage_.detachedWheels);
}

bool VehicleController::CheckResetRequest(bool flipped, bool stuck, float dt) {
    if (!flipped && !stuck) {
        resetCountdown_ = resetRequestSeconds_;
        resetRequested_ = false;
        return false;
    }
    if (resetRequested_) return false;
    resetCountdown_ -= dt;
    if (resetCountdown_ > 0) return false;
    resetRequested_ = true;
    if (onResetRequest) {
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

void VehicleController::RestoreBodyState() {
    if (Rigidbody* body = rigidbody()) {
        body->SetConstraints(savedConstraints_);
        body->ResetInertiaTensor();
    }
}

} // namespace engine
