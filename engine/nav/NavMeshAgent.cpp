/*
 * Connects a component to an agent in Detour's crowd simulation. Setters store values and push
 * them to the crowd through ConfigureSpeed, while AfterStep copies the simulated position back to
 * the object, turns it, and handles arrival and braking. crowdIndex_ is the link: when it is
 * negative, settings and destination are merely stored. Enabling adds the agent to Navigation and
 * takes over a dynamic Rigidbody, and disabling undoes both.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Rigidbody.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDestinationSnap = 5.0f;

// A non-null result also proves that Navigation and its crowd exist, which ConfigureSpeed relies
// on when it uses nav.
const dtCrowdAgent* CrowdAgent(int index) {
    Navigation* nav = Navigation::Get();
    return nav && nav->crowd() && index >= 0 ? nav->crowd()->getAgent(index) : nullptr;
}

Vector3 FromArray(const float* v) { return {v[0], v[1], v[2]}; }

} // namespace

// Copies the tuning values alone. The crowd index must not be shared, or two components would
// drive one crowd agent; destination, stop and arrival state start afresh.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      angularSpeed_(other.angularSpeed_),
      stoppingDistance_(other.stoppingDistance_),
      radius_(other.radius_) {}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
    speed_ = std::max(0.0f, metresPerSecond);
    Configure();
}

void NavMeshAgent::SetAcceleration(float metresPerSecond2) {
    acceleration_ = std::max(0.0f, metresPerSecond2);
    Configure();
}

void NavMeshAgent::SetRadius(float metres) {
    radius_ = std::max(0.05f, metres);
    Configure();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
    Configure();
}

// Stopping is a speed limit of 0, so the crowd keeps its target and path for resuming.
void NavMeshAgent::Configure() const { ConfigureSpeed(isStopped_ ? 0 : speed_); }

void NavMeshAgent::ConfigureSpeed(float maxSpeed) const {
    Navigation* nav = Navigation::Get();
    const dtCrowdAgent* agent = CrowdAgent(crowdIndex_);
    if (!agent) return;
    // Starts from the current parameters so that those not set below keep their values.
    dtCrowdAgentParams params = agent->params;
    params.radius = std::min(radius_, 3.0f);
    params.maxSpeed = maxSpeed;
    params.maxAcceleration = acceleration_;
    // Both ranges grow with the radius: 0.5 m gives 6 m and 15 m.
    params.collisionQueryRange = radius_ * 12;
    params.pathOptimizationRange = radius_ * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 3;
    params.separationWeight = 2;
    nav->crowd()->updateAgentParameters(crowdIndex_, &params);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    // Stored before the checks, so hasDestination() is true even when this returns false.
    // destination_ keeps the point as given, while the crowd heads for the snapped one.
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    Navigation* nav = Navigation::Get();
    if (!isOnNavMesh() || !nav->navMesh()) return false;
    const float centre[3] = {target.x, target.y, target.z};
    const float extents[3] = {kDestinationSnap, kDestinationSnap, kDestinationSnap};
    dtPolyRef ref = 0;
    float nearest[3];
    nav->navMesh()->query()->findNearestPoly(centre, extents, &nav->navMesh()->filter(), &ref, nearest);
    if (!ref) return false;
    return nav->crowd()->requestMoveTarget(crowdIndex_, ref, nearest);
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    if (isOnNavMesh()) Navigation::Get()->crowd()->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* agent = CrowdAgent(crowdIndex_);
    if (!agent) return false;
    return agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH || agent->targetReplan;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0;
    const dtCrowdAgent* agent = CrowdAgent(crowdIndex_);
    // Infinity rather than 0, so that an agent without a crowd slot does not look as if it had
    // arrived.
    if (!agent) return std::numeric_limits<float>::infinity();
    const Vector3 position = FromArray(agent->npos);
    // On arrival AfterStep cleared the crowd's target, so the distance is taken straight to the
    // stored destination.
    if (arrived_) return Vector3::Distance(position, destination_);
    if (pathPending()) return std::numeric_limits<float>::infinity();
    const dtPathCorridor& corridor = agent->corridor;
    const Vector3 target = FromArray(corridor.getTarget());
    if (corridor.getPathCount() == 0) return Vector3::Distance(position, target);
    float corners[64 * 3];
    int count = 0;
    Navigation::Get()->navMesh()->query()->findStraightPath(agent->npos, corridor.getTarget(), corridor.getPath(),
                                                            corridor.getPathCount(), corners, nullptr, nullptr, &count,
                                                            64);
    // Corners (0,0,0), (3,0,0), (3,0,4) seen from the origin add up to 0 + 3 + 4 = 7. The last leg
    // added on return is 0 when the corners reach the target; if 64 were not enough, it covers the
    // rest in a straight line.
    float length = 0;
    Vector3 last = position;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = FromArray(corners + 3 * i);
        length += Vector3::Distance(last, corner);
        last = corner;
    }
    return length + Vector3::Distance(last, target);
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* agent = CrowdAgent(crowdIndex_);
    return agent ? FromArray(agent->vel) : Vector3::zero();
}

bool NavMeshAgent::Warp(Vector3 position) {
    Navigation* nav = Navigation::Get();
    if (!nav) return false;
    transform()->SetPosition(position);
    // Moving the transform alone would not last, because AfterStep writes the crowd's own position
    // back. Removing and adding the agent gives it a new place in the crowd.
    if (isActiveAndEnabled()) {
        nav->Remove(*this);
        nav->Add(*this);
    }
    return isOnNavMesh();
}

void NavMeshAgent::OnEnable() {
    // Recorded only for a body that was dynamic, so OnDisable leaves one that was already
    // kinematic as it was.
    if (auto* body = GetComponent<Rigidbody>(); body && !body->isKinematic()) {
        body->SetIsKinematic(true);
        madeKinematic_ = true;
    }
    if (Navigation* nav = Navigation::Get()) nav->Add(*this);
}

void NavMeshAgent::OnDisable() {
    // Read before Remove, while the crowd agent still exists to give its velocity.
    const Vector3 last = velocity();
    if (Navigation* nav = Navigation::Get()) nav->Remove(*this);
    if (auto* body = GetComponent<Rigidbody>(); body && madeKinematic_) {
        body->SetIsKinematic(false);
        body->SetVelocity(last);
    }
    madeKinematic_ = false;
}

void NavMeshAgent::AfterStep(float dt) {
    const dtCrowdAgent* agent = CrowdAgent(crowdIndex_);
    if (!agent) return;
    transform()->SetPosition(FromArray(agent->npos));
    const Vector3 v = FromArray(agent->vel);
    // Below 0.1 m/s the direction is too unsteady to turn by, so the rotation is kept.
    if (v.x * v.x + v.z * v.z > 0.01f) {
        // With x first, 0 degrees faces +z and a velocity along +x gives 90.
        const float wanted = std::atan2(v.x, v.z) * 180 / 3.14159265f;
        const Quaternion target = Quaternion::Euler(0, wanted, 0);
        transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), target, angularSpeed_ * dt));
    }
    if (!hasDestination_ || arrived_ || pathPending()) return;
    const float left = remainingDistance() - stoppingDistance_;
    // With a stopping distance of 0 the agent is never marked as arrived; the braking below brings
    // it to rest.
    if (left <= 0 && stoppingDistance_ > 0) {
        arrived_ = true;
        Navigation::Get()->crowd()->resetMoveTarget(crowdIndex_);
        return;
    }
    // Brake in time to stop at the destination rather than overshoot it.
    if (!isStopped_) ConfigureSpeed(std::min(speed_, std::sqrt(2 * acceleration_ * std::max(0.0f, left))));
}

} // namespace engine
