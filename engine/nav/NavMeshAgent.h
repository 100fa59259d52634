#pragma once
// An agent that drives its object over the navigation mesh to a destination.
// While enabled it owns its object's position and yaw (an attached
// Rigidbody is made kinematic and follows); disabled, the object is free (the
// body turns dynamic again, moving at the agent's last velocity). Switching
// it off and on keeps the destination. Metres, m/s, degrees.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <limits>

namespace engine {

class NavMeshAgent final : public Component {
    ENGINE_COMPONENT(NavMeshAgent)

public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);

    /// Top speed (m/s), acceleration (m/s²), turn rate of the object towards
    /// its direction of travel (degrees/s), distance from the destination at
    /// which it stops (metres), and the agent's radius (metres).
    float speed() const { return speed_; }
    void SetSpeed(float metresPerSecond);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float metresPerSecond2);
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float metres) { stoppingDistance_ = metres < 0 ? 0 : metres; }
    float radius() const { return radius_; }
    void SetRadius(float metres);

    /// Asks for a path to `target` (snapped to the mesh within 5 m). False
    /// when the agent is not on a mesh or the target is off it.
    bool SetDestination(Vector3 target);
    bool hasDestination() const { return hasDestination_; }
    Vector3 destination() const { return destination_; }
    /// Drops the destination; the agent slows to a stop.
    void ResetPath();
    /// Stopped agents keep their destination but do not move.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);

    /// The agent stands on the navigation mesh.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    /// A path is being planned.
    bool pathPending() const;
    /// Distance left along the path (metres): +infinity while the path is
    /// still being planned, 0 without a destination.
    float remainingDistance() const;
    Vector3 velocity() const;
    /// Moves the agent to the mesh point nearest `position` at once.
    bool Warp(Vector3 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    void Configure() const;
    void ConfigureSpeed(float maxSpeed) const;
    void AfterStep(float dt);

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0;
    float radius_ = 0.5f;
    bool hasDestination_ = false;
    Vector3 destination_;
    bool isStopped_ = false;
    int crowdIndex_ = -1;
    bool madeKinematic_ = false;
    bool arrived_ = false;
};

} // namespace engine
