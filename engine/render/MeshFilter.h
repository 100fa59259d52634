#pragma once
// The mesh an object shows. The shared mesh may be used by many objects;
// `mesh()` gives this filter its own copy, made on first use, so that
// writing its vertices deforms this object only. A copy of the filter (an
// instantiated template) makes its own copy again.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
    ENGINE_COMPONENT(MeshFilter)

public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

    const MeshPtr& sharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshPtr mesh);
    /// This filter's own mesh (nullptr without a mesh).
    MeshPtr mesh();
    /// Uses `mesh` as this filter's own (it is not copied again).
    void SetMesh(MeshPtr mesh);

private:
    MeshPtr mesh_;
    bool owned_ = false;
};

} // namespace engine
