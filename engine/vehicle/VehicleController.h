#pragma once
// The vehicle controller: the component that drives one car. This base holds
// the rules and state, each part a value member with its own settings and
// state: the engine and its torque curve, the gearbox, the steering with its
// assistance, the nitro (rules in VehicleNitro.h), the crash damage and the
// reset watchdog. It adds the input record, the control switches and flags,
// the speed limits, the brakes and the callbacks. The physics (speed, wheels,
// grounding, drifting, repair and reset) comes from the derived controller:
// RaycastVehicleController on Bullet in the game, or FakeVehicleController in
// tests of game logic.
//
// Units: vehicle speed km/h (signed along the car's forward axis), torque N·m, angles
// degrees, nitro in units.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/vehicle/CrashDamage.h"
#include "engine/vehicle/Gearbox.h"
#include "engine/vehicle/ResetWatchdog.h"
#include "engine/vehicle/SteeringAssist.h"
#include "engine/vehicle/VehicleEngine.h"
#include "engine/vehicle/VehicleInputs.h"
#include "engine/vehicle/VehicleNitro.h"
#include "engine/vehicle/VehicleWheel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Rigidbody;
struct Collision;

class VehicleController : public Component {
public:
    VehicleController();
    VehicleController(const VehicleController& other);
    ~VehicleController() override;

    // ---- input and control ---------------------------------------------------
    /// The record read every fixed step (never null).
    const VehicleInputsRef& inputs() const { return inputs_; }
    /// Reads `record` from now on (a null record is replaced by a fresh one).
    void SetInputs(VehicleInputsRef record);
    /// Switches to a fresh record with every input 0 and returns it.
    VehicleInputsRef NewInputs();
    /// When off the car gets no throttle, steering, nitro or brake from its
    /// record and holds the handbrake (a parked car).
    bool canControl() const { return canControl_; }
    void SetCanControl(bool on) { canControl_ = on; }
    /// Code (an AI driver) writes the record rather than the input layer.
    bool externalController() const { return externalController_; }
    void SetExternalController(bool on) { externalController_ = on; }
    bool aiControl() const { return aiControl_; }
    void SetAIControl(bool on) { aiControl_ = on; }
    /// Control flags stored for the game and the on-screen controls (−1 all).
    int controlFlags() const { return controlFlags_; }
    void SetControlFlags(int flags) { controlFlags_ = flags; }

