#pragma once
// Road and ground meshes generated from a map's data. The road is a strip of
// `width` along the Catmull-Rom curve through the centre line, sampled every
// `sampleSpacing` metres (and at every ramp's start, top and end), banked by
// the interpolated banking and lifted by the ramps. The ground is one flat
// quad 5 cm below the lowest road point, reaching 60 m past the road on every
// side. Every triangle's normal (v1 − v0) × (v2 − v0) points up, the winding
// Recast needs to find walkable ground.
//
// The edges give the road thickness: along each side a kerb (rising over its
// first quarter to `kKerbHeight`, `kKerbWidth` wide) and below it a solid
// vertical side down to under the ground (a slope would lift the wheels that
// ride on it). A ramp
// is a solid block this way, and a car that hits a side meets a face, not a
// mesh edge. Their normals point out of the road and up.
#include "engine/base/Math.h"
#include "gameplay/track/CatmullRomPath.h"
#include "gameplay/track/TrackData.h"

#include <vector>

namespace engine {

struct TrackMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

class TrackMeshBuilder {
public:
    static TrackMesh BuildRoad(const TrackData& data, const CatmullRomPath& centre);
    static TrackMesh BuildGround(const TrackMesh& road, float margin = 60);
    /// Kerbs and solid sides along both edges of `road` (as BuildRoad makes it).
    static TrackMesh BuildEdges(const TrackData& data, const TrackMesh& road);
    static constexpr float kKerbHeight = 0.12f;
    static constexpr float kKerbWidth = 0.6f;
    /// Height the ramps add at path distance `s` (metres).
    static float RampHeight(const TrackData& data, float s);
};

} // namespace engine
