/*
 * Tracks one car along the level's path and puts it back on that path or on a checkpoint when
 * asked. While running, the fixed step reads the car's position, moves the current point forward
 * if the car has passed it, places two look-ahead points beyond it, then derives the angles and
 * distances that steering code reads. currentDistance is the shared key: the look-ahead points and
 * the lap count come from it, and both teleports rewrite it. SetupPoint has to bind a container
 * first, since tracking returns early without one. teleportDistance remembers where a path
 * teleport starts from.
 */
#include "gameplay/ai/AIPointController.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/track/LevelMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector3;
using engine::Mathf::Clamp01;

namespace {

constexpr float kUnitEpsilon = 0.00001f;
// Keeps the advance step above zero for a standing car; with a step of 0 the point would not move
// and the loop cap in UpdatePoints would divide by zero.
constexpr float kMinAdvanceStep = 0.5f;
constexpr float kLiftedPredictionHeight = 4;
constexpr float kFastKmh = 100;
constexpr float kBlendDistance = 10;
constexpr float kTeleportProbeSpacing = 4;
constexpr float kProbeLift = 0.5f;
// Together with the lift, a probe covers 0.5 above a route point down to 1.5 below it.
constexpr float kProbeLength = 2;
constexpr float kPathTeleportLift = 1;
constexpr float kCheckpointTeleportLift = 0.1f;
constexpr float kYawFixLimit = 10;

// A near-zero vector gives zero, so a dot product with it is 0 and reads as neither ahead nor
// behind.
Vector3 Unit(Vector3 v) { return v.magnitude() > kUnitEpsilon ? v.normalized() : Vector3::zero(); }

/// Angle (0..180) between the local forward axis and `local` with its height dropped.
float FlatAngleFromForward(Vector3 local) {
    // With the height gone, (3, 5, 3) gives 45 degrees, and so does (-3, 5, 3). The side is lost,
    // so users take it from horizalTurnPredictAxis.
    local.y = 0;
    const float norm = local.magnitude();
    if (norm < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    return std::fabs(std::acos(std::clamp(local.z / norm, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg);
}

} // namespace

void AIPointController::Start() { Init(); }

void AIPointController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(container);
    map.Remap(controllerBase);
    map.Remap(tf);
    map.Remap(levelMap);
    OnOrderChanged.Remap(map);
    OnRightWayChanged.Remap(map);
    OnLapCountChanged.Remap(map);
}

engine::Rigidbody* AIPointController::body() const {
    auto* vehicle = controller();
    return vehicle ? vehicle->rigidbody() : GetComponentInParent<engine::Rigidbody>();
}

engine::VehicleController* AIPointController::controller() const {
    if (controllerBase && controllerBase->carController) return controllerBase->carController.get();
    return GetComponentInParent<engine::VehicleController>();
}

Vector3 AIPointController::carPosition() const { return tf ? tf->position() : transform()->position(); }

// The field is stored before Invoke, so a listener that reads order() already sees the new value.
// SetRightWay and SetLapCount work the same way.
void AIPointController::SetOrder(int value) {
    if (value == order_) return;
    order_ = value;
    OnOrderChanged.Invoke(value);
}

void AIPointController::SetRightWay(bool value) {
    if (value == rightWay_) return;
    rightWay_ = value;
    OnRightWayChanged.Invoke(value);
}

void AIPointController::SetLapCount(int value) {
    if (value == lapCount_) return;
    lapCount_ = value;
    OnLapCountChanged.Invoke(value);
}

void AIPointController::Init() {
    controllerBase = GetComponentInParent<PlayerControllerBase>();
    tf = transform();
    // Written directly, so returning to -1 raises no OnOrderChanged.
    order_ = -1;
    if (auto* rb = body()) rb->SetInertiaTensorRotation(engine::Quaternion::identity());
}

// Stores the closest distance as it comes, which drops the laps held in the old currentDistance,
// and releases the latch set by CompleteLap. Without a map or path, container ends up null and the
// points keep their old values.
void AIPointController::SetupPoint() {
    LevelMap* map = RaceHooks::Current().GetLevelMap();
    levelMap = map;
    container = map ? map->wayPointContainer() : nullptr;
    lapLatched_ = false;
    if (!container) return;
    currentPoint = container->GetClosestPoint(carPosition(), currentDistance);
    teleportDistance = currentDistance;
    targetPoint = currentPoint;
    turnPredictionPoint = currentPoint;
}

// Joins the whole laps of `around` with the position of `closest` inside one lap. On a path of
// 1000, around 2350 and closest 120 give 2000 + 120 = 2120; closest 1000 wraps to 0 and gives
// 2000, not 3000.
float AIPointController::DistanceInLap(float closest, float around) const {
    const float total = container ? container->length : 0;
    if (!(total > 0)) return closest;
    // The closing record reports the seam as a whole length: that is the start of the same lap.
    const float inLap = closest - total * std::floor(closest / total);
    return std::floor(around / total) * total + (inLap < total ? inLap : 0);
}

void AIPointController::UpdateClosestPoint() {
    if (!container) return;
    float closest = 0;
    container->GetClosestPoint(carPosition(), closest);
    currentDistance = DistanceInLap(closest, currentDistance);
    // The point is read again from the final distance, so currentPoint and currentDistance
    // describe the same spot.
    currentPoint = container->GetRoutePoint(currentDistance);
    teleportDistance = currentDistance;
    targetPoint = currentPoint;
    turnPredictionPoint = currentPoint;
}

void AIPointController::Run() {
    if (!container) Init();
    isRun = true;
    isTrace = true;
}

void AIPointController::Stop() {
    isRun = false;
    StopTrace();
}

// Pulls both look-ahead points back onto the current point, which then stands still.
// AutoPilot::StopCheck relies on this to bring a car to rest at a fixed place.
void AIPointController::StopTrace() {
    isTrace = false;
    targetPoint = currentPoint;
    turnPredictionPoint = currentPoint;
}

float AIPointController::pathDistance() const { return container ? container->length : 0; }

void AIPointController::CompleteLap(int lap) {
    SetLapCount(lap);
    // The latch stops RefreshDerived from recomputing the count; a direct SetLapCount still
    // changes it.
    lapLatched_ = true;
}

void AIPointController::FixedUpdate() {
    // isRun gates the whole step, while clearing isTrace alone freezes the current point and
    // leaves the derived values updating.
    if (!isRun) return;
    UpdatePoints(engine::Time::fixedDeltaTime(), false);
    UpdateCheckPoints(carPosition());
}

void AIPointController::UpdatePoints(float deltaTime, bool forceNew) {
    // During damageProcess the points and derived values keep their last state.
    if (!container || (controllerBase && controllerBase->damageProcess)) return;
    const Vector3 car = carPosition();
    const Vector3 forward = tf ? tf->forward() : transform()->forward();
    dirToCurrentPoint = currentPoint.position - car;
    if (dirToCurrentPoint.magnitude() == 0) dirToCurrentPoint = forward;
    // Cosine between the way to the point and the route direction: negative once the car has
    // passed the point.
    vericalAxis = Vector3::Dot(Unit(dirToCurrentPoint), Unit(currentPoint.direction));
    auto* rb = body();
    const float speed = rb ? rb->velocity().magnitude() : 0;

    bool refresh = forceNew;
    if (isTrace) {
        if (vericalAxis < 0) {
            // At 50 m/s and a 0.02 s tick the step is 1 m, so a 1000 m path allows 1002 rounds; a
            // slow car uses 0.5 m and 2002 rounds.
            const float step = std::max(speed * deltaTime, kMinAdvanceStep);
            // The point always gets ahead within a lap; the cap only guards against a broken path.
            const int cap = static_cast<int>(std::max(container->length, 1.0f) / step) + 2;
            for (int i = 0; i < cap && vericalAxis < 0; ++i) {
                currentDistance += step;
                currentPoint = container->GetRoutePoint(currentDistance);
                dirToCurrentPoint = currentPoint.position - car;
                // Not normalised here, because the loop needs just the sign.
                vericalAxis = Vector3::Dot(dirToCurrentPoint, currentPoint.direction);
            }
            // A car far from the path leaves teleportDistance where it was last near it, so a
            // shortcut does not move the return place forward.
            if (Vector3::Distance(car, currentPoint.position) < teleportPointMaxRange)
                teleportDistance = currentDistance;
            refresh = true;
        } else if (Vector3::Dot(forward, Unit(dirToCurrentPoint)) < -0.5f && currentDistance > 0) {
            // Reached when the point lies more than 120 degrees off the car's nose. The sign is
            // flipped, so a point still ahead on the route gives a negative value; if the nose
            // also faces against the route, the car is going the wrong way.
            vericalAxis = -Vector3::Dot(dirToCurrentPoint, currentPoint.direction);
            if (vericalAxis < 0 && Vector3::Dot(forward, currentPoint.direction) < 0) {
                SetRightWay(false);
                // Moves back half the gap, 6 m for a point 12 m away, and stops at the path's
                // start.
                currentDistance = std::max(currentDistance - 0.5f * dirToCurrentPoint.magnitude(), 0.0f);
                currentPoint = container->GetRoutePoint(currentDistance);
                refresh = true;
            }
        } else {
            SetRightWay(true);
        }
    }
    if (refresh) RefreshLookAhead(speed);
    RefreshDerived();
}

// Needs a bound container. With the default settings, 40 m/s gives share 0.2 and ratio 0.16, so
// from distance 300 the target is at 310 and the prediction at 316.4.
void AIPointController::RefreshLookAhead(float speed) {
    const float d = currentDistance + offsetToTargetPoint;
    targetPoint = container->GetRoutePoint(d);
    const float share = predictDistanceBySpeedMax > 0 ? Clamp01(speed / predictDistanceBySpeedMax) : 1.0f;
    const float ratio = predictRatioBySpeedMin + share * (predictRatioBySpeedMax - predictRatioBySpeedMin);
    turnPredictionPoint = container->GetRoutePoint(d + speed * ratio);
    auto* vehicle = controller();
    // A prediction point more than 4 above the car in its own frame is pulled closer at high speed
    // by using the smallest ratio.
    const bool lifted = tf && tf->InverseTransformPoint(turnPredictionPoint.position).y > kLiftedPredictionHeight;
    if (lifted && vehicle && vehicle->speed() > kFastKmh)
        turnPredictionPoint = container->GetRoutePoint(d + speed * predictRatioBySpeedMin);
}

void AIPointController::RefreshDerived() {
    // distanceToCurrentPoint still holds the previous call's value here. The weight w falls from 1
    // at the point to 0 at 10 m; at 4 m it is 0.6, so a point angle of 10 and a direction angle of
    // 20 blend to 16.
    const float quotient = distanceToCurrentPoint / kBlendDistance;
    const float w = quotient < 0 ? 1.0f : 1.0f - std::min(quotient, 1.0f);
    distanceToCurrentPoint = dirToCurrentPoint.magnitude();
    if (!lapLatched_)
        SetLapCount(container->length > 0 ? engine::Mathf::FloorToInt(currentDistance / container->length) : 0);

    const Vector3 car = carPosition();
    engine::Transform* frame = tf ? tf.get() : transform();
    dirToPredictPoint = turnPredictionPoint.position - car;
    distaceToPredictTurn = dirToPredictPoint.magnitude();
    horizalTurnPredictAxis = frame->InverseTransformDirection(dirToPredictPoint).x;
    angleToPredictTurnPoint = AngleToPoint(turnPredictionPoint.position);

    dirToTargetPoint = targetPoint.position - car;
    distaceToTarget = dirToTargetPoint.magnitude();
    const float a = AngleToPoint(targetPoint.position);
    angleToTargetPoint = a + w * (angleToTargetDirection - a);

    // These three angles are also from the previous call, as they are refreshed at the end; 12, 3
    // and 2 leave 7 and pass. Close to the point, the directions of the route then replace the
    // bearing to the prediction point.
    if (std::fabs(angleToPredictTurnDirection - angleToTargetDirection - angleToCurrentDirection) < 10 &&
        distanceToCurrentPoint < 10) {
        angleToPredictTurnPoint = angleToPredictTurnDirection;
        horizalTurnPredictAxis = frame->InverseTransformDirection(targetPoint.direction).x;
    }
    angleToCurrentDirection = AngleToDirection(currentPoint.direction);
    angleToTargetDirection = AngleToDirection(targetPoint.direction);
    angleToPredictTurnDirection = AngleToDirection(turnPredictionPoint.direction);
}

float AIPointController::AngleToPoint(Vector3 point) const {
    const engine::Transform* frame = tf ? tf.get() : transform();
    return FlatAngleFromForward(frame->InverseTransformPoint(point));
}

float AIPointController::AngleToDirection(Vector3 direction) const {
    const engine::Transform* frame = tf ? tf.get() : transform();
    return FlatAngleFromForward(frame->InverseTransformDirection(direction));
}

// The highest index in range wins when checkpoints overlap, empty entries are skipped, and with
// none in range the old index stays.
void AIPointController::UpdateCheckPoints(Vector3 car) {
    if (!levelMap) return;
    int reached = checkPointIndex;
    const auto& points = levelMap->checkPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] && Vector3::Distance(points[i]->position(), car) < collectCheckPointDistance)
            reached = static_cast<int>(i);
    }
    if (reached == checkPointIndex) return;
    checkPointIndex = reached;
    engine::Log::Info(fmt::format("CheckPoint: {}", reached));
}