    // ---- engine, gears, speed ------------------------------------------------
    bool engineRunning() const { return engine_.running(); }
    void SetEngineRunning(bool on) { engine_.SetRunning(on); }
    void StartEngine() { engine_.SetRunning(true); }
    void KillEngine() { engine_.SetRunning(false); }
    /// Peak engine torque at the driven wheels (N·m) and top speed (km/h);
    /// changing either rebuilds the torque curve.
    float maxEngineTorque() const { return engine_.settings().maxTorque; }
    void SetMaxEngineTorque(float newtonMetres) { engine_.SetMaxTorque(newtonMetres); }
    float maxSpeed() const { return engine_.settings().maxSpeed; }
    void SetMaxSpeed(float kmh) { engine_.SetMaxSpeed(kmh); }
    /// Torque curve: full torque up to 70 % of the top speed, then falling
    /// linearly to 0 at the top speed (sampled every 1 % of it).
    void RebuildTorqueCurve() { engine_.RebuildTorqueCurve(); }
    /// Torque available at `speedKmh` when the top speed is `topKmh` (N·m).
    float EngineTorqueAt(float speedKmh, float topKmh) const { return engine_.TorqueAt(speedKmh, topKmh); }
    /// Forward gear 1..`gearCount` by speed, or −1 in reverse.
    int currentGear() const { return gearbox_.currentGear(); }
    int gearCount() const { return gearbox_.settings().gearCount; }
    /// +1 driving forwards, −1 in reverse (brake held at a standstill).
    int direction() const { return gearbox_.direction(); }
    /// Top-speed multiplier (1 = the model's top speed), set by the game.
    float topSpeedMultiplier() const { return topSpeedMultiplier_; }
    void SetTopSpeedMultiplier(float factor) { topSpeedMultiplier_ = factor < 0 ? 0 : factor; }
    /// Hard speed limit (km/h), −1 for none.
    float speedLimit() const { return speedLimit_; }
    void SetSpeedLimit(float kmh) { speedLimit_ = kmh < 0 ? -1 : kmh; }
    /// The top speed that holds now (km/h): max speed × multiplier, plus the
    /// nitro bonus while nitro is active, capped by the speed limit.
    float EffectiveTopSpeed() const;
    /// Drag of the running engine on the driven wheels off the throttle (N·m).
    float engineBrakeTorque() const { return engine_.settings().brakeTorque; }
    void SetEngineBrakeTorque(float newtonMetres) { engine_.SetBrakeTorque(newtonMetres); }
    /// Air drag: a force of airDrag × speed² against the motion (N per (m/s)²).
    float airDrag() const { return airDrag_; }
    void SetAirDrag(float newtonsPerSquareMetrePerSecond) { airDrag_ = std::max(0.0f, newtonsPerSquareMetrePerSecond); }
    /// Brake torque of a full brake (N·m) and of the handbrake on the rear wheels.
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float newtonMetres) { brakeTorque_ = newtonMetres; }
    float handbrakeTorque() const { return handbrakeTorque_; }
    void SetHandbrakeTorque(float newtonMetres) { handbrakeTorque_ = newtonMetres; }
    /// Brake and handbrake the car applied in the last step (0..1).
    float appliedBrake() const { return appliedBrake_; }
    float appliedHandbrake() const { return appliedHandbrake_; }

    // ---- steering (rules in SteeringAssist.h) ------------------------------------
    /// Full-lock angle of the front wheels (degrees) at a standstill.
    float maxSteerAngle() const { return steering_.settings().maxSteerAngle; }
    void SetMaxSteerAngle(float degrees) { steering_.settings().maxSteerAngle = degrees; }
    /// Scales the steering angle (1 = as authored).
    float steeringSensitivityFactor() const { return steering_.settings().sensitivity; }
    void SetSteeringSensitivityFactor(float factor) { steering_.settings().sensitivity = factor; }
    /// Steering assistance on or off and its strengths (0..1, default 0.85 each).
    bool steeringAssistance() const { return steering_.settings().assistance; }
    void SetSteeringAssistance(bool on) { steering_.settings().assistance = on; }
    float steeringAssistanceLinear() const { return steering_.settings().linear; }
    void SetSteeringAssistanceLinear(float strength) { steering_.settings().linear = strength; }
    float steeringAssistanceAngular() const { return steering_.settings().angular; }
    void SetSteeringAssistanceAngular(float strength) { steering_.settings().angular = strength; }
    /// Extra downward push: an acceleration of downForce × speed (m/s) ÷ 100 m/s².
    float downForce() const { return downForce_; }
    void SetDownForce(float value) { downForce_ = value; }

    // ---- nitro (rules in VehicleNitro.h) ---------------------------------------------
    bool canUseNitro() const { return nitro_.settings().canUse; }
    void SetCanUseNitro(bool on) { nitro_.settings().canUse = on; }
    /// Tank size and content (units).
    float maxNitro() const { return nitro_.settings().maxNitro; }
    void SetMaxNitro(float units) { nitro_.SetMaxNitro(units); }
    float currentNitro() const { return nitro_.current(); }
    void SetCurrentNitro(float units) { nitro_.SetCurrent(units); }
    int nitroCharges() const { return nitro_.charges(); }
    void SetNitroCharges(int count) { nitro_.SetCharges(count); }
    void AddNitroCharges(int count) { nitro_.SetCharges(nitro_.charges() + count); }
    bool nitroActive() const { return nitro_.active(); }
    /// Stops nitro at once (the tank keeps what is left).
    void StopNitro() { nitro_.Stop(); }
    bool softNitro() const { return nitro_.soft(); }
    void SetSoftNitro(bool on) { nitro_.SetSoft(on); }
    void AddNitroEnergy(float units) { nitro_.AddEnergy(units); }
    void ActivateSoftNitro() { nitro_.ActivateSoft(); }
    /// Top-speed bonus (km/h) and thrust (m/s²) of active nitro.
    float nitroSpeedBonus() const { return nitro_.settings().speedBonus; }
    void SetNitroSpeedBonus(float kmh) { nitro_.settings().speedBonus = kmh; }
    float nitroAcceleration() const { return nitro_.settings().acceleration; }
    void SetNitroAcceleration(float metresPerSecond2) { nitro_.settings().acceleration = metresPerSecond2; }
    bool nitroClickToActivate() const { return nitro_.settings().clickToActivate; }
    void SetNitroClickToActivate(bool click) { nitro_.settings().clickToActivate = click; }
    /// Units active nitro burns a second.
    float nitroDrainRate() const { return nitro_.settings().drainRate; }
    void SetNitroDrainRate(float unitsPerSecond) {
        nitro_.settings().drainRate = unitsPerSecond < 0 ? 0 : unitsPerSecond;
    }

    // ---- damage and reset ------------------------------------------------------
    const VehicleDamage& damage() const { return damage_.record(); }
    /// Collision impulse (N·s) that marks the car damaged, and the one that
    /// tears off the wheel nearest to the hit.
    float damageImpulse() const { return damage_.settings().damageImpulse; }
    void SetDamageImpulse(float newtonSeconds) { damage_.settings().damageImpulse = newtonSeconds; }
    float wheelDetachImpulse() const { return damage_.settings().wheelDetachImpulse; }
    void SetWheelDetachImpulse(float newtonSeconds) { damage_.settings().wheelDetachImpulse = newtonSeconds; }
    /// Called with the number of wheels off after a wheel came off.
    std::function<void(int)> onWheelDetached;
    /// Called when the car is flipped (on its side or roof below 5 km/h) or
    /// stuck (throttle held below 2 km/h) for `resetRequestSeconds`; the
    /// controller then does not reset itself. Without a callback it resets
    /// itself in place.
    std::function<void()> onResetRequest;
    float resetRequestSeconds() const { return watchdog_.settings().requestSeconds; }
    void SetResetRequestSeconds(float seconds) { watchdog_.settings().requestSeconds = seconds; }
    /// Reset-by-checkpoint: ResetCar(true) places the car at the checkpoint
    /// pose recorded with SetCheckpoint, when there is one.
    bool resetByCheckpoint() const { return watchdog_.settings().byCheckpoint; }
    void SetResetByCheckpoint(bool on) { watchdog_.settings().byCheckpoint = on; }
    void SetCheckpoint(Vector3 position, Quaternion rotation) { watchdog_.SetCheckpoint(position, rotation); }

    /// Raised for every collision the car body enters, with the full record.
    Event<VehicleController&, const Collision&> onCarCollision;

    // ---- the player's car --------------------------------------------------------
    /// The car the player drives (empty when none or destroyed).
    static VehicleController* playerVehicle();
    static void SetPlayerVehicle(VehicleController* vehicle);
    /// Hook for engine sounds; headless builds play nothing.
    void CreateAudio(bool /*isPlayer*/) {}

    // ---- physics, supplied by the derived controller ---------------------------
    /// Speed along the car's forward axis (km/h, negative rolling backwards).
    virtual float speed() const = 0;
    /// Sets the velocity along the car's forward axis (km/h, negative
    /// backwards) and keeps the rest of the motion; 0 stops the body (also
    /// its turning).
    virtual void SetSpeed(float kmh) = 0;
    /// Every wheel on the ground / at least one.
    virtual bool isGrounded() const = 0;
    virtual bool anyWheelGrounded() const = 0;
    /// The rear wheels slide sideways (slip angle above 12° above 20 km/h).
    virtual bool isDrifting() const = 0;
    virtual const std::vector<VehicleWheel>& wheels() const = 0;
    /// Motor torque of one wheel (N·m), until the next step sets it again.
    virtual void SetWheelMotorTorque(int wheel, float newtonMetres) = 0;
    virtual Rigidbody* rigidbody() const = 0;
    /// Puts the wheels back on and clears the damage record.
    virtual void Repair() = 0;
    /// Stops the car, sets it upright (yaw kept) 0.5 m higher, engine on; with
    /// `toCheckpoint` and reset-by-checkpoint set and a checkpoint recorded,
    /// at the checkpoint pose instead.
    virtual void ResetCar(bool toCheckpoint) = 0;
    /// Saves the body's constraints; RestoreBodyState puts them back and
    /// resets the inertia tensor to the automatic one.
    void SaveBodyState();
    void RestoreBodyState();

