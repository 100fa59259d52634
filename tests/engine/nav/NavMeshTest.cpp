/*
 * Checks that NavMesh::Build gives no mesh for empty geometry or for an index past the vertices.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(NavMeshTest, BadGeometryBuildsNoMesh) {
    std::string error;
    EXPECT_FALSE(NavMesh::Build({}, {}, {}, error));
    // Three vertices allow the indices 0 to 2, so 7 is out of range.
    EXPECT_FALSE(NavMesh::Build({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 7}, {}, error));
    EXPECT_EQ(error, "triangle index out of range");
}

} // namespace
