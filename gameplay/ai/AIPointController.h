#pragma once
// One car's progress along the level's racing line. Each physics step it
// moves a current point along the path so that it stays just ahead of the
// car, derives a target point a fixed distance further and a turn prediction
// point further still by speed, and computes the directions, distances and
// angles from the car to them. It counts laps, notices the wrong way, collects
// checkpoints and performs the teleport back onto the track.
//
// Laps: the lap count is whole path lengths of the current distance. A
// checkpoint teleport and UpdateClosestPoint keep the lap the car is on: the
// new distance is the closest point's distance within the lap of the old one
// (a closest point reported at the seam counts as the lap's start), so the lap
// never goes back. CompleteLap fixes the count until the next SetupPoint. A
// path of length 0 or less gives lap 0.
//
// Units: distances metres, speeds m/s unless named km/h, angles degrees.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Event.h"
#include "gameplay/ai/WayPointContainer.h"

#include <cstdint>

namespace engine {
class Rigidbody;
class Transform;
class VehicleController;
} // namespace engine

namespace game {

class LevelMap;
class PlayerControllerBase;

/// A ray of the last path teleport, kept for display.
struct ProbeRay {
    engine::Vector3 origin;
    engine::Vector3 direction;
};

class AIPointController final : public engine::Component {
    ENGINE_COMPONENT(AIPointController)

public:
    // ---- settings --------------------------------------------------------------------
    float offsetToTargetPoint = 10;
    float predictRatioBySpeedMin = 0.15f;
    float predictRatioBySpeedMax = 0.2f;
    float predictDistanceBySpeedMax = 200;
    /// On-track radius and teleport step-back distance.
    float teleportPointMaxRange = 20;
    /// Layers that count as road for the path teleport.
    std::uint32_t roadLayer = 0;
    /// Teleport to the last collected checkpoint rather than onto the path.
    bool telepointCheckPoint = true;
    float collectCheckPointDistance = 12;
    /// Path-fixing ratio handed over by track objects; not read by the tracking.
    float fixToPath = 0;

    // ---- references ------------------------------------------------------------------
    engine::Ref<WayPointContainer> container;
    engine::Ref<PlayerControllerBase> controllerBase;
    engine::Ref<engine::Transform> tf;
    engine::Ref<LevelMap> levelMap;

    // ---- path state ------------------------------------------------------------------
    RoutePoint currentPoint;
    RoutePoint targetPoint;
    RoutePoint turnPredictionPoint;
    float currentDistance = 0;
    float teleportDistance = 0;

    // ---- derived values (each physics step) ------------------------------------------
    engine::Vector3 dirToCurrentPoint;
    float distanceToCurrentPoint = 0;
    float vericalAxis = 0;
    engine::Vector3 dirToTargetPoint;
    float distaceToTarget = 0;
    engine::Vector3 dirToPredictPoint;
    float distaceToPredictTurn = 0;
    float horizalTurnPredictAxis = 0;
    float angleToPredictTurnPoint = 0;
    float angleToTargetPoint = 0;
    float angleToPredictTurnDirection = 0;
    float angleToTargetDirection = 0;
    float angleToCurrentDirection = 0;

    // ---- race state ------------------------------------------------------------------
    int order() const { return order_; }
    void SetOrder(int value);
    bool rightWay() const { return rightWay_; }
    void SetRightWay(bool value);
    int lapCount() const { return lapCount_; }
    void SetLapCount(int value);
    int checkPointIndex = 0;
    /// Raised on a change only, with the new value.
    engine::ActionList OnOrderChanged;
    engine::ActionList OnRightWayChanged;
    engine::ActionList OnLapCountChanged;
    /// Raised after every teleport.
    engine::Event<> OnTeleport;
    bool isRun = false;
    /// The current point follows the car.
    bool isTrace = false;
    ProbeRay ray, ray2, ray3;

    // ---- operations ------------------------------------------------------------------
    void Start() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

    void Init();
    /// Anchors on the level map's path (stops without one).
    void SetupPoint();
    /// Re-anchors on the bound path, keeping the lap.
    void UpdateClosestPoint();
    void Run();
    void Stop();
    void StopTrace();
    float pathDistance() const;
    engine::VehicleController* controller() const;
    void UpdatePoints(float deltaTime, bool forceNew);
    void UpdateCheckPoints(engine::Vector3 carPosition);
    float AngleToPoint(engine::Vector3 point) const;
    float AngleToDirection(engine::Vector3 direction) const;
    void FixObjectToPath(float ratio);
    void TeleportClosestPoint();
    void TeleportToCheckPoint();
    void TeleportToPathPoint();
    void ResetCar();
    void ResetWheelMotorTorque();
    /// The lap count holds `lap` until the next SetupPoint.
    void CompleteLap(int lap);

private:
    engine::Rigidbody* body() const;
    engine::Vector3 carPosition() const;
    /// The closest point's distance in the lap of `around`.
    float DistanceInLap(float closest, float around) const;
    void RefreshLookAhead(float speed);
    void RefreshDerived();
    bool ProbeRoad(engine::Vector3 point, ProbeRay& probe) const;

    int order_ = -1;
    bool rightWay_ = true;
    int lapCount_ = -1;
    bool lapLatched_ = false;
};

} // namespace game
