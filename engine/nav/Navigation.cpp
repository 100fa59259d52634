/*
 * Keeps registered agents in a Detour crowd built over the current mesh. Add and SetNavMesh both
 * go through Place, which turns an agent into a crowd agent, and OnFixedStep updates the crowd
 * before handing control to the placed agents through AfterStep. An agent's crowdIndex_ links the
 * two sides, and -1 means it has no place in the crowd.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

#include <DetourCrowd.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kMaxAgents = 256;
constexpr float kMaxAgentRadius = 3.0f;
// How far from the mesh an enabled agent may stand and still be placed on it.
constexpr float kPlaceDistance = 5.0f;

} // namespace

void Navigation::CrowdDeleter::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

Navigation::Navigation() = default;
Navigation::~Navigation() {
    for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
}

Navigation* Navigation::Get() {
    FrameLoop* loop = FrameLoop::Current();
    if (!loop) return nullptr;
    if (auto* system = loop->GetSystem<Navigation>()) return system;
    return loop->AddSystem(std::make_unique<Navigation>());
}

std::optional<Vector3> Navigation::SamplePosition(Vector3 position, float maxDistance) {
    Navigation* nav = Get();
    if (!nav || !nav->mesh_) return std::nullopt;
    return nav->mesh_->SamplePosition(position, maxDistance);
}

void Navigation::SetNavMesh(std::shared_ptr<NavMesh> mesh) {
    // These indices refer to the old crowd, so they are cleared with it. The crowd is freed before
    // mesh_ is replaced because it was initialised with that mesh's Detour data.
    for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
    crowd_.reset();
    mesh_ = std::move(mesh);
    if (!mesh_) return;
    crowd_.reset(dtAllocCrowd());
    crowd_->init(kMaxAgents, kMaxAgentRadius, mesh_->detour());
    for (NavMeshAgent* agent : agents_) Place(*agent);
}

void Navigation::Add(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
    Place(agent);
}

void Navigation::Remove(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    std::erase(agents_, &agent);
}

void Navigation::Place(NavMeshAgent& agent) {
    agent.crowdIndex_ = -1;
    if (!crowd_) return;
    auto at = mesh_->SamplePosition(agent.transform()->position(), kPlaceDistance);
    if (!at) return;
    dtCrowdAgentParams params{};
    // The crowd was initialised with this maximum radius, so a larger agent is capped: 5 becomes
    // 3.
    params.radius = std::min(agent.radius(), kMaxAgentRadius);
    params.height = 2;
    const float position[3] = {at->x, at->y, at->z};
    agent.crowdIndex_ = crowd_->addAgent(position, &params);
    // Detour returns -1 when no agent slot is free. The agent then stays in agents_ but is not
    // configured or stepped.
    if (agent.crowdIndex_ < 0) return;
    agent.Configure();
    // A new crowd agent has no target, so a destination the agent already holds is sent again.
    if (agent.hasDestination()) agent.SetDestination(agent.destination());
}

void Navigation::OnFixedStep(float dt) {
    if (!crowd_) return;
    crowd_->update(dt, nullptr);
    const std::vector<NavMeshAgent*> agents = agents_;
    for (NavMeshAgent* agent : agents) {
        if (agent->crowdIndex_ >= 0) agent->AfterStep(dt);
    }
}

} // namespace engine
