#pragma once
// The track of a loaded map: builds the road, its edges and the ground of its
// data as static triangle-mesh colliders (children "Road" and "Edges" on the
// "Road" layer and "Ground" on "Default") and keeps the curves and meshes for
// the racing line, the navigation mesh and the game. Each is drawn in its
// colour: the road, the edges (kerbs and sides) and the ground.
#include "engine/core/Component.h"
#include "gameplay/track/CatmullRomPath.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackMesh.h"

#include <string>

namespace engine {

class GameObject;

class TrackGeometry final : public Component {
    ENGINE_COMPONENT(TrackGeometry)

public:
    /// A new root object `name` carrying the built track.
    static GameObject* Spawn(const TrackData& data, const std::string& name = "Track");

    Color roadColor{0.22f, 0.22f, 0.24f, 1.0f};
    Color kerbColor{0.78f, 0.12f, 0.10f, 1.0f};
    Color groundColor{0.30f, 0.52f, 0.24f, 1.0f};

    /// Replaces the track: meshes, curves and collider children.
    void Build(const TrackData& data);

    const TrackData& data() const { return data_; }
    const TrackMesh& road() const { return road_; }
    const TrackMesh& ground() const { return ground_; }
    /// Kerbs and solid sides along the road's edges.
    const TrackMesh& edges() const { return edges_; }
    const CatmullRomPath& centrePath() const { return centre_; }
    /// The racing line (the centre line when the map gives none).
    const CatmullRomPath& racingPath() const { return racing_; }

private:
    TrackData data_;
    TrackMesh road_;
    TrackMesh ground_;
    TrackMesh edges_;
    CatmullRomPath centre_;
    CatmullRomPath racing_;
};

} // namespace engine
