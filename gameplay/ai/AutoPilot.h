#pragma once
// The controller of every race car. For a bot it decides throttle, brake,
// steering, handbrake and nitro from its point controller's path values and
// three obstacle rays; for the player it passes the input layer's record
// through. For both it filters the input by the level's control flags,
// applies the driver helper (a steering-assist torque and a damping of
// sideways sliding towards the racing line) and stops the car after its last
// lap. A bot's top speed is also tied to the player's progress (rubber band),
// a stuck bot is teleported, and a bot hit hard twice in quick succession is
// destroyed.
//
// Decisions, the filter, the stuck check, the rubber band and the lap stop run
// every frame; the sensors (every 0.05 s of step time) and the driver helper
// every physics step.
//
// Units: speeds km/h (the vehicle controller's) unless named m/s, distances
// metres, angles degrees, times seconds.
#include "engine/base/Math.h"
#include "engine/physics/Collision.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/vehicle/VehicleInputs.h"
#include "gameplay/player/PlayerControllerBase.h"

#include <cstdint>
#include <optional>

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

class AutoPilot final : public PlayerControllerBase {
    ENGINE_COMPONENT(AutoPilot)

public:
    /// A second strong contact within `hitResetTime` destroys the bot with this much damage.
    static constexpr int kStrongContactDamage = 100000;

    // ---- settings --------------------------------------------------------------------
    float stopDistane = 5;
    float turnMaxAngleValue = 35;
    float maxTurnSpeed = 100;
    float turnReverseAngle = 70;
    float speedToStartTurnReverse = 20;
    float controllingSensitiviey = 1;
    float updateInterval = 0.1f;
    float rateTargetToTurnPredict = 0;
    float maxAimDriveRange = 10;
    float trackDistance = 40;
    /// Top-speed multiplier by race progress (0 start, 1 finish).
    engine::AnimationCurve botSpeedMultiByLevelDistance;
    float hitResetTime = 3;
    float rayDistance = 20;
    std::uint32_t obstacleLayer = 0;
    engine::Vector3 dirOffsetLeft{-0.2f, 0.08f, 1};
    engine::Vector3 dirOffsetRight{0.2f, 0.08f, 1};
    engine::Vector3 dirOffsetForward{0, 0.08f, 1};
    float speedToHandBrake = 60;

    // ---- run-time state --------------------------------------------------------------
    float botMaxInput = 1;
    float timeInterval = 0;
    float sensorInterval = 0.05f;
    engine::Vector3 sensorLeftPosition, sensorRightPosition, sensorForwardPosition;
    std::optional<engine::RaycastHit> raycastLeftPosition, raycastRightPosition, raycastForwardPosition;
    bool obstacleLeft = false, obstacleRight = false, obstacleForward = false;
    engine::Vector3 driverHelperDir;
    float throttle = 0, brake = 0, steer = 0, booster = 0, shield = 0, handBrake = 0;
    engine::VehicleInputsRef inputs;
    float hitResetTimeLeft = 3;

    AutoPilot() = default;
    AutoPilot(const AutoPilot& other);

    PlayerControllerBase* player() const { return player_.get(); }
    void SetPlayer(PlayerControllerBase* car) { player_ = car; }
    float speedRate() const { return speedRate_; }
    void SetSpeedRate(float value) { speedRate_ = value; }

    // ---- overrides -------------------------------------------------------------------
    /// Also points a bot at the race's player car (none for the player itself).
    void SetIsBot(bool value) override;
    void Run() override;
    void Stop() override;
    void AutoActive(bool on) override;

    // ---- own operations ----------------------------------------------------------------
    void DoStrongContact(int unused = 0);
    /// Pauses the driver helper for `seconds` of scaled time.
    void SkipDriveVerlocity(float seconds);
    /// The torque that reaches the target yaw in one physics step.
    static engine::Vector3 ComputeTorque(engine::Quaternion targetRotation, const engine::Rigidbody& body,
                                         const engine::Transform& frame);

    // The steps of a frame and of a physics step, callable on their own.
    void UpdateController();
    bool IsRevese() const;
    void ControlRevese();
    void ControlForward();
    void ControlSteering();
    void ControlHandBrake();
    void ControlBooster();
    void ControlSettingUpdate();
    void AutoHandbrake(engine::VehicleInputs& record) const;
    void TeleportCheck();
    void ReduceBotInput();
    void StopCheck(bool skip);
    void SensorUpdate();
    void DriveHelper();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    float carSpeed() const;
    /// The name card shows the car's place (1 for the leader).
    void SetCardRank(int rank);
    void OnOrderChanged(float order);
    void ReadPlayerInput();
    engine::Routine HitHold();
    engine::Routine DriverHelperPause(float seconds);

    engine::Ref<PlayerControllerBase> player_;
    float speedRate_ = 1;
    engine::RoutineHandle hitHold_;
    engine::RoutineHandle helperPause_;
    float pausedHelper_ = 0;
};

} // namespace game
