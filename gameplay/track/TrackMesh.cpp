/*
 * Builds the road, its kerbs and sides, and the ground quad as plain vertex and index lists. Path
 * distances are chosen first, then BuildRoad turns each into a left and right vertex pair.
 * BuildEdges and BuildGround work from that finished road mesh and not from the curve, so
 * BuildRoad must come first. The vertex order, left at 2i and right at 2i + 1, is the contract
 * between them. Both also take the ground level from the same helper, which keeps the solid sides
 * reaching below the ground.
 */
#include "gameplay/track/TrackMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Banking (degrees) at path distance `s`, interpolated between control points
// spread evenly over the path.
float BankAt(const TrackData& data, float s, float length) {
    // No banking data means a flat road; the length test also guards the division below.
    if (data.banking.empty() || length <= 0) return 0;
    const int n = static_cast<int>(data.banking.size());
    // A closed path has one more segment, leading from the last control point back to the first.
    // On an open 100 m path with banking 0, 10, 0 there are 2 segments, so s = 25 gives at = 0.5
    // and a bank of 5 degrees.
    const int segments = data.closed ? n : std::max(1, n - 1);
    const float at = std::clamp(s / length, 0.0f, 1.0f) * static_cast<float>(segments);
    // At the very end of the path `at` equals `segments`; the cap keeps the index in the last
    // segment, with t = 1.
    const int i = std::min(static_cast<int>(at), segments - 1);
    const float t = at - static_cast<float>(i);
    const float a = data.banking[static_cast<std::size_t>(i % n)];
    const float b = data.banking[static_cast<std::size_t>(std::min((i + 1) % (data.closed ? n : n + 1), n - 1))];
    return a + (b - a) * t;
}

// Returns the sorted path distances at which the road gets a cross-section. Distance 0 is among
// them, because the count is at least 1.
std::vector<float> SectionDistances(const TrackData& data, float length) {
    std::vector<float> at;
    // At most 400 km of road at the 2 m default spacing: a longer line keeps
    // the sections and stretches them.
    constexpr double kMaxSections = 200000;
    // Rounding fits a whole number of equal steps: 101 m at 2 m spacing gives 51 steps of about
    // 1.98 m. A spacing of 0 makes the quotient non-finite, and one step is used.
    const double wanted = std::round(static_cast<double>(length) / data.sampleSpacing);
    const int count = static_cast<int>(std::clamp(std::isfinite(wanted) ? wanted : 1.0, 1.0, kMaxSections));
    for (int i = 0; i < count; ++i) at.push_back(length * static_cast<float>(i) / static_cast<float>(count));
    // On a closed path the end is the same place as distance 0, so it is left out and the last
    // strip wraps round.
    if (!data.closed) at.push_back(length);
    // Ramp corners get their own sections; otherwise a top lying between two samples would be cut
    // off.
    for (const TrackRamp& r : data.ramps) {
        for (float s : {r.distance, r.distance + r.length, r.distance + r.length + r.drop}) {
            if (s > 0 && s < length) at.push_back(s);
        }
    }
    std::sort(at.begin(), at.end());
    // Drops a section less than 5 cm after the one kept before it, which would make sliver
    // triangles.
    at.erase(std::unique(at.begin(), at.end(), [](float a, float b) { return std::fabs(a - b) < 0.05f; }), at.end());
    return at;
}

// Needs at least one vertex; both callers check the mesh before calling.
float GroundHeight(const TrackMesh& road) {
    float lowest = road.vertices.front().y;
    for (Vector3 v : road.vertices) lowest = std::min(lowest, v.y);
    return lowest - 0.05f;
}

/// Adds the triangle a, b, c facing `outward` (its normal's side).
void AddFacing(TrackMesh& mesh, int a, int b, int c, Vector3 outward) {
    const Vector3 n =
        Vector3::Cross(mesh.vertices[static_cast<std::size_t>(b)] - mesh.vertices[static_cast<std::size_t>(a)],
                       mesh.vertices[static_cast<std::size_t>(c)] - mesh.vertices[static_cast<std::size_t>(a)]);
    if (Vector3::Dot(n, outward) >= 0) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    } else {
        mesh.indices.insert(mesh.indices.end(), {a, c, b});
    }
}

} // namespace

// The height climbs linearly over `length` and falls over `drop`. With distance 100, length 10,
// height 2 and drop 4, it is 1 at both s = 105 and s = 112. Where ramps overlap the highest wins;
// they are not added. Zero lengths are skipped to avoid dividing by them.
float TrackMeshBuilder::RampHeight(const TrackData& data, float s) {
    float h = 0;
    for (const TrackRamp& r : data.ramps) {
        const float d = s - r.distance;
        if (d >= 0 && d <= r.length && r.length > 0) h = std::max(h, r.height * d / r.length);
        if (d > r.length && d <= r.length + r.drop && r.drop > 0) {
            h = std::max(h, r.height * (1 - (d - r.length) / r.drop));
        }
    }
    return h;
}

