#pragma once
// The vehicle controller: the component that drives one car. This base holds
// everything that is rules and state (input record, control switches and
// flags, engine, torque curve, gears, speed limits, steering settings, nitro,
// damage record, callbacks and the car-collision event); the physics
// (speed, wheels, grounding, drifting, repair and reset) comes from the
// derived controller: RaycastVehicleController on Bullet in the game, or
// FakeVehicleController in tests of game logic.
//
// Units: vehicle speed km/h (a non-negative magnitude), torque N·m, angles
// degrees, nitro in units (one unit lasts one second of active nitro).
//
// Nitro rules (UpdateNitro, once a fixed step):
// - Click mode (`nitroClickToActivate`): a boost press (input rising above 0)
//   with `canUseNitro`, charges left and nitro not active takes one charge,
//   fills the tank to `maxNitro` and activates full nitro.
// - Hold mode: nitro is active while the boost input is above 0, nitro may be
//   used and the tank is not empty.
// - `ActivateSoftNitro`: with fuel in the tank, runs soft nitro until the tank
//   is empty, whatever the boost input.
// - Active nitro drains one unit a second; it adds `nitroAcceleration` of
//   thrust and `nitroSpeedBonus` km/h of top speed; it ends when the tank is
//   empty (and, in hold mode, when the button is released).
// - `AddNitroEnergy` fills the tank up to `maxNitro`.
// Soft nitro drives exactly like full nitro; the game tells them apart.
#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/events/Event.h"
#include "engine/vehicle/VehicleInputs.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;
struct Collision;

/// One wheel as the game sees it; wheels are kept in the order FL, FR, RL, RR.
struct VehicleWheel {
    std::string name;
    /// The visual wheel posed every frame (optional).
    Ref<Transform> transform;
    bool isGrounded = false;
    /// Ground contact of the last step (world metres, unit normal, collider).
    Vector3 hitPoint;
    Vector3 hitNormal;
    Ref<Collider> hitCollider;
    /// Wheel radius (metres).
    float radius = 0.35f;
    /// Drive torque applied in the last step (N·m, negative in reverse).
    float motorTorque = 0;
    /// Brake torque applied in the last step (N·m).
    float brakeTorque = 0;
    /// Current steering angle (degrees, positive to the right).
    float steerAngle = 0;
    /// Sideways and forward slip speeds of the contact (m/s).
    float sidewaysSlip = 0;
    float forwardSlip = 0;
    /// The wheel came off in a crash (no grip until repaired).
    bool detached = false;
    /// World pose of the wheel centre.
    Vector3 position;
    Quaternion rotation;
};