protected:
    /// The input the car obeys this step (zero and handbrake when control is off).
    VehicleInputs EffectiveInputs() const;
    /// Applies the nitro rules for one step of `dt` seconds.
    void UpdateNitro(float dt) { nitro_.Step(canControl_ && inputs_->boostInput > 0, dt); }
    /// Updates the gear and drive direction from the inputs; returns the
    /// forward drive (0..1) and the brake (0..1) for this direction.
    Gearbox::Pedals UpdateGear(const VehicleInputs& in, float forwardSpeedKmh) {
        return gearbox_.Update(in, forwardSpeedKmh, maxSpeed() * topSpeedMultiplier_);
    }
    /// Records a collision: event, damage record and detachment. Returns the
    /// index of the wheel to tear off, or −1.
    int RecordCollision(const Collision& collision);
    /// Counts a wheel that came off and reports the count to `onWheelDetached`.
    void NoteWheelDetached();
    void ClearDamage() { damage_.Clear(); }
    void SetApplied(float brake, float handbrake) {
        appliedBrake_ = brake;
        appliedHandbrake_ = handbrake;
    }
    /// Counts flipped or stuck time; fires the reset request when it runs out.
    /// Returns true when the controller must reset itself.
    bool CheckResetRequest(bool flipped, bool stuck, float dt);
    const ResetWatchdog& watchdog() const { return watchdog_; }
    SteeringAssist& steering() { return steering_; }

private:
    VehicleInputsRef inputs_;
    bool canControl_ = true;
    bool externalController_ = false;
    bool aiControl_ = false;
    int controlFlags_ = -1;
    VehicleEngine engine_;
    Gearbox gearbox_;
    SteeringAssist steering_;
    VehicleNitro nitro_;
    CrashDamage damage_;
    ResetWatchdog watchdog_;
    float topSpeedMultiplier_ = 1;
    float speedLimit_ = -1;
    float brakeTorque_ = 5000;
    float handbrakeTorque_ = 3000;
    float appliedBrake_ = 0;
    float appliedHandbrake_ = 0;
    float downForce_ = 1;
    float airDrag_ = 0.4f;
    int savedConstraints_ = 0;
};

} // namespace engine
