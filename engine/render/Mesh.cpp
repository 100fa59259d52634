/*
 * Guards a mesh's geometry: each setter checks new data against what is already stored, and on a
 * mismatch logs an error, returns false and leaves the mesh as it was. Accepted changes raise the
 * version. Vertices must be set first when filling a mesh, because triangles and normals are
 * checked against them.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 point) { *this = FromMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

bool Mesh::Refuse(const std::string& what) const {
    Log::Error("[Mesh] " + name + ": " + what);
    return false;
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
    // Without triangles, -1 lets every vertex list pass, even an empty one. The size is cast to
    // int below because an unsigned comparison would turn -1 into the largest value.
    int highest = triangles_.empty() ? -1 : *std::max_element(triangles_.begin(), triangles_.end());
    if (highest >= static_cast<int>(vertices.size())) {
        return Refuse("the triangles use vertex " + std::to_string(highest) + " but only " +
                      std::to_string(vertices.size()) + " vertices were given");
    }
    // Keeps the normals either empty or one per vertex. An equal count leaves the old normals in
    // place.
    if (vertices.size() != vertices_.size()) normals_.clear();
    vertices_ = std::move(vertices);
    ++version_;
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (normals.size() != vertices_.size()) {
        return Refuse(std::to_string(normals.size()) + " normals for " + std::to_string(vertices_.size()) +
                      " vertices");
    }
    normals_ = std::move(normals);
    ++version_;
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) return Refuse("a triangle list needs indices in threes");
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount())
            return Refuse("triangle index " + std::to_string(index) + " is no vertex");
    }
    triangles_ = std::move(triangles);
    ++version_;
    RecalculateBounds();
    return true;
}

void Mesh::RecalculateNormals() {
    normals_ = ComputeNormals(vertices_, triangles_);
    ++version_;
}

std::vector<Vector3> Mesh::ComputeNormals(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    std::vector<Vector3> sums(vertices.size());
    // Leftover indices after the last full triple are ignored. The indices themselves are not
    // checked, so callers must pass valid ones.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The cross product's length is twice the area, which weights each face.
        Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (int v : {a, b, c}) sums[static_cast<std::size_t>(v)] += face;
    }
    // Only triangles sharing an index are blended; separate vertices at one position keep separate
    // normals, which gives a hard edge.
    for (Vector3& n : sums) n = n.normalized();
    return sums;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (Vector3 v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

} // namespace engine
