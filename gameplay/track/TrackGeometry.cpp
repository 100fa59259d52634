/*
 * Builds the curves and meshes of a track and puts each mesh on a named child as both collider and
 * drawn surface. Build works from curves to road to ground and edges, storing each result in a
 * member that the next step or the accessors read. It can run again on the same component.
 */
#include "gameplay/track/TrackGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "gameplay/GameLayers.h"

namespace engine {
namespace {

/// Gives `object` a renderer of `mesh` in `color`.
void Show(GameObject* object, const TrackMesh& mesh, Color color) {
    auto drawn = Mesh::Create(object->name());
    drawn->SetVertices(mesh.vertices);
    drawn->SetTriangles(mesh.indices);
    drawn->RecalculateNormals();
    object->GetOrAddComponent<MeshFilter>()->SetSharedMesh(std::move(drawn));
    auto* renderer = object->GetOrAddComponent<MeshRenderer>();
    // A child that already has a material keeps it and is only recoloured.
    if (!renderer->sharedMaterial) renderer->sharedMaterial = std::make_shared<Material>();
    renderer->sharedMaterial->color = color;
}

void PlaceMesh(Transform* parent, const std::string& name, int layer, const TrackMesh& mesh, Color color) {
    // An existing child of that name is reused, so a second Build replaces its mesh instead of
    // stacking another collider on top.
    Transform* existing = parent->Find(name);
    GameObject* child = existing ? existing->gameObject() : GameObject::Create(name, parent);
    child->SetLayer(layer);
    child->GetOrAddComponent<MeshCollider>()->SetMesh(mesh.vertices, mesh.indices);
    Show(child, mesh, color);
}

} // namespace

GameObject* TrackGeometry::Spawn(const TrackData& data, const std::string& name) {
    auto* track = GameObject::Create(name);
    track->AddComponent<TrackGeometry>()->Build(data);
    return track;
}

void TrackGeometry::Build(const TrackData& data) {
    // A copy is kept, so data() stays valid after the caller's TrackData is gone, as happens when
    // BuildLevelObject returns.
    data_ = data;
    centre_ = CatmullRomPath(data.centreLine, data.closed);
    racing_ = data.racingLine.size() >= 2 ? CatmullRomPath(data.racingLine, data.closed) : centre_;
    road_ = TrackMeshBuilder::BuildRoad(data, centre_);
    // The ground and the edges are derived from road_, so the road must be built first.
    ground_ = TrackMeshBuilder::BuildGround(road_);
    edges_ = TrackMeshBuilder::BuildEdges(data, road_);
    PlaceMesh(transform(), "Road", game::GameLayers::Road, road_, roadColor);
    PlaceMesh(transform(), "Edges", game::GameLayers::Road, edges_, kerbColor);
    PlaceMesh(transform(), "Ground", PhysicsLayers::Default, ground_, groundColor);
}

} // namespace engine
