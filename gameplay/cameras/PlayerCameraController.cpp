/*
 * Switches the player rig between its cameras by setting animator triggers, and steers some of
 * those cameras directly. InitController picks the cameras for the game mode and records the fly
 * camera's starting pose, which ResetFlyCamera later restores. Each Update looks for the player's
 * car, decides whether it is climbing, and turns the orbital camera to trail its motion. The climb
 * state is shared with the target group through `forcePlayer`, so the aim and the camera body
 * change together.
 */
#include "gameplay/cameras/PlayerCameraController.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/player/PlayerControllerBase.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kStandstill = 1e-5f;
constexpr float kTrailingMinSpeed = 20; // km/h
// A cosine: 0.9 is an angle of about 26 degrees between the motion and the camera's forward
// direction.
constexpr float kTrailingMaxDot = 0.9f;

engine::Vector3 NormalisedOrZero(engine::Vector3 v) {
    return v.magnitude() > kStandstill ? v.normalized() : engine::Vector3{};
}

/// Degrees between two directions; 0 when either has no length.
float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    // One square root of the product of both squared lengths equals the product of the two
    // lengths.
    const float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient for parallel vectors slightly past 1, where acos returns NaN;
    // the clamp prevents that. The last factor turns radians into degrees.
    return std::acos(std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f)) * 57.29578f;
}

} // namespace

void PlayerCameraController::Awake() {
    if (targetGroup) {
        if (engine::StateDrivenCamera* rig = drivenCamera.get()) {
            rig->follow = targetGroup->Transform();
            rig->lookAt = targetGroup->Transform();
        }
    }
    // Stays null for a camera with another body, and ForceTarget and TrailFreeLook then do
    // nothing.
    if (run3rdOrbital && run3rdOrbital->body == engine::CameraBody::OrbitalTransposer)
        orbitalTransposer_ = run3rdOrbital;
}

// ---- the manager's operations ---------------------------------------------------------

void PlayerCameraController::InitController(GameMode mode) {
    gameMode_ = mode;
    ActiveCamerasByMode(mode);
    // Static, so it is shared by all rigs: Change3rdCameraBody uses it to leave the climbing view.
    Run3rdTrigger = run3rdfree;
    if (engine::VirtualCamera* fly = flyCamera.get()) {
        flyCameraPositionInfo.offset = fly->followOffset;
        flyCameraPositionInfo.rotation = fly->transform()->rotation();
    }
}

void PlayerCameraController::SetTargetFollow(engine::Transform* target) {
    if (drivenCamera) drivenCamera->follow = target;
}

void PlayerCameraController::SetTargetLookat(engine::Transform* target, int index, bool isGroupTrack,
                                             float trackDistance) {
    PlayerTargetGroupController* group = targetGroup.get();
    if (group) {
        // An index outside the group's entries is ignored, while the rest of the call still
        // applies.
        if (auto* targets = group->m_Targets(); targets && index >= 0 && index < static_cast<int>(targets->size()))
            (*targets)[static_cast<std::size_t>(index)].target = target;
        // Runs after the target is stored and rewrites entries 1 and 2, so only a target put in
        // another entry, such as 0, is kept.
        group->SetIsUpdate(isGroupTrack);
        if (trackDistance > 0) group->trackDistance = trackDistance;
    }
    if (drivenCamera) drivenCamera->lookAt = isGroupTrack && group ? group->Transform() : target;
    // Must come last: SetTargetPoint reads the new `trackDistance` and only moves aim points whose
    // entries SetIsUpdate has just filled. It places the aim at once instead of waiting for the
    // group's next Update.
    if (isGroupTrack && group) group->SetTargetPoint();
}

void PlayerCameraController::SetPriorty(int priority) {
    if (drivenCamera) drivenCamera->priority = priority;
}

void PlayerCameraController::SetTrigger(const std::string& name) {
    lastState = currentState;
    currentState = name;
    if (animator) animator->SetTrigger(name);
}

void PlayerCameraController::SetForcusTarget() {
    for (const auto& camera : RunCameras) ForceTarget(camera.get());
}

// ---- own operations -------------------------------------------------------------------