void AIPointController::TeleportClosestPoint() {
    const bool haveCheckpoints = levelMap && !levelMap->checkPoints.empty();
    // The setting picks which resource is needed. If that one is missing, the other kind of
    // teleport is not tried and the vehicle resets itself.
    if (telepointCheckPoint ? haveCheckpoints : static_cast<bool>(container)) {
        if (telepointCheckPoint)
            TeleportToCheckPoint();
        else
            TeleportToPathPoint();
        return;
    }
    if (auto* vehicle = controller()) vehicle->ResetCar(true);
}

void AIPointController::TeleportToCheckPoint() {
    engine::Transform* checkpoint = nullptr;
    if (levelMap && !levelMap->checkPoints.empty()) {
        const auto& points = levelMap->checkPoints;
        // The clamp keeps the index usable if the list is shorter: index 7 with 3 checkpoints
        // picks entry 2.
        checkpoint =
            points[static_cast<std::size_t>(std::clamp(checkPointIndex, 0, static_cast<int>(points.size()) - 1))].get();
    }
    if (!checkpoint) {
        if (auto* vehicle = controller()) vehicle->ResetCar(true);
        return;
    }
    const Vector3 place = checkpoint->position() + Vector3(0, kCheckpointTeleportLift, 0);
    if (container) {
        float closest = 0;
        container->GetClosestPoint(place, closest);
        // Keeps the laps already driven and changes just the position within the lap.
        currentDistance = DistanceInLap(closest, currentDistance);
        currentPoint = container->GetRoutePoint(currentDistance);
    }
    teleportDistance = currentDistance;
    engine::Transform* frame = tf ? tf.get() : transform();
    frame->SetPositionAndRotation(place, engine::Quaternion::LookRotation(checkpoint->forward()));
    ResetCar();
    OnTeleport.Invoke();
}

