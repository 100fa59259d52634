/*
 * Builds the primitive shapes and checks their size, normals, winding and triangle counts from the
 * mesh data alone. One table-driven test covers the closed shapes; separate tests cover box
 * subdivision and the plane, which has no inside to face away from. No engine fixture is used,
 * because the generators are called directly.
 */
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

struct Shape {
    const char* name;
    // Deferred so that the mesh is built inside the trace scope of its own shape.
    std::function<MeshPtr()> make;
    // Expected full extent per axis: radius 0.5 and height 2 give a cylinder of {1, 2, 1}, and the
    // capsule's height of 3 includes its caps.
    Vector3 size;
};

TEST(PrimitiveMeshTest, EveryShapeFacesOutwardsWithUnitNormalsAndItsSize) {
    const Shape shapes[] = {
        {"box",
         [] {
             return PrimitiveMesh::Box({2, 1, 4}, 3);
         },
         {2, 1, 4}},
        {"cylinder", [] { return PrimitiveMesh::Cylinder(0.5f, 2.0f, 16); }, {1, 2, 1}},
        {"sphere", [] { return PrimitiveMesh::Sphere(1.0f, 16, 8); }, {2, 2, 2}},
        {"capsule", [] { return PrimitiveMesh::Capsule(0.5f, 3.0f, 16); }, {1, 3, 1}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const MeshPtr mesh = shape.make();
        // With no triangles the winding loop would not run and the shape would pass unchecked.
        ASSERT_FALSE(mesh->triangles().empty());
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        const Vector3 centre = mesh->bounds().center;
        EXPECT_NEAR(Vector3::Distance(centre, Vector3::zero()), 0.0f, 1e-4f);
        for (int axis = 0; axis < 3; ++axis) {
            const float want = axis == 0 ? shape.size.x : axis == 1 ? shape.size.y : shape.size.z;
            const float got = axis == 0   ? mesh->bounds().size.x
                              : axis == 1 ? mesh->bounds().size.y
                                          : mesh->bounds().size.z;
            EXPECT_NEAR(got, want, 1e-3f) << "axis " << axis;
        }
        for (Vector3 n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        int inward = 0;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[static_cast<std::size_t>(t[i])], b = v[static_cast<std::size_t>(t[i + 1])],
                          c = v[static_cast<std::size_t>(t[i + 2])];
            const Vector3 face = Vector3::Cross(b - a, c - a);
            // The face normal must point away from the centre, a test that holds because the
            // shapes are convex; a zero-area triangle gives 0 and counts as inward too.
            if (Vector3::Dot(face, (a + b + c) / 3.0f - centre) <= 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST(PrimitiveMeshTest, BoxSubdivisionsGiveEachFaceAGridToDent) {
    EXPECT_EQ(PrimitiveMesh::Box(Vector3::one(), 1)->triangles().size(), 6u * 2u * 3u);
    // Four subdivisions make 4 x 4 cells on each of six faces: 96 cells, 192 triangles, 576
    // indices.
    EXPECT_EQ(PrimitiveMesh::Box(Vector3::one(), 4)->triangles().size(), 6u * 16u * 2u * 3u);
    // Zero subdivisions is treated as one.
    EXPECT_EQ(PrimitiveMesh::Box(Vector3::one(), 0)->triangles().size(), 6u * 2u * 3u);
    const MeshPtr moved = PrimitiveMesh::Box({1, 1, 1}, 1, {0, 0.5f, 0});
    EXPECT_NEAR(moved->bounds().center.y, 0.5f, 1e-5f);
}

TEST(PrimitiveMeshTest, PlaneLiesFlatFacingUp) {
    const MeshPtr plane = PrimitiveMesh::Plane({4, 2}, 2);
    // Two subdivisions need three vertices along each side, hence 3 x 3 = 9.
    EXPECT_EQ(plane->vertices().size(), 9u);
    EXPECT_NEAR(plane->bounds().size.x, 4.0f, 1e-5f);
    EXPECT_NEAR(plane->bounds().size.y, 0.0f, 1e-5f);
    const auto& v = plane->vertices();
    const auto& t = plane->triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[static_cast<std::size_t>(t[i + 1])] - v[static_cast<std::size_t>(t[i])],
                                            v[static_cast<std::size_t>(t[i + 2])] - v[static_cast<std::size_t>(t[i])]);
        EXPECT_GT(face.y, 0.0f);
    }
}

} // namespace
