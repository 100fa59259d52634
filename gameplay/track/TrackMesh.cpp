#include "gameplay/track/TrackMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Banking (degrees) at path distance `s`, interpolated between control points
// spread evenly over the path.
float BankAt(const TrackData& data, float s, float length) {
    if (data.banking.empty() || length <= 0) return 0;
    const int n = static_cast<int>(data.banking.size());
    const int segments = data.closed ? n : std::max(1, n - 1);
    const float at = std::clamp(s / length, 0.0f, 1.0f) * static_cast<float>(segments);
    const int i = std::min(static_cast<int>(at), segments - 1);
    const float t = at - static_cast<float>(i);
    const float a = data.banking[static_cast<std::size_t>(i % n)];
    const float b = data.banking[static_cast<std::size_t>(std::min((i + 1) % (data.closed ? n : n + 1), n - 1))];
    return a + (b - a) * t;
}

std::vector<float> SectionDistances(const TrackData& data, float length) {
    std::vector<float> at;
    const int count = std::max(1, static_cast<int>(std::round(length / data.sampleSpacing)));
    for (int i = 0; i < count; ++i) at.push_back(length * static_cast<float>(i) / static_cast<float>(count));
    if (!data.closed) at.push_back(length);
    for (const TrackRamp& r : data.ramps) {
        for (float s : {r.distance, r.distance + r.length, r.distance + r.length + r.drop}) {
            if (s > 0 && s < length) at.push_back(s);
        }
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end(), [](float a, float b) { return std::fabs(a - b) < 0.05f; }), at.end());
    return at;
}

} // namespace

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
        side = Quaternion::AngleAxis(-BankAt(data, s, length), tangent) * side;
        const Vector3 p = centre.PointAt(s) + Vector3::up() * RampHeight(data, s);
        mesh.vertices.push_back(p - side * (data.width * 0.5f));
        mesh.vertices.push_back(p + side * (data.width * 0.5f));
    }
    const int n = static_cast<int>(sections.size());
    const int strips = data.closed ? n : n - 1;
    for (int i = 0; i < strips; ++i) {
        const int l0 = 2 * i, r0 = 2 * i + 1;
        const int l1 = 2 * ((i + 1) % n), r1 = 2 * ((i + 1) % n) + 1;
        mesh.indices.insert(mesh.indices.end(), {l0, l1, r0, r0, l1, r1});
    }
    return mesh;
}

TrackMesh TrackMeshBuilder::BuildGround(const TrackMesh& road, float margin) {
    TrackMesh mesh;
    if (road.vertices.empty()) return mesh;
    Vector3 lo = road.vertices.front(), hi = lo;
    for (Vector3 v : road.vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    const float y = lo.y - 0.05f;
    mesh.vertices = {{lo.x - margin, y, lo.z - margin}, {lo.x - margin, y, hi.z + margin},
                     {hi.x + margin, y, lo.z - margin}, {hi.x + margin, y, hi.z + margin}};
    mesh.indices = {0, 1, 2, 2, 1, 3};
    return mesh;
}

} // namespace engine