/// What crashes did to the car.
struct VehicleDamage {
    /// False after any collision harder than `damageImpulse` until Repair.
    bool repaired = true;
    /// Wheels that came off since the last repair.
    int detachedWheels = 0;
    /// Strength of the hardest hit since the last repair (N·s).
    float strongestImpulse = 0;
};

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
    bool engineRunning() const { return engineRunning_; }
    void SetEngineRunning(bool on) { engineRunning_ = on; }
    void StartEngine() { engineRunning_ = true; }
    void KillEngine() { engineRunning_ = false; }
    /// Peak engine torque at the driven wheels (N·m) and top speed (km/h);
    /// changing either rebuilds the torque curve.
    float maxEngineTorque() const { return maxEngineTorque_; }
    void SetMaxEngineTorque(float newtonMetres);
    float maxSpeed() const { return maxSpeed_; }
    void SetMaxSpeed(float kmh);
    /// Torque curve: full torque up to 70 % of the top speed, then falling
    /// linearly to 0 at the top speed (sampled every 1 % of it).
    void RebuildTorqueCurve();
    /// Torque available at `speedKmh` when the top speed is `topKmh` (N·m).
    float EngineTorqueAt(float speedKmh, float topKmh) const;
    /// Forward gear 1..`gearCount` by speed, or −1 in reverse.
    int currentGear() const { return currentGear_; }
    int gearCount() const { return gearCount_; }
    /// +1 driving forwards, −1 in reverse (brake held at a standstill).
    int direction() const { return direction_; }
    /// Top-speed multiplier (1 = the model's top speed), set by the game.
    float topSpeedMultiplier() const { return topSpeedMultiplier_; }
    void SetTopSpeedMultiplier(float factor) { topSpeedMultiplier_ = factor < 0 ? 0 : factor; }
    /// Hard speed limit (km/h), −1 for none.
    float speedLimit() const { return speedLimit_; }
    void SetSpeedLimit(float kmh) { speedLimit_ = kmh < 0 ? -1 : kmh; }
    /// The top speed that holds now (km/h): max speed × multiplier, plus the
    /// nitro bonus while nitro is active, capped by the speed limit.
    float EffectiveTopSpeed() const;
    /// Brake torque of a full brake (N·m) and of the handbrake on the rear wheels.
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float newtonMetres) { brakeTorque_ = newtonMetres; }
    float handbrakeTorque() const { return handbrakeTorque_; }
    void SetHandbrakeTorque(float newtonMetres) { handbrakeTorque_ = newtonMetres; }
    /// Brake and handbrake the car applied in the last step (0..1).
    float appliedBrake() const { return appliedBrake_; }
    float appliedHandbrake() const { return appliedHandbrake_; }

    // ---- steering --------------------------------------------------------------
    /// Full-lock angle of the front wheels (degrees) at a standstill.
    float maxSteerAngle() const { return maxSteerAngle_; }
    void SetMaxSteerAngle(float degrees) { maxSteerAngle_ = degrees; }
    /// Scales the steering angle (1 = as authored).
    float steeringSensitivityFactor() const { return steeringSensitivity_; }
    void SetSteeringSensitivityFactor(float factor) { steeringSensitivity_ = factor; }
    /// Steering assistance: each step on the ground, the sideways slip decays
    /// at 4 × `linear` per second and the yaw rate moves towards the rate the
    /// steering asks for (at most 9 m/s² of sideways acceleration) at
    /// 4 × `angular` per second (strengths 0..1, default
    /// 0.85 each); the handbrake weakens both.
    bool steeringAssistance() const { return steeringAssistance_; }
    void SetSteeringAssistance(bool on) { steeringAssistance_ = on; }
    float steeringAssistanceLinear() const { return assistLinear_; }
    void SetSteeringAssistanceLinear(float strength) { assistLinear_ = strength; }
    float steeringAssistanceAngular() const { return assistAngular_; }
    void SetSteeringAssistanceAngular(float strength) { assistAngular_ = strength; }
    /// Extra downward push: an acceleration of downForce × speed (m/s) ÷ 100 m/s².
    float downForce() const { return downForce_; }
    void SetDownForce(float value) { downForce_ = value; }

    // ---- nitro (rules at the top of this file) ---------------------------------
    bool canUseNitro() const { return canUseNitro_; }
    void SetCanUseNitro(bool on) { canUseNitro_ = on; }
    /// Tank size and content (units).
    float maxNitro() const { return maxNitro_; }
    void SetMaxNitro(float units) { maxNitro_ = units < 0 ? 0 : units; }
    float currentNitro() const { return currentNitro_; }
    void SetCurrentNitro(float units);
    int nitroCharges() const { return nitroCharges_; }
    void SetNitroCharges(int count) { nitroCharges_ = count < 0 ? 0 : count; }
    void AddNitroCharges(int count) { SetNitroCharges(nitroCharges_ + count); }
    bool nitroActive() const { return nitroActive_; }
    /// Stops nitro at once (the tank keeps what is left).
    void StopNitro();
    bool softNitro() const { return softNitro_; }
    void SetSoftNitro(bool on) { softNitro_ = on; }
    void AddNitroEnergy(float units);
    void ActivateSoftNitro();
    /// Top-speed bonus (km/h) and thrust (m/s²) of active nitro.
    float nitroSpeedBonus() const { return nitroSpeedBonus_; }
    void SetNitroSpeedBonus(float kmh) { nitroSpeedBonus_ = kmh; }
    float nitroAcceleration() const { return nitroAcceleration_; }
    void SetNitroAcceleration(float metresPerSecond2) { nitroAcceleration_ = metresPerSecond2; }
    bool nitroClickToActivate() const { return nitroClickToActivate_; }
    void SetNitroClickToActivate(bool click) { nitroClickToActivate_ = click; }

    // ---- damage and reset ------------------------------------------------------
    const VehicleDamage& damage() const { return damage_; }
    /// Collision impulse (N·s) that marks the car damaged, and the one that
    /// tears off the wheel nearest to the hit.
    float damageImpulse() const { return damageImpulse_; }
    void SetDamageImpulse(float newtonSeconds) { damageImpulse_ = newtonSeconds; }
    float wheelDetachImpulse() const { return wheelDetachImpulse_; }
    void SetWheelDetachImpulse(float newtonSeconds) { wheelDetachImpulse_ = newtonSeconds; }
    /// Called with the number of wheels off after a wheel came off.
    std::function<void(int)> onWheelDetached;
    /// Called when the car is flipped (on its side or roof below 5 km/h) or
    /// stuck (throttle held below 2 km/h) for `resetRequestSeconds`; the
    /// controller then does not reset itself. Without a callback it resets
    /// itself in place.
    std::function<void()> onResetRequest;
    float resetRequestSeconds() const { return resetRequestSeconds_; }
    void SetResetRequestSeconds(float seconds) { resetRequestSeconds_ = seconds; }
    /// Reset-by-checkpoint: ResetCar(true) places the car at the checkpoint
    /// pose recorded with SetCheckpoint, when there is one.
    bool resetByCheckpoint() const { return resetByCheckpoint_; }
    void SetResetByCheckpoint(bool on) { resetByCheckpoint_ = on; }
    void SetCheckpoint(Vector3 position, Quaternion rotation);

    /// Raised for every collision the car body enters, with the full record.
    Event<VehicleController&, const Collision&> onCarCollision;

    // ---- the player's car --------------------------------------------------------
    /// The car the player drives (empty when none or destroyed).
    static VehicleController* playerVehicle();
    static void SetPlayerVehicle(VehicleController* vehicle);
    /// Hook for engine sounds; headless builds play nothing.
    void CreateAudio(bool /*isPlayer*/) {}

    // ---- physics, supplied by the derived controller ---------------------------
    /// Speed of the car body (km/h, ≥ 0).
    virtual float speed() const = 0;
    /// Sets the speed (km/h) along the current direction of travel; 0 stops
    /// the body (also its turning).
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
    void UpdateNitro(float dt);
    /// Updates the gear and drive direction from the inputs; returns the
    /// forward drive (0..1) and the brake (0..1) for this direction.
    void UpdateGear(const VehicleInputs& in, float forwardSpeedKmh, float& drive, float& brake);
    /// Records a collision: event, damage record and detachment. Returns the
    /// index of the wheel to tear off, or −1.
    int RecordCollision(const Collision& collision);
    /// Counts a wheel that came off and reports the count to `onWheelDetached`.
    void NoteWheelDetached();
    void ClearDamage() { damage_ = VehicleDamage{}; }
    void SetApplied(float brake, float handbrake) {
        appliedBrake_ = brake;
        appliedHandbrake_ = handbrake;
    }
    /// Counts flipped or stuck time; fires the reset request when it runs out.
    /// Returns true when the controller must reset itself.
    bool CheckResetRequest(bool flipped, bool stuck, float dt);
    bool hasCheckpoint() const { return hasCheckpoint_; }
    Vector3 checkpointPosition() const { return checkpointPosition_; }
    Quaternion checkpointRotation() const { return checkpointRotation_; }

