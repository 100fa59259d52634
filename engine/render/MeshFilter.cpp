/*
 * Switches a filter between a shared mesh and its own, with owned_ telling mesh() whether it must
 * copy before handing one out.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::SetSharedMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
}

MeshPtr MeshFilter::mesh() {
    if (mesh_ && !owned_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        mesh_->name += " Instance";
        owned_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    owned_ = true;
}

} // namespace engine