bool AIPointController::ProbeRoad(Vector3 point, ProbeRay& probe) const {
    probe = {point + Vector3(0, kProbeLift, 0), Vector3::down()};
    return engine::Physics::Raycast(probe.origin, probe.direction, kProbeLength, roadLayer).has_value();
}

// Searches backwards for a place where the point and its neighbours 4 m either side have road
// below. The step back is stored in teleportDistance, so another call before tracking updates it
// starts further back still.
void AIPointController::TeleportToPathPoint() {
    if (!container) return;
    teleportDistance -= teleportPointMaxRange;
    RoutePoint candidate;
    while (true) {
        candidate = container->GetRoutePoint(teleportDistance);
        const RoutePoint ahead = container->GetRoutePoint(teleportDistance + kTeleportProbeSpacing);
        const RoutePoint behind = container->GetRoutePoint(teleportDistance - kTeleportProbeSpacing);
        // All three probes run: each keeps its ray for the debug view.
        const bool onRoad = ProbeRoad(candidate.position, ray);
        const bool aheadOnRoad = ProbeRoad(ahead.position, ray2);
        const bool behindOnRoad = ProbeRoad(behind.position, ray3);
        const bool road = onRoad && aheadOnRoad && behindOnRoad;
        // The clamp below lands on exactly 0, so this comparison ends the search at the path's
        // start even when no road is found.
        if (road || teleportDistance == 0) break;
        teleportDistance = std::max(teleportDistance - kTeleportProbeSpacing, 0.0f);
    }
    auto* rb = body();
    // The body stays kinematic while it is placed and its speeds are cleared, and returns to
    // physics before listeners hear OnTeleport.
    if (rb) rb->SetIsKinematic(true);
    currentPoint = candidate;
    engine::Transform* frame = tf ? tf.get() : transform();
    // LookRotation needs a direction, so a route point without one keeps the car's heading.
    const Vector3 facing = candidate.direction.sqrMagnitude() > 0 ? candidate.direction : frame->forward();
    frame->SetPositionAndRotation(candidate.position + Vector3(0, kPathTeleportLift, 0),
                                  engine::Quaternion::LookRotation(facing, Vector3::up()));
    if (auto* vehicle = controller()) vehicle->StopNitro();
    currentDistance = teleportDistance;
    ResetCar();
    if (rb) rb->SetIsKinematic(false);
    OnTeleport.Invoke();
}

