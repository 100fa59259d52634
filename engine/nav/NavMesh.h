#pragma once
// A navigation mesh built with Recast from triangle geometry (a map's road)
// and queried with Detour. One tile covers the whole input; metres.
#include "engine/base/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavMeshBuildSettings {
    /// Voxel size across and up (metres).
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    /// The agents the mesh is built for: height, radius (kept clear of the
    /// edges), step they can climb (metres) and steepest slope (degrees).
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.9f;
    float agentMaxSlope = 45.0f;
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Builds the mesh of the triangles (three indices each, faces up). Null,
    /// with `error` saying why, when the input is empty or nothing is walkable.
    static std::unique_ptr<NavMesh> Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                                          const NavMeshBuildSettings& settings, std::string& error);

    /// The point of the mesh nearest to `position` within `maxDistance`
    /// (metres, measured in 3D), or nothing.
    std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance) const;
    /// True when a point of the mesh lies within `tolerance` of `position`.
    bool IsOnMesh(Vector3 position, float tolerance = 0.5f) const {
        return SamplePosition(position, tolerance).has_value();
    }
    int polygonCount() const { return polygons_; }
    const NavMeshBuildSettings& settings() const { return settings_; }

    dtNavMesh* detour() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const { return *filter_; }

private:
    NavMesh() = default;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    NavMeshBuildSettings settings_;
    int polygons_ = 0;
};

} // namespace engine
