/*
 * Drives a car as a bot, or filters and assists the player's input for the same car. In Update a
 * bot periodically turns AIPointController's angles and the sensor hits into pedal and steering
 * values, while a player's record is read from the input layer; both then pass through one filter
 * for the control flags. The fixed step refreshes the bot's obstacle rays and applies the driver
 * helper's torque and sideways damping. The input record is the meeting point: decisions write it,
 * the filter changes it in place and DriveHelper reads its steering. Run starts the point
 * controller and Stop ends it.
 */
#include "gameplay/ai/AutoPilot.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/MobileInput.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/ai/AIPointController.h"
#include "ui/race/UIFakePlayer.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::Clamp01;

namespace {

// controlFlags() is compared with these as whole values, not bit by bit.
constexpr int kGas = 1;
constexpr int kSteering = 2;
constexpr int kNitro = 4;
constexpr float kHeldHandbrake = 0.8f;
constexpr float kSensorSeconds = 0.05f;
constexpr float kSensorLead = 2;
constexpr float kStuckKmh = 3;
constexpr float kStuckTeleportDelay = 2;
// Long enough that a car still standing after a teleport request does not ask again on the next
// frames; Run sets the countdown back to teleportTime.
constexpr float kStuckCountdownAfterRequest = 1000;
constexpr float kMinLeadFactor = 0.7f;
constexpr float kUnitEpsilon = 0.00001f;

float SignOf(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

/// Angle (degrees, 0..360) and unit axis of a rotation; angle 0 and a zero axis for none.
void AngleAxisOf(Quaternion q, float& degrees, Vector3& axis) {
    // For q with y and w both 0.7071 this gives 90 degrees about (0, 1, 0). With w at -0.7071 it
    // gives 270, which ComputeTorque turns into the shorter way round.
    q = Quaternion::Normalize(q);
    const float w = std::clamp(q.w, -1.0f, 1.0f);
    degrees = 2 * std::acos(w) * engine::Mathf::Rad2Deg;
    const float s = std::sqrt(std::max(0.0f, 1 - w * w));
    axis = s > 1e-6f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::zero();
}

} // namespace

// Copies the tuning values by name. An AutoPilot member not listed here starts from its own
// default, so a new setting has to be added or copies lose it.
AutoPilot::AutoPilot(const AutoPilot& other)
    : PlayerControllerBase(other),
      stopDistane(other.stopDistane),
      turnMaxAngleValue(other.turnMaxAngleValue),
      maxTurnSpeed(other.maxTurnSpeed),
      turnReverseAngle(other.turnReverseAngle),
      speedToStartTurnReverse(other.speedToStartTurnReverse),
      controllingSensitiviey(other.controllingSensitiviey),
      updateInterval(other.updateInterval),
      rateTargetToTurnPredict(other.rateTargetToTurnPredict),
      maxAimDriveRange(other.maxAimDriveRange),
      trackDistance(other.trackDistance),
      botSpeedMultiByLevelDistance(other.botSpeedMultiByLevelDistance),
      hitResetTime(other.hitResetTime),
      rayDistance(other.rayDistance),
      obstacleLayer(other.obstacleLayer),
      dirOffsetLeft(other.dirOffsetLeft),
      dirOffsetRight(other.dirOffsetRight),
      dirOffsetForward(other.dirOffsetForward),
      speedToHandBrake(other.speedToHandBrake) {}

// player_ refers to another car's controller, so it needs remapping besides the references held by
// the base class.
void AutoPilot::RemapReferences(const engine::ObjectRemap& map) {
    PlayerControllerBase::RemapReferences(map);
    map.Remap(player_);
}

float AutoPilot::carSpeed() const { return carController ? carController->speed() : 0; }

// ---- overrides ---------------------------------------------------------------------------

void AutoPilot::SetIsBot(bool value) {
    PlayerControllerBase::SetIsBot(value);
    PlayerControllerBase* racePlayer = RaceHooks::Current().PlayerController();
    // The race player is the car a bot measures its lead against. It is null for a player's car
    // and for the race player itself, which makes ReduceBotInput return early.
    player_ = value && racePlayer != this ? racePlayer : nullptr;
}

void AutoPilot::Run() {
    if (carController) {
        if (isBot()) carController->NewInputs();
        carController->SetCanControl(true);
    }
    isRun = true;
    teleportCountdown = teleportTime;
    if (pointController) pointController->Run();
    // Zero makes a bot decide on its first Update instead of waiting out an interval.
    timeInterval = 0;
    AutoActive(isBot());
}

// The handbrake and throttle are written after the base Stop, so the values set here are the later
// ones.
void AutoPilot::Stop() {
    PlayerControllerBase::Stop();
    if (carController) {
        auto& record = *carController->inputs();
        record.handbrakeInput = 1;
        record.throttleInput = 0;
        record.steerInput = engine::Random::value() > 0 ? -1.0f : 1.0f;
    }
    if (pointController) pointController->Stop();
}

// Switches the vehicle's control mode and the bot role together; SetIsBot also rebinds player_.
void AutoPilot::AutoActive(bool on) {
    if (carController) {
        carController->SetExternalController(on);
        carController->SetAIControl(on);
    }
    SetIsBot(on);
}

// ---- frame -------------------------------------------------------------------------------

void AutoPilot::Start() {
    statistics->RegisterListener(StatisticsId::ORDER, StatisticsListener(this, &AutoPilot::OnOrderChanged));
}

// Orders count from 0 and the card's rank from 1, so order 0 shows as 1.
void AutoPilot::OnOrderChanged(float order) { SetCardRank(static_cast<int>(order) + 1); }

void AutoPilot::SetCardRank(int rank) {
    if (UIFakePlayer* card = fakePlayer.get()) card->SetRank(rank);
}

// The order matters: input is produced first, filtered second, and StopCheck comes last so that
// the values written by Stop are not filtered in the same frame. Statistics update even when the
// car is not running.
void AutoPilot::Update() {
    if (isRun && carController && pointController) {
        if (isBot()) {
            if (timeInterval <= 0) {
                UpdateController();
                // Sensitivity shortens the wait: an interval of 0.2 s with sensitivity 0.75 leaves
                // 0.05 s, and 1 leaves none. Between decisions the filter still runs on the record
                // every frame.
                timeInterval = updateInterval - updateInterval * controllingSensitiviey;
            } else {
                timeInterval -= engine::Time::deltaTime();
            }
        } else {
            ReadPlayerInput();
        }
        ControlSettingUpdate();
        if (isBot()) {
            TeleportCheck();
            ReduceBotInput();
        }
        if (useLapStopCheck) StopCheck(RaceHooks::Current().Mode() == GameMode::Pvp);
    }
    UpdateStatistis();
}

void AutoPilot::ReadPlayerInput() {
    // The input layer's one record, shared: it is rewritten before every Update, then filtered here.
    if (carController->inputs() != engine::MobileInput::current())
        carController->SetInputs(engine::MobileInput::current());
    inputs = carController->inputs();
    const auto& record = *inputs;
    const float pressed = record.shieldInput > 0 ? 1.0f : 0.0f;
    // Remembering the last state turns a held button into one ActiveShield call per press.
    if (pressed == shield) return;
    shield = pressed;
    if (record.shieldInput > 0) ActiveShield();
}

// ---- bot decisions -----------------------------------------------------------------------

void AutoPilot::UpdateController() {
    if (IsRevese()) {
        ControlRevese();
    } else {
        ControlForward();
        ControlSteering();
        ControlHandBrake();
        ControlBooster();
    }
    inputs = carController->inputs();
    inputs->throttleInput = throttle;
    inputs->brakeInput = brake;
    inputs->steerInput = steer;
    inputs->handbrakeInput = handBrake;
    inputs->boostInput = booster;
    inputs->shieldInput = shield;
}

// A target far off the nose is handled this way just at low speed; a faster car keeps steering
// normally.
bool AutoPilot::IsRevese() const {
    return pointController->angleToTargetPoint >= turnReverseAngle && carSpeed() < speedToStartTurnReverse;
}

void AutoPilot::ControlRevese() {
    // Positive means the turn lies to the right. With that side free the car drives round towards
    // it; otherwise it brakes with the wheels turned the opposite way.
    const float a = pointController->horizalTurnPredictAxis;
    if (a > 0 && !obstacleRight) {
        steer = 1, throttle = 1, brake = 0;
    } else if (a < 0 && !obstacleLeft) {
        steer = -1, throttle = 1, brake = 0;
    } else {
        steer = -SignOf(a), throttle = 0, brake = 1;
    }
}

void AutoPilot::ControlForward() {
    if (obstacleForward && raycastForwardPosition) {
        // Throttle falls with the distance to the obstacle: a hit at 6 on a ray of 15 gives 0.4.
        // The brake joins in, here at 0.6, when both sides are blocked too.
        const float share = raycastForwardPosition->distance / rayDistance;
        throttle = share;
        brake = obstacleLeft && obstacleRight ? 1 - share : 0;
    } else {
        throttle = 1;
        brake = 0;
    }
}

void AutoPilot::ControlSteering() {
    const AIPointController& points = *pointController;
    const float a = points.horizalTurnPredictAxis;
    // With no sideways offset the previous steer value stays.
    if (a == 0) return;
    // The side comes from the axis and the strength from the angle: 15 degrees with a limit of 45
    // steers by a third.
    steer = SignOf(a) * Clamp01(points.angleToPredictTurnPoint / turnMaxAngleValue);
    const float targetSide = carTranform->InverseTransformPoint(points.targetPoint.position).x;
    // Far from the current point, the target's side wins over the prediction's, so the car first
    // returns to the line.
    if (points.distanceToCurrentPoint > 7 && targetSide * steer < 0) steer = -steer;
    const bool blocked = (steer < 0 && obstacleLeft) || (steer > 0 && obstacleRight);
    const Vector3 steerWorld = carTranform->TransformDirection({steer, 0, 0});
    // Steers away from a blocked side, but just within aiming range and when the steering was
    // heading towards the target.
    if (blocked && points.distanceToCurrentPoint <= maxAimDriveRange &&
        Vector3::Dot(steerWorld, points.dirToTargetPoint) >= 0)
        steer = -steer;
}

void AutoPilot::ControlHandBrake() {
    const float speed = carSpeed();
    handBrake = 0;
    // Grows with the excess speed: 90 with a limit of 60 gives 0.5, and from 120 on it is full.
    if (pointController->angleToPredictTurnPoint > turnMaxAngleValue && speed > maxTurnSpeed)
        handBrake = Clamp01(speed / maxTurnSpeed - 1);
}

void AutoPilot::ControlBooster() {
    const AIPointController& points = *pointController;
    // Boosts when the target stretch is nearly straight ahead, or when the current and prediction
    // angles add up to little, such as 8 + 9 = 17.
    booster =
        points.angleToTargetDirection < 5 || points.angleToCurrentDirection + points.angleToPredictTurnDirection < 20
            ? 1.0f
            : 0.0f;
}

// ---- filter ------------------------------------------------------------------------------

void AutoPilot::ControlSettingUpdate() {
    if (!inputs) inputs = carController->inputs();
    engine::VehicleInputs& record = *inputs;
    const int flags = carController->controlFlags();
    // Runs before the flags are applied, so a restriction can still take the throttle away again.
    if (record.boostInput > 0) record.throttleInput = 1;
    if (flags > 0) {
        if (flags != kNitro) record.boostInput = 0;
        if (flags != kSteering) record.steerInput = 0;
        if (flags == kNitro || flags == kGas) {
            record.steerInput = 0;
            // Under kNitro the car moves while boost is pressed and nitro remains; otherwise it is
            // held on the handbrake.
            if (record.boostInput > 0 && carController->currentNitro() > 0) {
                record.throttleInput = record.boostInput;
            } else {
                record.throttleInput = 0;
                record.handbrakeInput = kHeldHandbrake;
            }
        }
    } else if (flags == 0) {
        record.throttleInput = 0;
        record.steerInput = 0;
        record.boostInput = 0;
        record.shieldInput = 0;
        record.handbrakeInput = kHeldHandbrake;
    }
    // Comes last so that the assist judges the inputs that survived the flags.
    AutoHandbrake(record);
}

// Applies to players without gyro control. Outside hard turns, braking while rolling forwards
// becomes a full handbrake; with no input at all the car is slowed gently above 4 and held still
// below.
void AutoPilot::AutoHandbrake(engine::VehicleInputs& record) const {
    if (isBot() || engine::MobileInput::controller() == engine::MobileController::Gyro) return;
    const float speed = carSpeed();
    const bool hardTurn = std::fabs(record.steerInput) > 0.2f && speed > speedToHandBrake;
    if (!hardTurn) {
        const engine::Rigidbody* rb = body();
        const bool forwards = rb && Vector3::Dot(rb->velocity(), carTranform->forward()) > 0;
        if (record.brakeInput > 0 && forwards && speed > 7) {
            record.handbrakeInput = 1;
        } else if (record.steerInput == 0 && record.brakeInput == 0 && record.handbrakeInput == 0 &&
                   record.throttleInput == 0) {
            if (speed > 4)
                record.brakeInput = 0.2f;
            else
                record.handbrakeInput = 1;
        }
    }
    // In the air the throttle is cut unless the boost is on.
    if (!carController->anyWheelGrounded() && record.boostInput == 0) record.throttleInput = 0;
}

// ---- bot upkeep ----------------------------------------------------------------------------

void AutoPilot::TeleportCheck() {
    // Faster driving pauses the countdown without restarting it, so slow spells add up.
    if (carSpeed() >= kStuckKmh) return;
    teleportCountdown -= engine::Time::deltaTime();
    if (teleportCountdown > 0) return;
    CheckAndTeleport(kStuckTeleportDelay, false);
    teleportCountdown = kStuckCountdownAfterRequest;
}

// Slows a bot that leads the player. With trackDistance 200, a lead of 50 gives 0.75 and a lead of
// 100 gives 0.5, which the floor raises to 0.7. Without a player or a path length the multiplier
// is left alone.
void AutoPilot::ReduceBotInput() {
    const float length = pointController->pathDistance();
    if (!player_ || !player_->pointController || !(length > 0)) return;
    const float p = player_->pointController->currentDistance;
    const float b = pointController->currentDistance;
    botMaxInput = p > b ? 1.0f : Clamp01(1 - (b - p) / trackDistance);
    // At least one lap, so the race share below never divides by zero laps. At 1200 on a 1000 path
    // with 3 laps the curve is read at 0.4.
    const int laps = std::max(RaceHooks::Current().Lap(), 1);
    speedRate_ = botSpeedMultiByLevelDistance.Evaluate(b / (length * static_cast<float>(laps))) *
                 std::max(botMaxInput, kMinLeadFactor);
    carController->SetTopSpeedMultiplier(speedRate_);
}

// A stoplap of 0 or less turns this off. Freezing the point also freezes the lap count, so the
// check keeps matching on later frames until the car comes within stopDistane; `skip` stops it at
// once.
void AutoPilot::StopCheck(bool skip) {
    if (stoplap <= 0 || stoplap != pointController->lapCount()) return;
    pointController->StopTrace();
    if (pointController->distanceToCurrentPoint <= stopDistane || skip) Stop();
}

// ---- physics step ------------------------------------------------------------------------

void AutoPilot::FixedUpdate() {
    if (!carController || !pointController) return;
    if (isBot()) {
        // The timer must drop below zero first: with a 0.02 s step it goes 0.05, 0.03, 0.01,
        // -0.01, so rays are cast on every fourth step.
        if (sensorInterval < 0) {
            sensorInterval = kSensorSeconds;
            SensorUpdate();
        } else {
            sensorInterval -= engine::Time::fixedDeltaTime();
        }
    }
    if (isRun) DriveHelper();
}

void AutoPilot::SensorUpdate() {
    const auto& wheels = carController->wheels();
    if (wheels.size() < 2) return;
    // Rays start ahead of the first two wheels, with the forward one midway between them.
    const Vector3 ahead = carTranform->forward() * kSensorLead;
    sensorLeftPosition = wheels[0].position + ahead;
    sensorRightPosition = wheels[1].position + ahead;
    sensorForwardPosition = (sensorLeftPosition + sensorRightPosition) * 0.5f;
    auto cast = [&](Vector3 origin, Vector3 offset) {
        const Vector3 direction = carTranform->TransformDirection(offset).normalized();
        return engine::Physics::Raycast(origin, direction, rayDistance, obstacleLayer,
                                        engine::QueryTriggerInteraction::Collide);
    };
    raycastLeftPosition = cast(sensorLeftPosition, dirOffsetLeft);
    raycastRightPosition = cast(sensorRightPosition, dirOffsetRight);
    raycastForwardPosition = cast(sensorForwardPosition, dirOffsetForward);
    // The flags and the stored hits are set together, so ControlForward can read a distance
    // whenever obstacleForward is true.
    obstacleLeft = raycastLeftPosition.has_value();
    obstacleRight = raycastRightPosition.has_value();
    obstacleForward = raycastForwardPosition.has_value();
}

// Turns the car towards the route and damps its sideways slide. It works when the helper strength
// is above zero, the car is grounded and it is going the right way.
void AutoPilot::DriveHelper() {
    engine::Rigidbody* rb = body();
    const AIPointController& points = *pointController;
    if (!(driverHelper > 0) || !rb || !points.rightWay() || !carController->isGrounded()) return;
    const Vector3 blend =
        Vector3::Lerp(points.currentPoint.direction, points.targetPoint.direction, Clamp01(rateTargetToTurnPredict));
    driverHelperDir = blend.magnitude() > kUnitEpsilon ? blend.normalized() : Vector3::zero();
    // Help starts beyond 2 from the current point and is full at maxAimDriveRange: with a range of
    // 17, a distance of 14 gives 0.8. Small values are ignored unless the route bends by more than
    // 30 degrees.
    const float aim = Clamp01((points.distanceToCurrentPoint - 2) / (maxAimDriveRange - 2));
    if (!(aim > 0.6f || points.angleToTargetDirection > 30)) return;
    const float k = carController->appliedHandbrake() > 0 ? aim * 0.8f : aim;
    const float steerInput = carController->inputs()->steerInput;
    // The driver is already steering clearly towards the helper's direction, so no help is added.
    if (carTranform->InverseTransformDirection(driverHelperDir).x * steerInput > 0.35f) return;
    // Opposite directions can cancel out in the blend, and LookRotation needs a usable one.
    if (driverHelperDir.sqrMagnitude() < 1e-10f) return;

    const float speed = carSpeed();
    const Vector3 torque =
        ComputeTorque(Quaternion::LookRotation(driverHelperDir, carTranform->up()), *rb, *carTranform);
    float s = speed > 180 ? k * 1.5f : k;
    if (carController->isDrifting()) s *= 0.5f;
    rb->AddTorque(driverHelper * Clamp01(s) * torque / 4.5f, engine::ForceMode::Force);

    Vector3 local = carTranform->InverseTransformDirection(rb->velocity());
    // Share of the sideways speed removed per physics step: strength 0.6 with k 0.5 removes 0.1.
    // Fast cars far off the line get the full strength.
    const float f = k > 0.9f && speed > 180 ? driverHelper : driverHelper * k / 3;
    local.x *= 1 - Clamp01(f);
    rb->SetVelocity(carTranform->TransformDirection(local));
}

// Finds the turn rate that would reach the target rotation in one step, subtracts the present rate
// and weights the rest by the body's inertia. Two degrees in 0.02 s asks for about 1.75 rad/s.
Vector3 AutoPilot::ComputeTorque(Quaternion targetRotation, const engine::Rigidbody& rb,
                                 const engine::Transform& frame) {
    const Quaternion q = targetRotation * Quaternion::Inverse(frame.rotation());
    float angle = 0;
    Vector3 axis;
    AngleAxisOf(q, angle, axis);
    if (angle == 0) return Vector3::zero();
    axis = axis.magnitude() > kUnitEpsilon ? axis.normalized() : Vector3::zero();
    // Takes the shorter way round: 270 degrees about an axis becomes 90 about its opposite.
    if (angle >= 180) {
        axis = -1.0f * axis;
        angle = 360 - angle;
    }
    Vector3 w = axis * angle * engine::Mathf::Deg2Rad / engine::Time::fixedDeltaTime() - rb.angularVelocity();
    const Quaternion inertia = rb.inertiaTensorRotation();
    w = frame.InverseTransformDirection(w);
    // The inertia tensor holds values for its own axes, so the vector is rotated into them, scaled
    // and rotated back.
    w = inertia * w;
    w = Vector3::Scale(w, rb.inertiaTensor());
    w = Quaternion::Inverse(inertia) * w;
    // Keeping just the local y part makes the helper yaw the car without pitching or rolling it.
    const Vector3 result = frame.TransformDirection({0, w.y, 0});
    return std::isnan(result.x) ? Vector3::zero() : result;
}

// ---- contacts and pauses -------------------------------------------------------------------

void AutoPilot::DoStrongContact(int /*unused*/) {
    ++hitStack;
    hitResetTimeLeft = hitResetTime;
    // One routine serves a whole series of hits; later hits just refill its timer.
    if (!hitHold_.IsRunning()) hitHold_ = StartCoroutine(HitHold());
    // Damage falls on exactly the second hit of a series. Further hits add none until HitHold
    // clears the stack.
    if (hitStack == 2) DoTakeDamage(kStrongContactDamage, 1, 3, 1);
}

engine::Routine AutoPilot::HitHold() {
    while (hitResetTimeLeft > 0) {
        co_await engine::NextFrame{};
        hitResetTimeLeft -= engine::Time::deltaTime();
    }
    hitStack = 0;
}

void AutoPilot::SkipDriveVerlocity(float seconds) {
    // An interrupted pause hands its remembered strength on, so the helper comes back.
    const bool paused = helperPause_.IsRunning();
    // IsRunning is read before this Stop, which would otherwise hide the earlier pause.
    helperPause_.Stop();
    // During a pause driverHelper is 0. Saving it again would replace a remembered 0.6 with 0 and
    // leave the helper off for good.
    if (!paused) pausedHelper_ = driverHelper;
    helperPause_ = StartCoroutine(DriverHelperPause(seconds));
}

engine::Routine AutoPilot::DriverHelperPause(float seconds) {
    engine::Log::Info("SkipDriveVerlocity");
    // A strength of 0 makes DriveHelper return early, so both torque and sideways damping stop.
    driverHelper = 0;
    co_await engine::WaitForSeconds{seconds};
    driverHelper = pausedHelper_;
    helperPause_ = {};
}

} // namespace game
