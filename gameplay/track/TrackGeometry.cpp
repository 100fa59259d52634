#include "gameplay/track/TrackGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {
namespace {

void PlaceMesh(Transform* parent, const std::string& name, int layer, const TrackMesh& mesh) {
    Transform* existing = parent->Find(name);
    GameObject* child = existing ? existing->gameObject() : GameObject::Create(name, parent);
    child->SetLayer(layer);
    child->GetOrAddComponent<MeshCollider>()->SetMesh(mesh.vertices, mesh.indices);
}

} // namespace

GameObject* TrackGeometry::Spawn(const TrackData& data, const std::string& name) {
    auto* track = GameObject::Create(name);
    track->AddComponent<TrackGeometry>()->Build(data);
    return track;
}

void TrackGeometry::Build(const TrackData& data) {
    data_ = data;
    centre_ = CatmullRomPath(data.centreLine, data.closed);
    racing_ = data.racingLine.size() >= 2 ? CatmullRomPath(data.racingLine, data.closed) : centre_;
    road_ = TrackMeshBuilder::BuildRoad(data, centre_);
    ground_ = TrackMeshBuilder::BuildGround(road_);
    edges_ = TrackMeshBuilder::BuildEdges(data, road_);
    PlaceMesh(transform(), "Road", PhysicsLayers::Road, road_);
    PlaceMesh(transform(), "Edges", PhysicsLayers::Road, edges_);
    PlaceMesh(transform(), "Ground", PhysicsLayers::Default, ground_);
}

} // namespace engine
