/*
 * Checks that a mesh keeps its vertices, triangles, normals and bounds consistent, and that mesh
 * filters do not deform each other's geometry. The first two tests feed small hand-made geometry
 * to a Mesh and read back what it derived or refused. The last one shares a mesh between two
 * filters and follows the private copy that one of them hands out.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using MeshTest = testing_support::EngineTest;

// Unit square in the z = 0 plane; corner 2 lies opposite corner 0 and is shared by the triangles
// 0-1-2 and 0-2-3.
std::vector<Vector3> Quad() { return {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}; }

TEST_F(MeshTest, MeshNormalsAndBoundsFollowRecalculation) {
    MeshPtr mesh = Mesh::Create("Door");
    ASSERT_TRUE(mesh->SetVertices(Quad()));
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2, 0, 2, 3})); // clockwise seen from -Z
    EXPECT_EQ(mesh->bounds().center, (Vector3{0.5f, 0.5f, 0}));
    mesh->RecalculateNormals();
    for (Vector3 n : mesh->normals()) EXPECT_EQ(n, (Vector3{0, 0, -1}));

    std::vector<Vector3> dented = mesh->vertices();
    // Corner 2 is in both triangles, so their face normals tilt to (0.5, 0, -1) and (0, 0.5, -1)
    // before normalising, which is why its vertex normal must change below.
    dented[2] = {1, 1, 0.5f};
    ASSERT_TRUE(mesh->SetVertices(dented));
    EXPECT_EQ(mesh->bounds().size, (Vector3{1, 1, 0})); // not until recalculated
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds().max(), (Vector3{1, 1, 0.5f}));
    EXPECT_TRUE(mesh->bounds().Contains({0.5f, 0.5f, 0.25f}));
    mesh->RecalculateNormals();
    EXPECT_NE(mesh->normals()[2], (Vector3{0, 0, -1}));
    EXPECT_NEAR(mesh->normals()[2].magnitude(), 1.0f, 1e-5f);
}

TEST_F(MeshTest, MeshRefusesGeometryThatDoesNotFit) {
    MeshPtr mesh = Mesh::Create("Door");
    mesh->SetVertices(Quad());
    mesh->SetTriangles({0, 1, 2});
    mesh->RecalculateNormals();
    LogCapture log;
    // Refused in turn: an incomplete triangle, an index past vertex 3, a negative index, too few
    // vertices for the triangle in place, and one normal for four vertices.
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 4}));
    EXPECT_FALSE(mesh->SetTriangles({0, -1, 2}));
    EXPECT_FALSE(mesh->SetVertices({{0, 0, 0}, {1, 0, 0}})); // triangle 0-1-2 needs vertex 2
    EXPECT_FALSE(mesh->SetNormals({{0, 0, 1}}));
    EXPECT_EQ(log.Count(LogLevel::Error, "[Mesh] Door"), 5);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->triangles().size(), 3u);

    EXPECT_TRUE(mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    EXPECT_TRUE(mesh->normals().empty()); // a new vertex count drops the old normals
}

TEST_F(MeshTest, EachFilterDeformsItsOwnCopyOfTheMesh) {
    MeshPtr body = Mesh::Create("Body");
    body->SetVertices(Quad());
    auto* a = GameObject::Create("A")->AddComponent<MeshFilter>();
    auto* b = GameObject::Create("B")->AddComponent<MeshFilter>();
    a->SetSharedMesh(body);
    b->SetSharedMesh(body);

    // The first read of mesh() detaches a from body; later reads return that same copy.
    MeshPtr own = a->mesh();
    EXPECT_NE(own, body);
    EXPECT_EQ(a->mesh(), own);
    std::vector<Vector3> v = own->vertices();
    v[0] = {0, 0, 0.3f};
    own->SetVertices(v);
    a->SetMesh(own); // re-assigned after a change: still the same copy
    EXPECT_EQ(a->mesh(), own);
    EXPECT_EQ(body->vertices()[0], Vector3::zero());
    EXPECT_EQ(b->sharedMesh(), body);

    MeshFilter* copy = Instantiate(a);
    EXPECT_NE(copy->mesh(), own);
    // The clone starts from the deformed shape but owns a separate mesh.
    EXPECT_EQ(copy->mesh()->vertices()[0], (Vector3{0, 0, 0.3f}));
    EXPECT_EQ(GameObject::Create("C")->AddComponent<MeshFilter>()->mesh(), nullptr);
}

} // namespace
