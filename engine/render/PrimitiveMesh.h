#pragma once
// Generated meshes of simple shapes, with normals, in the mesh's own space
// (metres). Every triangle faces outwards: its normal (v1 - v0) x (v2 - v0)
// points away from the shape, as Mesh::RecalculateNormals expects. Round
// shapes stand on the Y axis.
#include "engine/base/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class PrimitiveMesh {
public:
    /// A box of `size` around `center`; each face is a grid of `subdivisions`
    /// x `subdivisions` quads (at least 1) so that it can be dented.
    static MeshPtr Box(Vector3 size = Vector3::one(), int subdivisions = 1, Vector3 center = {});
    /// A capped cylinder of `height` along Y; `segments` around (at least 3).
    static MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    /// `segments` around (at least 3) and `rings` from pole to pole (even, at least 2).
    static MeshPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 12);
    /// A cylinder with half-sphere ends, `height` from end to end along Y
    /// (at least twice the radius).
    static MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
    /// A flat rectangle in the XZ plane facing up, `subdivisions` quads along each side.
    static MeshPtr Plane(Vector2 size = {10.0f, 10.0f}, int subdivisions = 1);
};

} // namespace engine