private:
    VehicleInputsRef inputs_;
    bool canControl_ = true;
    bool externalController_ = false;
    bool aiControl_ = false;
    int controlFlags_ = -1;
    bool engineRunning_ = true;
    float maxEngineTorque_ = 1500;
    float maxSpeed_ = 180;
    std::vector<float> torqueCurve_;
    int currentGear_ = 1;
    int gearCount_ = 6;
    int direction_ = 1;
    float topSpeedMultiplier_ = 1;
    float speedLimit_ = -1;
    float brakeTorque_ = 5000;
    float handbrakeTorque_ = 3000;
    float appliedBrake_ = 0;
    float appliedHandbrake_ = 0;
    float maxSteerAngle_ = 35;
    float steeringSensitivity_ = 1;
    bool steeringAssistance_ = true;
    float assistLinear_ = 0.85f;
    float assistAngular_ = 0.85f;
    float downForce_ = 1;
    bool canUseNitro_ = true;
    float maxNitro_ = 3;
    float currentNitro_ = 0;
    int nitroCharges_ = 0;
    bool nitroActive_ = false;
    bool softNitro_ = false;
    bool softRun_ = false;
    float nitroSpeedBonus_ = 30;
    float nitroAcceleration_ = 6;
    bool nitroClickToActivate_ = false;
    bool boostHeld_ = false;
    VehicleDamage damage_;
    float damageImpulse_ = 2000;
    float wheelDetachImpulse_ = 15000;
    float resetRequestSeconds_ = 3;
    float resetCountdown_ = 3;
    bool resetRequested_ = false;
    bool resetByCheckpoint_ = false;
    bool hasCheckpoint_ = false;
    Vector3 checkpointPosition_;
    Quaternion checkpointRotation_;
    int savedConstraints_ = 0;
};

} // namespace engine
