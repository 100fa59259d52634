/*
 * Generates box, cylinder, sphere, capsule and plane meshes. Each shape describes its surface as a
 * function from grid indices to a position and normal; MeshBuilder samples that into vertices,
 * joins neighbours into quads and winds each triangle by its normals, so a shape need not care
 * which way its grid runs. The cylinder closes its ends with triangle fans. Finish then moves the
 * collected lists into a Mesh.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

/// Collects vertices, normals and outward-facing triangles.
class MeshBuilder {
public:
    int AddVertex(Vector3 position, Vector3 normal) {
        vertices_.push_back(position);
        normals_.push_back(normal.normalized());
        return static_cast<int>(vertices_.size()) - 1;
    }

    /// Adds the triangle wound so that it faces along its vertices' normals;
    /// degenerate triangles (at the poles of round shapes) are left out.
    void AddTriangle(int a, int b, int c) {
        const Vector3 pa = vertices_[static_cast<std::size_t>(a)];
        const Vector3 face =
            Vector3::Cross(vertices_[static_cast<std::size_t>(b)] - pa, vertices_[static_cast<std::size_t>(c)] - pa);
        // The cross product's length is twice the area, so this drops triangles below 0.0000005
        // square metres. The limit is absolute and does not scale with the shape.
        if (face.sqrMagnitude() < 1e-12f) return;
        const Vector3 outward = normals_[static_cast<std::size_t>(a)] + normals_[static_cast<std::size_t>(b)] +
                                normals_[static_cast<std::size_t>(c)];
        // Swapping two corners reverses the winding. The cross product has the same order as in
        // Mesh::ComputeNormals, so recalculated normals point to the same side as these.
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        triangles_.insert(triangles_.end(), {a, b, c});
    }

    /// Two triangles over the quad a-b-c-d (in order around it).
    void AddQuad(int a, int b, int c, int d) {
        // The quad is split along a-c. Where two neighbouring corners meet at a pole, one half
        // collapses and is dropped while the other still covers the surface.
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    /// A grid of (columns + 1) x (rows + 1) vertices from `place(i, j)`,
    /// column i in 0..columns, row j in 0..rows.
    template <typename Place>
    void AddGrid(int columns, int rows, Place&& place) {
        // Counts the vertices already present, so that several grids can share one builder, as the
        // six faces of a box do.
        const int first = static_cast<int>(vertices_.size());
        for (int j = 0; j <= rows; ++j) {
            for (int i = 0; i <= columns; ++i) {
                const auto [position, normal] = place(i, j);
                AddVertex(position, normal);
            }
        }
        // Vertices are stored row after row. With 2 columns the stride is 3, so the vertex at
        // column 1, row 1 is first + 4.
        const int stride = columns + 1;
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) {
                const int at = first + j * stride + i;
                AddQuad(at, at + 1, at + stride + 1, at + stride);
            }
        }
    }

    // The vertices must go in first, since the mesh checks the other two lists against them. The
    // lists are moved out, so a builder makes one mesh.
    MeshPtr Finish(std::string name) {
        auto mesh = Mesh::Create(std::move(name));
        mesh->SetVertices(std::move(vertices_));
        mesh->SetTriangles(std::move(triangles_));
        mesh->SetNormals(std::move(normals_));
        return mesh;
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<int> triangles_;
};

// AddGrid unpacks this by member order, so the position must stay first.
struct Placed {
    Vector3 position;
    Vector3 normal;
};

// Callers raise `count` to at least 1 beforehand, which avoids a division by zero.
float Fraction(int i, int count) { return static_cast<float>(i) / static_cast<float>(count); }

/// A point at `angle` (radians) around Y at `radius`.
Vector3 Around(float angle, float radius) { return {std::cos(angle) * radius, 0.0f, std::sin(angle) * radius}; }

// A cap has its own rim vertices because its normals point along Y while the side's point outward;
// sharing them would smooth the edge. The last rim vertex repeats the first position, so the fan
// closes without wrapping the index.
void AddCap(MeshBuilder& builder, float radius, float y, float normalY, int segments) {
    const int centre = builder.AddVertex({0.0f, y, 0.0f}, {0.0f, normalY, 0.0f});
    const int first = centre + 1;
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2.0f * Mathf::PI * Fraction(i, segments);
        builder.AddVertex(Around(angle, radius) + Vector3{0.0f, y, 0.0f}, {0.0f, normalY, 0.0f});
    }
    for (int i = 0; i < segments; ++i) builder.AddTriangle(centre, first + i, first + i + 1);
}

/// A sphere of `radius` cut at the equator: `quarterRings` rings from each
/// pole to the equator, the northern half lifted by `lift` and the southern
/// lowered by it (a capsule; a sphere when `lift` is 0).
void AddRoundBody(MeshBuilder& builder, float radius, float lift, int segments, int quarterRings) {
    // Rows run from the south pole to the north, with the equator present twice, once per half.
    // For quarterRings = 2, rows 0 to 5 get steps -2, -1, 0, 0, 1, 2. The band between the two
    // equator rows is the capsule's straight side; with no lift it has no area and its triangles
    // are dropped.
    builder.AddGrid(segments, 2 * quarterRings + 1, [&](int i, int j) {
        const bool north = j > quarterRings;
        const int step = north ? j - quarterRings - 1 : j - quarterRings;
        const float latitude = Fraction(step, quarterRings) * Mathf::PI * 0.5f;
        const Vector3 normal = Around(Fraction(i, segments) * 2.0f * Mathf::PI, std::cos(latitude)) +
                               Vector3{0.0f, std::sin(latitude), 0.0f};
        return Placed{normal * radius + Vector3{0.0f, north ? lift : -lift, 0.0f}, normal};
    });
}

} // namespace

MeshPtr PrimitiveMesh::Box(Vector3 size, int subdivisions, Vector3 center) {
    const int n = std::max(1, subdivisions);
    const Vector3 half = size * 0.5f;
    MeshBuilder builder;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 normalAxis = axes[axis];
        // The other two axes follow cyclically: for up, u is forward and v is right.
        const Vector3 uAxis = axes[(axis + 1) % 3];
        const Vector3 vAxis = axes[(axis + 2) % 3];
        for (float side : {1.0f, -1.0f}) {
            const Vector3 normal = normalAxis * side;
            builder.AddGrid(n, n, [&](int i, int j) {
                // A point on a cube reaching from -1 to 1, stretched by the half size afterwards:
                // with size.x = 4, a local x of 1 lands 2 from the centre. The faces stay
                // axis-aligned, so the normal needs no correction.
                const Vector3 local =
                    normal + uAxis * (Fraction(i, n) * 2.0f - 1.0f) + vAxis * (Fraction(j, n) * 2.0f - 1.0f);
                return Placed{center + Vector3::Scale(local, half), normal};
            });
        }
    }
    return builder.Finish("Box");
}

MeshPtr PrimitiveMesh::Cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    const float half = height * 0.5f;
    MeshBuilder builder;
    builder.AddGrid(segments, 1, [&](int i, int j) {
        const Vector3 normal = Around(Fraction(i, segments) * 2.0f * Mathf::PI, 1.0f);
        return Placed{normal * radius + Vector3{0.0f, j == 0 ? -half : half, 0.0f}, normal};
    });
    AddCap(builder, radius, half, 1.0f, segments);
    AddCap(builder, radius, -half, -1.0f, segments);
    return builder.Finish("Cylinder");
}

MeshPtr PrimitiveMesh::Sphere(float radius, int segments, int rings) {
    MeshBuilder builder;
    // `rings` counts from pole to pole and is halved for each hemisphere, rounding down: 9 gives
    // 4.
    AddRoundBody(builder, radius, 0.0f, std::max(3, segments), std::max(1, rings / 2));
    return builder.Finish("Sphere");
}

MeshPtr PrimitiveMesh::Capsule(float radius, float height, int segments) {
    segments = std::max(3, segments);
    // `height` includes the rounded ends: radius 0.5 and height 2 give a lift of 0.5. A height
    // below the diameter gives a sphere of the full radius.
    const float lift = std::max(0.0f, height * 0.5f - radius);
    MeshBuilder builder;
    AddRoundBody(builder, radius, lift, segments, std::max(2, segments / 4));
    return builder.Finish("Capsule");
}

MeshPtr PrimitiveMesh::Plane(Vector2 size, int subdivisions) {
    const int n = std::max(1, subdivisions);
    MeshBuilder builder;
    builder.AddGrid(n, n, [&](int i, int j) {
        // The sheet is centred on the origin, with size.y running along Z.
        return Placed{{(Fraction(i, n) - 0.5f) * size.x, 0.0f, (Fraction(j, n) - 0.5f) * size.y}, Vector3::up()};
    });
    return builder.Finish("Plane");
}

} // namespace engine