void AIPointController::ResetCar() {
    auto* rb = body();
    if (rb) {
        rb->SetInertiaTensorRotation(engine::Quaternion::identity());
        rb->SetAngularVelocity(Vector3::zero());
    }
    if (auto* vehicle = controller()) vehicle->SetSpeed(0);
    if (rb) rb->SetVelocity(Vector3::zero());
    ResetWheelMotorTorque();
}

void AIPointController::ResetWheelMotorTorque() {
    auto* vehicle = controller();
    if (!vehicle) return;
    // Touches at most the first four wheels, and fewer if the vehicle has fewer.
    const int wheels = std::min(4, static_cast<int>(vehicle->wheels().size()));
    for (int i = 0; i < wheels; ++i) vehicle->SetWheelMotorTorque(i, 0);
}

// Turns velocity and body towards the route direction by `ratio`, from 0 for no change of velocity
// to 1 for fully along the path. Does nothing below 100 km/h.
void AIPointController::FixObjectToPath(float ratio) {
    auto* vehicle = controller();
    auto* rb = body();
    if (!vehicle || !rb || !tf || vehicle->speed() < kFastKmh) return;
    ratio = Clamp01(ratio);
    const Vector3 velocity = rb->velocity();
    rb->SetVelocity(Vector3::Lerp(velocity, Unit(currentPoint.direction) * velocity.magnitude(), ratio));

    // Pitch and yaw both come from this local direction, taken before the body is rotated below.
    const Vector3 local = tf->InverseTransformDirection(currentPoint.direction);
    const float pitch = Vector3::SignedAngle(Vector3::forward(), {0, local.y, local.z}, Vector3::right());
    const auto& wheels = vehicle->wheels();
    if (wheels.size() >= 4) {
        // Pitching about the midpoint of two wheel contacts holds that spot on the ground; the car
        // is then raised by a wheel radius.
        const Vector3 pivot = (wheels[2].hitPoint + wheels[3].hitPoint) * 0.5f;
        tf->RotateAround(pivot, tf->right(), pitch);
        tf->SetPosition(tf->position() + tf->up() * wheels[3].radius);
    }
    const float yaw = Vector3::SignedAngle(Vector3::forward(), {local.x, 0, local.z}, Vector3::up());
    if (yaw < kYawFixLimit) {
        const Vector3 facing = Vector3::Lerp(tf->forward(), currentPoint.direction, ratio);
        if (facing.sqrMagnitude() > 0) tf->SetRotation(engine::Quaternion::LookRotation(facing, tf->up()));
    }
}

} // namespace game
