#pragma once
// Triangle meshes with writable vertices: positions and normals in the mesh's
// own space (metres), triangles as vertex indices in threes, and the bounding
// box. Normals and bounds follow the vertices only when recalculated (as
// deforming code does after each change); setting triangles also recalculates
// the bounds.
#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An axis-aligned box: centre and size, metres.
struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
    bool Contains(Vector3 point) const;
    /// Grows the box to include `point`.
    void Encapsulate(Vector3 point);
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
};

class Mesh final : public Object {
public:
    explicit Mesh(std::string name = "Mesh") : name(std::move(name)) {}
    /// A copy with its own identity and the same geometry.
    Mesh(const Mesh& other) = default;
    static std::shared_ptr<Mesh> Create(std::string name = "Mesh") { return std::make_shared<Mesh>(std::move(name)); }

    std::string name;

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    /// Refused (with an error line) when the triangles use a vertex the new list
    /// lacks. A new vertex count drops the normals until they are recalculated.
    bool SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    /// Refused unless there is one normal a vertex.
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<int>& triangles() const { return triangles_; }
    /// Refused unless the count is a multiple of 3 and every index is a vertex.
    bool SetTriangles(std::vector<int> triangles);

    const Bounds& bounds() const { return bounds_; }
    /// Each vertex normal is the area-weighted mean of its triangles' normals
    /// (clockwise triangles face the viewer); unused vertices get zero.
    void RecalculateNormals();
    /// The smallest box around the vertices (zero size without vertices).
    void RecalculateBounds();
    /// Normals as RecalculateNormals makes them, for any vertices and triangles.
    static std::vector<Vector3> ComputeNormals(const std::vector<Vector3>& vertices, const std::vector<int>& triangles);

    /// Counts changes of vertices, normals and triangles, so that a drawn
    /// copy of the geometry is refreshed only when it changed.
    std::uint64_t version() const { return version_; }

private:
    bool Refuse(const std::string& what) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace engine
