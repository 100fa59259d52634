/*
 * Drives the weights and positions of the look-ahead aim points in the player rig's target group.
 * SetIsUpdate connects or disconnects the aim points; while they are connected and the player is
 * running, Update calls SetTargetPoint each frame. That method samples the route ahead of the car,
 * works out a fade rate per aim point and hands both to AimUpdate, which eases the group's weights
 * over time.
 */
#include "gameplay/cameras/PlayerTargetGroupController.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/track/LevelMap.h"

#include <algorithm>

namespace game {

engine::Transform* PlayerTargetGroupController::Transform() const {
    return targetGroup ? targetGroup->transform() : nullptr;
}

std::vector<engine::TargetGroup::Target>* PlayerTargetGroupController::m_Targets() const {
    return targetGroup ? &targetGroup->targets : nullptr;
}

void PlayerTargetGroupController::SetIsUpdate(bool on) {
    isUpdate_ = on;
    auto* targets = m_Targets();
    if (!targets) return;
    // Entry 1 takes `trackPoints[0]` and entry 2 takes `trackPoints[1]`; entry 0 is never touched
    // here. Switching off, or a missing track point, clears the entry's target, and SetTargetPoint
    // then skips it.
    for (std::size_t entry = 1; entry <= 2 && entry < targets->size(); ++entry) {
        const std::size_t point = entry - 1;
        (*targets)[entry].target = on && point < trackPoints.size() ? trackPoints[point].point : nullptr;
    }
}

void PlayerTargetGroupController::Update() {
    RaceHooks& race = RaceHooks::Current();
    if (!player) player = race.PlayerController();
    if (!wayPoint) {
        if (LevelMap* map = race.GetLevelMap()) wayPoint = map->waypoints;
    }
    if (isUpdate_ && player && wayPoint && player->isRun) SetTargetPoint();
}

float PlayerTargetGroupController::AimRate(float distance, float total, float t, bool loop) const {
    if (loop) return 1;
    // A look-ahead of 0 or less gives no stretch to fade over: no aim.
    if (t <= 0) return 0;
    // Fades the aim out over the last `t` metres of an open track: with a total of 1000 and `t`
    // 20, a distance of 990 gives 0.5 and 1000 gives 0.
    return std::clamp((total - distance) / t, 0.0f, 1.0f);
}

void PlayerTargetGroupController::SetTargetPoint() {
    PlayerControllerBase* car = player.get();
    WayPointContainer* path = wayPoint.get();
    auto* targets = m_Targets();
    if (!car || !path || !targets || !car->carTranform) return;
    const float d = car->pointController ? car->pointController->currentDistance : 0;
    const float t = trackDistance;
    // Length of the whole race, all laps together, not of one lap.
    const float total = path->length * static_cast<float>(RaceHooks::Current().Lap());
    float near = d + t;
    float far = d + 2 * t;
    // On an open track the look-ahead stops at the finish. With the car at 970, `t` 20 and a total
    // of 1000, `near` is 990 (rate 0.5) and `far` is cut from 1010 to 1000 (rate 0).
    if (!path->isLoopPath) {
        near = std::min(near, total);
        far = std::min(far, total);
    }
    float r1 = AimRate(near, total, t, path->isLoopPath);
    float r2 = AimRate(far, total, t, path->isLoopPath);
    const engine::VehicleController* vehicle = car->carController.get();
    // While climbing, or with no wheel on the ground, both aims get a rate of 0, which leaves the
    // car's own entry to hold the view.
    if (forcePlayer || !vehicle || !vehicle->anyWheelGrounded()) r1 = r2 = 0;
    // AimUpdate reads `point1` and `playerAimPoint`, so both must be set before the calls below.
    point1 = path->GetRoutePoint(near);
    playerAimPoint = car->carTranform->position();
    if (targets->size() > 1 && (*targets)[1].target && !trackPoints.empty())
        AimUpdate((*targets)[1], trackPoints[0], r1);
    if (targets->size() > 2 && (*targets)[2].target && trackPoints.size() > 1)
        AimUpdate((*targets)[2], trackPoints[1], r2);
}

void PlayerTargetGroupController::AimUpdate(engine::TargetGroup::Target& entry, const TrackPoint& point, float rate) {
    const float angle = player && player->pointController ? player->pointController->angleToTargetPoint : 0;
    // A maxAngle of 0 or less has no angle to fall off over: the factor stays 1.
    const float a = point.maxAngle > 0 ? angle / point.maxAngle : -1;
    const float angleFactor = a < 0 ? 1 : 1 - std::min(a, 1.0f);
    const float w0 = point.maxAngle > 0 ? entry.weight : 0;
    // Moves the weight a share of the way to its goal: 10% in a 0.02 s frame. From 0.2 s upwards
    // the clamp makes it land on the goal and not overshoot.
    const float step = std::clamp(5 * engine::Time::deltaTime(), 0.0f, 1.0f);
    const float w = w0 + (point.weight * rate * angleFactor - w0) * step;
    const float py = playerAimPoint.y;
    const float low = std::min(point1.position.y, py);
    const float high = std::max(point1.position.y, py);
    float h = low + (high - low) * w;
    h = std::clamp(h, py - maxOffsetDown, py + maxOffsetUp);
    h = std::min(h, py - 3);
    point1.position.y = h;
    if (engine::Transform* aim = point.point.get()) {
        aim->SetPosition({point1.position.x, h, point1.position.z});
        // The pointer needs no check here, because SetTargetPoint, the only caller, returns early
        // without a group. The aim point takes the rotation of entry 0.
        const auto& targets = *m_Targets();
        if (!targets.empty() && targets[0].target) aim->SetRotation(targets[0].target->rotation());
    }
    // With a positive `maxAngle`, the stored weight is the starting point of the next frame's
    // easing.
    entry.weight = w;
}

void PlayerTargetGroupController::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(targetGroup);
    map.Remap(player);
    map.Remap(wayPoint);
    for (TrackPoint& point : trackPoints) map.Remap(point.point);
}

} // namespace game
