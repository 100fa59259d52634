#pragma once
// The engine system that moves navigation agents: one navigation mesh at a
// time (the loaded map's) and a Detour crowd stepped once per fixed step, its
// agents in the order they were enabled.
#include "engine/base/Math.h"
#include "engine/core/FrameLoop.h"

#include <memory>
#include <optional>
#include <vector>

class dtCrowd;

namespace engine {

class NavMesh;
class NavMeshAgent;

class Navigation final : public EngineSystem {
public:
    Navigation();
    ~Navigation() override;

    /// The running engine's navigation system, added on first use.
    static Navigation* Get();
    /// Installs the mesh agents walk on (null removes it); enabled agents are
    /// placed on the new mesh.
    void SetNavMesh(std::shared_ptr<NavMesh> mesh);
    NavMesh* navMesh() const { return mesh_.get(); }
    /// The nearest mesh point within `maxDistance` of the current mesh.
    static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);

    void OnFixedStep(float dt) override;

    // Used by NavMeshAgent.
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    dtCrowd* crowd() const { return crowd_.get(); }

private:
    void Place(NavMeshAgent& agent);

    std::shared_ptr<NavMesh> mesh_;
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<NavMeshAgent*> agents_;
};

} // namespace engine
