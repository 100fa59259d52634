#pragma once
// Dents a car's body meshes where it collides, at the High and Ultra graphics
// qualities only. A hard enough hit pushes the vertices near each contact
// point towards the car's centre in a stored damaged copy of the meshes,
// never farther than `maximumDamage` from the undamaged shape; for the next
// second the visible meshes move towards that copy. Colliders and physics
// are not changed.
//
// Units: distances metres in each mesh's own space, impulses N·s / 10000.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <vector>

namespace engine {
class MeshFilter;
class Transform;
} // namespace engine

namespace game {

enum class DeformationMode : int { Accurate = 0, Fast = 1 };

/// One mesh's vertices.
struct originalMeshVerts {
    std::vector<engine::Vector3> meshVerts;
};

class DeformController : public engine::Component {
    ENGINE_COMPONENT(DeformController)

public:
    /// Seconds the visible meshes follow the damaged copy after a first hit.
    static constexpr float kAnimationSeconds = 1;
    /// Raw impulse (N·s) per unit of scaled impulse, and the scaled maximum.
    static constexpr float kImpulseScale = 10000;
    static constexpr float kMaximumImpulse = 10000;

    bool useDeform = false;
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;
    DeformationMode deformationMode = DeformationMode::Accurate;
    std::uint32_t damageFilter = 0xFFFFFFFFu;
    float randomizeVertices = 1;
    float damageRadius = 0.5f;
    float minimumVertDistanceForDamagedMesh = 0.002f;
    float damageMultiplier = 1;
    /// No limit when 0 or less.
    float maximumDamage = 0.5f;
    /// Scaled impulse below which a hit is ignored.
    float minimumCollisionImpulse = 0.5f;
    bool recalculateNormals = true;
    bool recalculateBounds = true;

    bool initialized = false;
    std::vector<originalMeshVerts> originalMeshData;
    std::vector<originalMeshVerts> damagedMeshData;
    bool deforming = false;
    bool deformed = true;
    float deformationTime = 0;
    bool repaired = false;
    bool repairNow = false;

    /// Copies the meshes' vertices (nothing below High quality; a missing filter keeps no copy).
    void Init();
    void DamageMesh(const engine::Collision& collision, float impulse);
    /// One step of the visible meshes towards the damaged copy.
    void Damage();
    /// One step of the meshes back to their undamaged shape, while `repairNow`.
    void Repair();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    /// Writes `vertices` to filter `i`'s mesh with the configured recalculations.
    void WriteMesh(std::size_t i, std::vector<engine::Vector3> vertices);
    /// Filter `i` when it exists, is active and has its copies.
    engine::MeshFilter* LiveFilter(std::size_t i, bool activeOnly) const;

    engine::Ref<engine::Transform> tf;
    float deltaTime_ = 0;
};

} // namespace game
