/*
 * Checks the track code in three stages: the path through a set of points, the meshes and
 * colliders built from a map, and the refusal of bad map data. The path test needs no map, as it
 * builds a square loop whose length can be bounded by hand. The mesh test loads a real map, spawns
 * it, inspects the triangles and then casts rays at the spawned parts to see that physics agrees
 * with them. The last test feeds small JSON texts to the parser and looks for a telling phrase in
 * each error.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "gameplay/track/TrackGeometry.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

class TrackTest : public testing_support::EngineTest {};

TEST_F(TrackTest, LoopPathIsSampledByDistanceAndWraps) {
    // Through the corners of a 100 m square: between the square (400) and
    // the circle through its corners (444).
    CatmullRomPath loop({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}}, true);
    EXPECT_GT(loop.length(), 400.0f);
    EXPECT_LT(loop.length(), 444.0f);
    EXPECT_LT(Vector3::Distance(loop.PointAt(loop.length() + 5), loop.PointAt(5)), 1e-3f);
    EXPECT_LT(Vector3::Distance(loop.PointAt(0), {0, 0, 0}), 1e-4f) << "passes through its points";
    // The point is lifted 2 m off the path, and the lookup must still give the distance it was
    // taken from.
    const float at = loop.ClosestDistance(loop.PointAt(123) + Vector3{0, 2, 0});
    EXPECT_NEAR(at, 123, 0.5f);
    // The search starts 4 m before the end with a reach of 10 m. The wanted point at 3 m is 7 m
    // ahead, which is found only if the search runs on over the end of the loop.
    EXPECT_NEAR(loop.ClosestDistanceNear(loop.PointAt(3), loop.length() - 4, 10), 3, 0.5f) << "across the seam";
    // The count is rounded to whole steps: a length of 434 m would give 43 points. The start is
    // not repeated at the end.
    EXPECT_EQ(loop.Resample(10).size(), static_cast<std::size_t>(std::round(loop.length() / 10)));
}

TEST_F(TrackTest, TestMapBuildsAnUpFacingRoadWithItsRamp) {
    auto data = TrackData::Load("Maps/TestLoop");
    ASSERT_TRUE(data);
    EXPECT_NEAR(CatmullRomPath(data->centreLine, true).length(), 600, 5);
    EXPECT_EQ(data->startSlots.size(), 8u);
    auto* track = TrackGeometry::Spawn(*data)->GetComponent<TrackGeometry>();
    const TrackMesh& road = track->road();
    ASSERT_EQ(road.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < road.indices.size(); i += 3) {
        const Vector3 a = road.vertices[static_cast<std::size_t>(road.indices[i])];
        const Vector3 b = road.vertices[static_cast<std::size_t>(road.indices[i + 1])];
        const Vector3 c = road.vertices[static_cast<std::size_t>(road.indices[i + 2])];
        // The cross product's y is positive only if the corners are wound so that the face looks
        // up. One reversed triangle fails the test and is named by its number.
        ASSERT_GT(Vector3::Cross(b - a, c - a).y, 0) << "triangle " << i / 3;
    }
    // The ramp is at its full 1.2 m at 100 m along the road and has not begun at 50 m, where the
    // height must be exactly zero.
    EXPECT_NEAR(TrackMeshBuilder::RampHeight(*data, 100), 1.2f, 1e-4f);
    EXPECT_EQ(TrackMeshBuilder::RampHeight(*data, 50), 0.0f);

    engine->Step(0.02f);
    const Vector3 top = track->centrePath().PointAt(100);
    auto hit = Physics::Raycast(top + Vector3{0, 5, 0}, Vector3::down(), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->transform->gameObject()->name(), "Road");
    EXPECT_NEAR(hit->point.y, 1.2f, 0.01f);
    auto off = Physics::Raycast({0, 5, 0}, Vector3::down(), 10);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->transform->gameObject()->name(), "Ground");

    // The ramp is solid: from beside the road a level ray meets its side, a
    // face whose normal points away from the road.
    const Vector3 out = Vector3::Cross(Vector3::up(), track->centrePath().TangentAt(98)).normalized();
    // The ray starts 3 m outside the road's edge and is 5 m long, so it crosses the edge with 2 m
    // to spare.
    const Vector3 beside = track->centrePath().PointAt(98) + out * (data->width * 0.5f + 3) + Vector3{0, 0.6f, 0};
    auto wall = Physics::Raycast(beside, -out, 5);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->transform->gameObject()->name(), "Edges");
    // Both are unit vectors, so 0.95 lets the face lean about 18 degrees from facing straight out.
    EXPECT_GT(Vector3::Dot(wall->normal, out), 0.95f);
    const TrackMesh& edges = track->edges();
    ASSERT_FALSE(edges.indices.empty());
    const float lowest = std::min_element(edges.vertices.begin(), edges.vertices.end(), [](Vector3 a, Vector3 b) {
                             return a.y < b.y;
                         })->y;
    EXPECT_LT(lowest, track->ground().vertices.front().y) << "the sides reach under the ground";
}

TEST_F(TrackTest, MalformedMapsAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The second case sets closed to false along with its two points, and the message expected
    // there is about the width, not the number of points.
    const Case cases[] = {
        {R"({"centreLine": [[0,0,0],[1,0,0]]})", "at least 3"},
        {R"({"closed": false, "centreLine": [[0,0,0],[1,0,0]], "width": 0})", "positive"},
        {R"({"centreLine": [[0,0],[1,0,0],[2,0,0]]})", "[x, y, z]"},
        {R"({"centreLine": [[0,0,0],[1e30,0,0],[2,0,5]]})", "beyond 100 km"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new string for each case keeps an earlier message from satisfying a later check.
        std::string error;
        EXPECT_FALSE(TrackData::FromJson(nlohmann::json::parse(c.json), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
