#pragma once
// The game's vehicle controller: a Bullet raycast vehicle on the Rigidbody of
// the same object. Four wheels (FL, FR, RL, RR) cast rays down from their
// mount points; suspension, tyre grip and engine force act on the body.
// Rear-wheel drive; the handbrake locks the rear wheels, which then slide on
// less grip.
//
// Each fixed step (before the physics step) it reads the input record, picks
// gear and direction, applies engine force from the torque curve up to the
// effective top speed, brakes, engine braking and rolling resistance off the
// throttle, air drag, steering (narrowing with speed), nitro thrust, down
// force, steering assistance within the grip the tyres leave over, and the
// speed limit (a hard cap), and watches for a flipped or stuck car. Above the
// top speed without a limit (downhill, nitro ended) the car slows by half its
// excess a second. The tyres carry at most `tyreGrip` × g sideways; the
// sideways push of the tyres acts `rollInfluence` of the way down to the
// contact, so the body leans in a turn.
#include "engine/base/Object.h"
#include "engine/vehicle/VehicleController.h"

#include <memory>
#include <vector>

class btRaycastVehicle;
struct btWheelInfo;
struct btVehicleRaycaster;

namespace engine {

class PhysicsWorld;

/// Mount and suspension of one wheel (metres, in the car's local frame).
struct WheelSetup {
    /// Where the suspension is fixed on the body (top of its travel).
    Vector3 mountPoint;
    float radius = 0.35f;
    float suspensionRestLength = 0.35f;
};

class RaycastVehicleController final : public VehicleController {
    ENGINE_COMPONENT(RaycastVehicleController)

public:
    RaycastVehicleController();
    RaycastVehicleController(const RaycastVehicleController& other);
    ~RaycastVehicleController() override;

    /// Wheel layout, FL, FR, RL, RR (default: a 1.6 m track, 2.6 m wheelbase).
    /// Takes effect when the vehicle is built (on enable).
    const std::vector<WheelSetup>& wheelSetup() const { return setup_; }
    void SetWheelSetup(std::vector<WheelSetup> wheels);
    /// Visual wheel transforms, posed after every frame (optional).
    void SetWheelTransform(int wheel, Transform* visual);
    /// Suspension stiffness (per kg of car, 1/s²) and damping.
    float suspensionStiffness() const { return stiffness_; }
    void SetSuspensionStiffness(float value) { stiffness_ = value; }
    /// Tyre grip (friction impulse per suspension impulse; 1 carries 1 g).
    float tyreGrip() const { return grip_; }
    void SetTyreGrip(float value) { grip_ = value; }
    /// How much of the tyres' sideways push rolls the body (0 none, 1 all).
    float rollInfluence() const { return rollInfluence_; }
    void SetRollInfluence(float share) { rollInfluence_ = share; }

    float speed() const override;
    void SetSpeed(float kmh) override;
    bool isGrounded() const override;
    bool anyWheelGrounded() const override;
    bool isDrifting() const override { return drifting_; }
    const std::vector<VehicleWheel>& wheels() const override { return wheels_; }
    void SetWheelMotorTorque(int wheel, float newtonMetres) override;
    Rigidbody* rigidbody() const override;
    void Repair() override;
    void ResetCar(bool toCheckpoint) override;
    /// Speed along the car's forward axis (km/h, negative backwards).
    float forwardSpeed() const;

    void RemapReferences(const ObjectRemap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool EnsureVehicle();
    void ReleaseVehicle();
    void ReadWheels();
    void Drive(const VehicleInputs& in, float dt);
    void Steer(const VehicleInputs& in, float dt);
    void Assist(const VehicleInputs& in, float dt);
    void LimitSpeed(float dt);
    void Detach(int wheel);
    void WatchForReset(const VehicleInputs& in, float dt);
    /// Sideways acceleration the grounded tyres can carry (m/s²).
    float GripAcceleration() const;
    /// What of it the last physics step left unused (m/s²).
    float SpareGrip(float dt) const;
    /// What a locked wheel with `info`'s load of the last step brakes sliding (N).
    float LockedWheelForce(const btWheelInfo& info) const;
    /// Air drag on the body now (N).
    float AirDragForce() const;

    std::vector<WheelSetup> setup_;
    std::vector<VehicleWheel> wheels_;
    float stiffness_ = 35;
    float grip_ = 1.0f;
    float rollInfluence_ = 0.8f;
    /// Body velocity when the last physics step began (m/s).
    Vector3 lastVelocity_;
    bool hasLastVelocity_ = false;
    float spareGrip_ = 0;
    bool lockedRear_ = false;
    bool drifting_ = false;
    mutable Ref<Rigidbody> body_; // the body on this object, found once
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

} // namespace engine