void PlayerCameraController::ForceTarget(engine::VirtualCamera* camera) {
    engine::VirtualCamera* orbital = orbitalTransposer_.get();
    if (!orbital || !camera) return;
    // The orbital camera takes the offset even when `camera` turns out to have no follow target.
    orbital->followOffset = followOffset;
    engine::Transform* target = camera->Follow();
    if (!target) return;
    // The offset is in the target's own axes: with (0, 2, -5), an unrotated, unscaled target at
    // (10, 0, 0) puts the camera at (10, 2, -5).
    camera->ForceCameraPosition(target->TransformPoint(followOffset), target->rotation());
}

void PlayerCameraController::SetTriggerState(const std::string& state, int priority) {
    // A priority of 0 or less keeps the current one. The priority is applied even without an
    // animator, but the state then stays as it was.
    if (priority > 0) SetPriorty(priority);
    if (!animator) return;
    currentState = state;
    animator->SetTrigger(state);
    lastState = state;
}

void PlayerCameraController::ResetTrigger(const std::string& state) {
    if (animator) animator->ResetTrigger(state);
}

void PlayerCameraController::SetIsClimp(bool climbing) {
    // DetectClimb calls this on each grounded frame; without the early return the animator trigger
    // would be set again every time.
    if (climbing == isClimp_) return;
    isClimp_ = climbing;
    if (targetGroup) targetGroup->forcePlayer = climbing;
    Change3rdCameraBody(climbing);
}

void PlayerCameraController::Change3rdCameraBody(bool climbing) {
    if (animator) animator->SetTrigger(climbing ? run3rdClimp : Run3rdTrigger);
}

void PlayerCameraController::SetCameraDiePath(float duration) {
    engine::DollyPath* path = dieCamPath.get();
    if (path && drivenCamera) {
        // The path is moved to the look-at target once, at the start, and does not follow it
        // afterwards.
        if (engine::Transform* target = drivenCamera->LookAt()) path->transform()->SetPosition(target->position());
    }
    // A running tween must end first, or two tweens would write `pathPosition` in the same frames.
    dieCamTween.Kill();
    // The callback captures its own reference and not `this`, and tests it on each call because
    // the camera may be gone before the tween ends.
    engine::Ref<engine::VirtualCamera> camera = dieCamera;
    if (camera) camera->pathPosition = 0;
    engine::Tween& tween = engine::Tweens::Between<float>(0.0f, 1.0f, duration, [camera](float value) {
        if (camera) camera->pathPosition = value;
    });
    tween.SetEase(engine::Ease::Linear).SetTarget(this);
    dieCamTween = tween;
}

void PlayerCameraController::ResetFlyCamera() {
    engine::VirtualCamera* fly = flyCamera.get();
    if (!fly) return;
    engine::Transform* target = fly->Follow();
    if (!target) return;
    // The offset is added in world axes, so unlike in ForceTarget it does not turn with the
    // target.
    fly->ForceCameraPosition(target->position() + flyCameraPositionInfo.offset, flyCameraPositionInfo.rotation);
}

void PlayerCameraController::ActiveCamerasByMode(GameMode mode) {
    if (drivenCamera) {
        // All children are switched off before the mode's cameras are switched on; the reverse
        // order would turn the chosen ones off again. A mode without an entry therefore leaves
        // every child inactive.
        for (engine::VirtualCameraBase* child : drivenCamera->ChildCameras()) {
            child->standbyUpdate = engine::StandbyUpdate::Never;
            child->gameObject()->SetActive(false);
        }
    }
    bool listed = false;
    for (const ModeCamera& entry : modeCameras) {
        // The loop goes on after a match, so several entries for one mode add up.
        if (entry.mode != mode) continue;
        listed = true;
        for (const auto& camera : entry.activeCameras) {
            if (!camera) continue;
            camera->standbyUpdate = engine::StandbyUpdate::RoundRobin;
            camera->gameObject()->SetActive(true);
        }
    }
    if (!listed)
        engine::Log::Warning("[PlayerCameraController] " + name() + ": modeCameras has no entry for mode " +
                             std::to_string(static_cast<int>(mode)));
}

// ---- per frame --------------------------------------------------------------------------