TrackMesh TrackMeshBuilder::BuildRoad(const TrackData& data, const CatmullRomPath& centre) {
    TrackMesh mesh;
    const float length = centre.length();
    const std::vector<float> sections = SectionDistances(data, length);
    for (float s : sections) {
        const Vector3 tangent = centre.TangentAt(s);
        Vector3 side = Vector3::Cross(Vector3::up(), tangent).normalized();
        // Banking turns the side vector about the direction of travel, so the centre line keeps
        // its height while the edges tilt.
        side = Quaternion::AngleAxis(-BankAt(data, s, length), tangent) * side;
        const Vector3 p = centre.PointAt(s) + Vector3::up() * RampHeight(data, s);
        mesh.vertices.push_back(p - side * (data.width * 0.5f));
        mesh.vertices.push_back(p + side * (data.width * 0.5f));
    }
    const int n = static_cast<int>(sections.size());
    // A closed road has as many strips as sections; the modulo below joins the last one to section
    // 0.
    const int strips = data.closed ? n : n - 1;
    for (int i = 0; i < strips; ++i) {
        const int l0 = 2 * i, r0 = 2 * i + 1;
        const int l1 = 2 * ((i + 1) % n), r1 = 2 * ((i + 1) % n) + 1;
        mesh.indices.insert(mesh.indices.end(), {l0, l1, r0, r0, l1, r1});
    }
    return mesh;
}

TrackMesh TrackMeshBuilder::BuildEdges(const TrackData& data, const TrackMesh& road) {
    TrackMesh mesh;
    const int sections = static_cast<int>(road.vertices.size() / 2);
    // One section cannot form a strip, and returning here also protects GroundHeight from an empty
    // mesh.
    if (sections < 2) return mesh;
    constexpr int kProfile = 4; // road edge, kerb rise, kerb top, under the ground
    constexpr float kBuried = 0.3f;
    const float ground = GroundHeight(road);
    // Profiles: per section, the left side's points then the right side's.
    std::vector<Vector3> outwards;
    for (int i = 0; i < sections; ++i) {
        const Vector3 left = road.vertices[static_cast<std::size_t>(2 * i)];
        const Vector3 right = road.vertices[static_cast<std::size_t>(2 * i + 1)];
        Vector3 across = right - left;
        // Flattened so that kerbs extend horizontally and the foot lies straight below the kerb
        // top, on banked road too.
        across.y = 0;
        across = across.normalized();
        for (int sign : {-1, 1}) {
            const Vector3 edge = sign < 0 ? left : right;
            const Vector3 out = across * static_cast<float>(sign);
            const Vector3 top = edge + out * kKerbWidth + Vector3::up() * kKerbHeight;
            const Vector3 foot{top.x, ground - kBuried, top.z};
            mesh.vertices.insert(mesh.vertices.end(),
                                 {edge, edge + out * (kKerbWidth * 0.25f) + Vector3::up() * kKerbHeight, top, foot});
            outwards.push_back(out);
        }
    }
    const int strips = data.closed ? sections : sections - 1;
    for (int i = 0; i < strips; ++i) {
        const int j = (i + 1) % sections;
        for (int side = 0; side < 2; ++side) {
            // There are 8 vertices per section, 4 for each side. Section 3's right side is profile
            // 7 and starts at vertex 28.
            const int a = (2 * i + side) * kProfile, b = (2 * j + side) * kProfile;
            // Adding up to the outward direction lets one vector orient both the kerb's top and
            // its vertical side.
            const Vector3 facing = outwards[static_cast<std::size_t>(2 * i + side)] + Vector3::up();
            for (int k = 0; k + 1 < kProfile; ++k) {
                AddFacing(mesh, a + k, b + k, a + k + 1, facing);
                AddFacing(mesh, a + k + 1, b + k, b + k + 1, facing);
            }
        }
    }
    return mesh;
}

// The quad covers the road's bounding box in x and z, widened by `margin`. An empty road gives an
// empty mesh.
TrackMesh TrackMeshBuilder::BuildGround(const TrackMesh& road, float margin) {
    TrackMesh mesh;
    if (road.vertices.empty()) return mesh;
    Vector3 lo = road.vertices.front(), hi = lo;
    for (Vector3 v : road.vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    const float y = GroundHeight(road);
    mesh.vertices = {{lo.x - margin, y, lo.z - margin},
                     {lo.x - margin, y, hi.z + margin},
                     {hi.x + margin, y, lo.z - margin},
                     {hi.x + margin, y, hi.z + margin}};
    mesh.indices = {0, 1, 2, 2, 1, 3};
    return mesh;
}

} // namespace engine
