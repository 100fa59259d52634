#include "gameplay/player/SpinController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/player/PlayerControllerBase.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// Seconds a spin waits for the car to leave the ground.
constexpr float kTakeOffTimeout = 1.5f;
/// Longest flight the prediction follows (seconds).
constexpr float kPredictionSeconds = 30.0f;
/// Shortest ground probe of one prediction step (metres).
constexpr float kMinProbeLength = 0.5f;
constexpr float kDirectionEpsilon = 1e-5f;

engine::Vector3 DirectionOf(engine::Vector3 v) {
    return v.magnitude() > kDirectionEpsilon ? v / v.magnitude() : engine::Vector3::zero();
}

engine::Vector3 LocalAxis(SpinAxis axis) {
    switch (axis) {
    case SpinAxis::Yaw: return engine::Vector3::up();
    case SpinAxis::Pitch: return engine::Vector3::right();
    case SpinAxis::Roll: return engine::Vector3::forward();
    }
    return engine::Vector3::zero();
}

} // namespace

void SpinController::Awake() {
    if (!controller) controller = GetComponent<PlayerControllerBase>();
}

void SpinController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(controller);
    map.Remap(wheelHolder);
}

bool SpinController::CarGrounded() const {
    const PlayerControllerBase* car = controller.get();
    return car && car->carController && car->carController->anyWheelGrounded();
}

engine::Vector3 SpinController::CarVelocity() const {
    const PlayerControllerBase* car = controller.get();
    engine::Rigidbody* body = car && car->carController ? car->carController->rigidbody() : nullptr;
    return body ? body->velocity() : engine::Vector3::zero();
}

bool SpinController::Begin() {
    if (spin_.IsRunning() || !controller || !controller->carController || !controller->carController->rigidbody())
        return false;
    teleportSubscription_.Reset();
    if (AIPointController* points = controller->pointController.get()) {
        teleportSubscription_ = points->OnTeleport.Subscribe([this] { StopSpin(); });
    }
    return true;
}

void SpinController::Spin(SpinAxis axis, float amount, float minDuration, int clockwise) {
    if (!Begin()) return;
    const engine::Vector3 from = DirectionOf(CarVelocity());
    spin_ = StartCoroutine(Run({axis, amount * 360.0f, clockwise, from, from, 0.0f}, true, minDuration));
}

void SpinController::DoSpin(SpinAxis axis, float amount, float duration, int clockwise, engine::Transform* target) {
    if (!target || !Begin()) return;
    spin_ = StartCoroutine(
        Run({axis, amount * 360.0f, clockwise, DirectionOf(CarVelocity()), target->forward(), duration}, false, 0));
}

engine::Routine SpinController::Run(Motion motion, bool predicted, float minDuration) {
    float timeout = kTakeOffTimeout;
    while (CarGrounded()) {
        co_await engine::WaitForFixedUpdate{};
        timeout -= engine::Time::fixedDeltaTime();
        if (timeout < 0) co_return;
    }
    if (predicted) {
        const PlayerControllerBase* car = controller.get();
        Landing landing;
        const engine::Transform* body = car->carController->transform();
        if (!PredictSpinTargetPosition(body->position(), CarVelocity(), body->up(), landing)) co_return;
        if (landing.flightTime < minDuration) co_return;
        motion.duration = landing.flightTime;
        motion.to = landing.direction;
    }
    float elapsed = 0;
    while (true) {
        const float t = motion.duration > 0 ? std::clamp(elapsed / motion.duration, 0.0f, 1.0f) : 1.0f;
        SpinUpdate(motion, t);
        if (t >= 1.0f) break;
        co_await engine::WaitForFixedUpdate{};
        elapsed += engine::Time::fixedDeltaTime();
    }
    ResetAngularVelocity();
    teleportSubscription_.Reset();
}

void SpinController::SpinUpdate(const Motion& motion, float t) {
    PlayerControllerBase* car = controller.get();
    engine::Rigidbody* body = car && car->carController ? car->carController->rigidbody() : nullptr;
    if (!body) return;
    const float c = rotateCurve.Evaluate(t);
    engine::Vector3 nose = engine::Vector3::Slerp(motion.from, motion.to, c);
    if (nose.sqrMagnitude() < 1e-10f) nose = body->rotation() * engine::Vector3::forward();
    const engine::Vector3 axis = LocalAxis(motion.axis);
    const float angle = std::clamp(c, 0.0f, 1.0f) * motion.totalAngle * static_cast<float>(motion.clockwise);
    body->MoveRotation(engine::Quaternion::LookRotation(nose) * engine::Quaternion::AngleAxis(angle, axis));
}

void SpinController::StopSpin() {
    if (spin_.IsRunning()) StopCoroutine(spin_);
    spin_ = {};
    teleportSubscription_.Reset();
    ResetAngularVelocity();
}

void SpinController::ResetAngularVelocity() {
    PlayerControllerBase* car = controller.get();
    if (engine::Rigidbody* body = car && car->carController ? car->carController->rigidbody() : nullptr) {
        body->SetAngularVelocity(engine::Vector3::zero());
    }
}

bool SpinController::PredictSpinTargetPosition(engine::Vector3 start, engine::Vector3 velocity, engine::Vector3 up,
                                               Landing& landing) const {
    const float dt = engine::Time::fixedDeltaTime();
    if (dt <= 0) return false;
    const int steps = static_cast<int>(std::nearbyint(kPredictionSeconds / dt));
    const float gravity = engine::Physics::gravity().y;
    engine::Vector3 previous = start;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) * dt;
        engine::Vector3 point = start + velocity * t;
        point.y = start.y + velocity.y * t + 0.5f * gravity * t * t;
        const engine::Vector3 segment = point - previous;
        const float length = std::max(kMinProbeLength, segment.magnitude());
        if (auto hit = engine::Physics::Raycast(point, DirectionOf(segment), length, groundLayer)) {
            landing.point = hit->point;
            landing.direction = engine::Quaternion::FromToRotation(up, hit->normal) * DirectionOf(velocity);
            landing.flightTime = t;
            return true;
        }
        previous = point;
    }
    return false;
}

} // namespace game