void PlayerCameraController::Update() {
    // Retried each frame until the race has a player controller.
    if (!player) player = RaceHooks::Current().PlayerController();
    PlayerControllerBase* car = player.get();
    if (!car || !car->carController || !car->carTranform) return;
    const engine::VehicleController& vehicle = *car->carController;
    const engine::Transform& carTransform = *car->carTranform;
    if (autoChangeCamera) DetectClimb(vehicle, carTransform);
    // Runs after DetectClimb and so can end a climb that was detected in this same frame. It also
    // ends one set through SetIsClimp while `autoChangeCamera` is off.
    if (isClimp_) CheckClimbEscape(vehicle, carTransform);
    TrailFreeLook(vehicle);
}

void PlayerCameraController::LateUpdate() {
    if (CameraUpdate* update = manualCameraUpdate.get()) update->UpdateCamera();
}

void PlayerCameraController::DetectClimb(const engine::VehicleController& vehicle, const engine::Transform& car) {
    if (!vehicle.isGrounded()) {
        // In the air the climb state is held until the timer runs out, so a short hop doesn't
        // switch cameras. With `timeFly` 0.5 and frames of 0.02 s that takes about 25 frames.
        if (timeLeft > 0) timeLeft -= engine::Time::deltaTime();
        if (timeLeft <= 0) SetIsClimp(false);
        return;
    }
    // With the default limit of 40, a car tilted 45 degrees climbs and one at exactly 40 does not.
    // Each grounded frame refills the air timer.
    SetIsClimp(AngleBetween(car.up(), engine::Vector3::up()) > changeCameraAngle);
    timeLeft = timeFly;
}

void PlayerCameraController::CheckClimbEscape(const engine::VehicleController& vehicle, const engine::Transform& car) {
    const engine::Rigidbody* body = vehicle.rigidbody();
    const engine::Vector3 centre = body ? body->worldCenterOfMass() : car.position();
    // The ray starts 1 m above the centre along the car's up axis, so the default length of 4
    // reaches 3 m below the centre.
    const engine::Vector3 origin = centre + car.up();
    const auto hit = engine::Physics::Raycast(origin, -car.up(), groundCheckDistance, groundLayer,
                                              engine::QueryTriggerInteraction::Collide);
    if (!hit) SetIsClimp(false);
}

void PlayerCameraController::TrailFreeLook(const engine::VehicleController& vehicle) {
    engine::VirtualCamera* orbital = orbitalTransposer_.get();
    if (!vehicle.isGrounded() || !orbital || !run3rdOrbital) return;
    const engine::Rigidbody* body = vehicle.rigidbody();
    const engine::Vector3 v = NormalisedOrZero(body ? body->velocity() : engine::Vector3{});
    const float d = engine::Vector3::Dot(v, run3rdOrbital->transform()->forward());
    // A car at a standstill has a zero `v`, which makes `d` 0 and ends here. A camera already
    // looking along the motion, or a car at 20 km/h or less, is also left alone.
    if (d == 0 || d >= kTrailingMaxDot || vehicle.speed() <= kTrailingMinSpeed) return;
    // The turn grows as the camera looks away from the motion: with `maxSpeed` 300, a 0.02 s frame
    // and `d` 0.5 it is 300 * 0.02 * 0.5 = 3 before the direction factor. A negative `d` is
    // clamped to 0 and gives the full rate.
    orbital->headingAxis.value = orbital->headingAxis.maxSpeed * engine::Time::deltaTime() *
                                 (1 - std::clamp(d, 0.0f, 1.0f)) * static_cast<float>(vehicle.direction());
}

// Covers each Ref member, private ones included; a newly added Ref needs its own line here.
void PlayerCameraController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(animator);
    map.Remap(drivenCamera);
    map.Remap(targetGroup);
    for (ModeCamera& entry : modeCameras)
        for (auto& camera : entry.activeCameras) map.Remap(camera);
    for (auto& camera : RunCameras) map.Remap(camera);
    map.Remap(dieCamPath);
    map.Remap(dieCamera);
    map.Remap(player);
    map.Remap(flyCamera);
    map.Remap(manualCameraUpdate);
    map.Remap(run3rdOrbital);
    map.Remap(orbitalTransposer_);
}

} // namespace game
