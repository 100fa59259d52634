/*
 * Builds a single-tile navigation mesh from triangles and answers nearest-point questions on it.
 * Build checks the input, voxelises it with Recast, reduces the voxels to polygons, and packs
 * these into Detour data for a mesh and a query. The walk flag ties the two halves together: it is
 * put on each polygon and required by the filter that queries use. A NavMesh that Build returns
 * has its mesh, query and filter set, which the other methods rely on.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr unsigned short kWalkFlag = 1;

// Frees a Recast object with its matching function on every way out of Build, including the early
// error returns. Copying is disabled because two owners would free the same object twice.
template <typename T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* value) : p(value) {}
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};

} // namespace

NavMesh::~NavMesh() {
    // The query refers to the mesh, so it goes first. Either may still be null when Build gives up
    // halfway; both functions accept that.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                                        const NavMeshBuildSettings& s, std::string& error) {
    if (vertices.empty() || indices.size() < 3 || indices.size() % 3 != 0) {
        error = "no triangles";
        return nullptr;
    }
    // Recast uses the indices without checking them, so a bad one must be caught here.
    for (int i : indices) {
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
            error = "triangle index out of range";
            return nullptr;
        }
    }
    std::vector<float> verts;
    verts.reserve(vertices.size() * 3);
    for (Vector3 v : vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    const int nverts = static_cast<int>(vertices.size());
    const int ntris = static_cast<int>(indices.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast wants these limits in whole cells, rounded to the cautious side. With the defaults, a
    // climb of 0.9 / 0.2 = 4.5 becomes 4 cells, and a radius of 0.5 / 0.3 = 1.67 becomes 2 cells,
    // or 0.6 m.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells: at 0.3 m, 64 cells are 5.76 square metres. Isolated regions
    // smaller than this are dropped.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6 * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "height field";
        return nullptr;
    }
    // Zero marks a triangle as unwalkable. Those that are too steep or face down stay at zero but
    // are still rasterised, so they can block the space above a floor.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, indices.data(), ntris, areas.data());
    rcRasterizeTriangles(&ctx, verts.data(), nverts, indices.data(), areas.data(), ntris, *solid.p, cfg.walkableClimb);
    // These filters work on the spans in turn: low steps within the climb become walkable, then
    // spans beside a drop are removed, then those without enough headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid.p);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid.p);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    // Each stage consumes the output of the one before, and && stops at the first failure. Erosion
    // comes before the regions so that they already keep the agent's radius from the edges.
    const bool built =
        rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p, *chf.p) &&
        rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p) && rcBuildDistanceField(&ctx, *chf.p) &&
        rcBuildRegions(&ctx, *chf.p, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
        rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours.p) &&
        rcBuildPolyMesh(&ctx, *contours.p, cfg.maxVertsPerPoly, *pmesh.p) &&
        rcBuildPolyMeshDetail(&ctx, *pmesh.p, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh.p);
    // The stages can all succeed on input with no walkable surface, hence the separate polygon
    // count.
    if (!built || pmesh.p->npolys == 0) {
        error = "nothing walkable";
        return nullptr;
    }
    // Recast leaves the flags at 0, and the filter would then reject the polygon.
    for (int i = 0; i < pmesh.p->npolys; ++i) pmesh.p->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params{};
    params.verts = pmesh.p->verts;
    params.vertCount = pmesh.p->nverts;
    params.polys = pmesh.p->polys;
    params.polyAreas = pmesh.p->areas;
    params.polyFlags = pmesh.p->flags;
    params.polyCount = pmesh.p->npolys;
    params.nvp = pmesh.p->nvp;
    params.detailMeshes = dmesh.p->meshes;
    params.detailVerts = dmesh.p->verts;
    params.detailVertsCount = dmesh.p->nverts;
    params.detailTris = dmesh.p->tris;
    params.detailTriCount = dmesh.p->ntris;
    // Detour takes these in metres, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    std::memcpy(params.bmin, pmesh.p->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, pmesh.p->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour data";
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used. From here on, an error return
    // destroys nav and whatever it holds.
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->settings_ = s;
    nav->polygons_ = pmesh.p->npolys;
    nav->mesh_ = dtAllocNavMesh();
    // With this flag the mesh frees the data once init succeeds; after a failure the data is still
    // ours to free.
    if (dtStatusFailed(nav->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "Detour mesh";
        return nullptr;
    }
    nav->query_ = dtAllocNavMeshQuery();
    if (dtStatusFailed(nav->query_->init(nav->mesh_, 2048))) {
        error = "Detour query";
        return nullptr;
    }
    nav->filter_ = std::make_unique<dtQueryFilter>();
    nav->filter_->setIncludeFlags(kWalkFlag);
    return nav;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) const {
    // Written as a negation so that NaN is refused too.
    if (!(maxDistance >= 0)) return std::nullopt;
    const float centre[3] = {position.x, position.y, position.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // The search can succeed without finding a polygon; ref is then 0 and nearest is not usable.
    if (dtStatusFailed(query_->findNearestPoly(centre, extents, filter_.get(), &ref, nearest)) || !ref) {
        return std::nullopt;
    }
    const Vector3 found{nearest[0], nearest[1], nearest[2]};
    // The search covers a box, whose corners lie beyond maxDistance. With a limit of 1, a point
    // 0.8 away on both x and z is inside the box but 1.13 away, so it is refused.
    if (Vector3::Distance(found, position) > maxDistance) return std::nullopt;
    return found;
}

} // namespace engine
