/*
 * Checks a waypoint path from its point objects to the records built from them, then sampling by
 * distance, the search for the closest point and the editing calls. MakePath sets the loop flag,
 * adds the points and converts them, in that order, so each test starts with records in step with
 * its points. Square, with corners 40 apart, keeps the expected distances easy to work out by
 * hand: its corners lie at 0, 40, 80 and 120.
 */
#include "gameplay/ai/WayPointContainer.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Vector3;
using game::WayPointContainer;

namespace {

class WayPointContainerTest : public testing_support::EngineTest {
protected:
    WayPointContainer* MakePath(const std::vector<Vector3>& points, bool loop) {
        auto* path = engine::GameObject::Create("Path")->AddComponent<WayPointContainer>();
        path->isLoopPath = loop;
        for (const Vector3& p : points) path->AddPoint(p);
        // Builds wPoints. A loop gets one closing record more than it has points, so the flag must
        // be set by now.
        path->ConvertToNewWaypoint();
        return path;
    }
    // A 40 × 40 square, corners only: chords of 40, loop length 160.
    WayPointContainer* Square(bool loop) { return MakePath({{0, 0, 0}, {0, 0, 40}, {40, 0, 40}, {40, 0, 0}}, loop); }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The open square counts three chords, 3 × 40 = 120, although its last record also holds the chord
// back to the start. The loop counts all four, 160, and needs a fifth record that repeats the
// first point and has no chord of its own.
TEST_F(WayPointContainerTest, RecordsMeasureChordsAndALoopClosesOnItsFirstPoint) {
    auto* open = Square(false);
    ASSERT_EQ(open->wPoints.size(), 4u);
    EXPECT_EQ(open->length, 120) << "an open path ends at its last point";
    EXPECT_EQ(open->wPoints[3].length, 40) << "the last record measures the chord back to the first";
    EXPECT_EQ(open->GetPoint(2)->gameObject()->name(), "p2");
    EXPECT_TRUE(open->IsEndPoint(open->GetPoint(3)));

    auto* loop = Square(true);
    ASSERT_EQ(loop->wPoints.size(), 5u);
    EXPECT_EQ(loop->length, 160);
    EXPECT_EQ(loop->wPoints[4].point, loop->wPoints[0].point);
    EXPECT_EQ(loop->wPoints[4].length, 0);
}

struct SampleCase {
    std::string name;
    bool loop;
    float distance;
    Vector3 position;
};

// Loops wrap and open paths clamp. On the loop of 160, a distance of 520 is three laps plus 40,
// and -40 becomes 120, the fourth corner. On the open path 500 is held at 120 and -10 at 0.
TEST_F(WayPointContainerTest, SamplingByDistance) {
    const std::vector<SampleCase> cases = {
        {"a record's distance is its point", true, 40, {0, 0, 40}},
        {"the length wraps to the first point", true, 160, {0, 0, 0}},
        {"whole laps wrap too", true, 160 * 3 + 40, {0, 0, 40}},
        {"a negative distance wraps back from the end", true, -40, {40, 0, 0}},
        {"an open path holds its last point past the end", false, 500, {40, 0, 0}},
        {"an open path starts at its first point", false, -10, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* path = Square(c.loop);
        ExpectNear(path->GetRoutePoint(c.distance).position, c.position);
    }
    // The sample at 20 uses the start itself as the neighbour before the start, not the corner
    // (40,0,0). That gives x = -40/16 = -2.5 and z = (9 × 40 - 40)/16 = 20.
    auto* loop = Square(true);
    const auto mid = loop->GetRoutePoint(60);
    // Distance 60 lies between the records at 40 and 80, so t = 20/40 = 0.5. There the four points
    // weigh -1, 9, 9 and -1 sixteenths: x = (360 - 40)/16 = 20 and z = (360 + 360)/16 = 45, a
    // bulge of 5 outside the side.
    EXPECT_EQ(loop->p, 0.5f) << "t is the distance between the two records";
    // Uniform Catmull-Rom half way between (0,0,40) and (40,0,40) with neighbours (0,0,0) and (40,0,0).
    ExpectNear(mid.position, Vector3(20, 0, 45));
    ExpectNear(mid.direction, Vector3(1, 0, 0), 0.01f);
    ExpectNear(mid.right(), Vector3(0, 0, 1), 0.01f);
    // Next to the seam the closing record stands in for the first point's neighbour.
    ExpectNear(loop->GetRoutePoint(20).position, Vector3(-2.5f, 0, 20));
}

TEST_F(WayPointContainerTest, EndOfAnOpenPathHasNoDirectionAndRecordsAtOneDistanceGiveTZero) {
    auto* open = Square(false);
    EXPECT_EQ(open->GetRoutePoint(120).direction, Vector3::zero());
    // The first two records both lie at distance 0, so a plain t would be 0/0. It has to come out
    // as 0, and no NaN may reach the direction.
    auto* doubled = MakePath({{0, 0, 0}, {0, 0, 0}, {0, 0, 10}}, false);
    ExpectNear(doubled->GetRoutePoint(0).position, {0, 0, 0});
    EXPECT_EQ(doubled->p, 0);
    EXPECT_FALSE(std::isnan(doubled->GetRoutePoint(0).direction.x));
}

TEST_F(WayPointContainerTest, DegeneratePathsGiveTheirPointAtDistanceZero) {
    auto* single = MakePath({{3, 0, 4}}, true);
    // Preset to a value that is no valid distance, so the 0 checked below must have been written
    // by the call.
    float distance = -1;
    const auto point = single->GetClosestPoint({10, 0, 10}, distance);
    EXPECT_EQ(distance, 0);
    ExpectNear(point.position, {3, 0, 4});
    EXPECT_EQ(point.direction, Vector3::zero());
    auto* empty = MakePath({}, false);
    EXPECT_EQ(empty->GetRoutePoint(5).position, Vector3::zero());
    empty->GetClosestPoint({1, 0, 1}, distance);
    EXPECT_EQ(distance, 0);
}

TEST_F(WayPointContainerTest, ClosestPoint) {
    auto* loop = Square(true);
    float distance = -1;
    loop->GetClosestPoint({1, 0, 20}, distance);
    EXPECT_NEAR(distance, 20, 2.1f) << "beside the first side, distance " << distance;
    // This point is near both ends of the lap, distance 0 and distance 160, and the search must
    // settle on the low one.
    loop->GetClosestPoint({0.5f, 0, -1}, distance);
    EXPECT_LT(distance, 5) << "just behind the start: the first segment, not the end of the lap";
    // The third side runs from 80 to 120, so its middle is at 100.
    loop->GetClosestPoint({41, 0, 20}, distance);
    EXPECT_NEAR(distance, 100, 2.1f) << "half way down the third side";
}

TEST_F(WayPointContainerTest, AuthoringOperations) {
    engine::LogCapture log;
    auto* path = MakePath({{0, 0, 0}, {0, 0, 9.5f}, {0, 0, 10.2f}, {0, 0, 10.5f}, {0, 0, 11.5f}, {0, 0, 30}}, false);
    EXPECT_TRUE(log.Contains("Add Point: (0.00, 0.00, 9.50)"));
    // The points at 10.2 and 10.5 are closer than 1 and go. Those at 9.5 and 11.5 are exactly 1
    // away and stay, which with both ends leaves four.
    path->RemoveCloestPoint({0, 0, 10.5f});
    ASSERT_EQ(path->Count(), 4) << "every point within 1 goes; one at exactly 1 stays";
    EXPECT_EQ(path->GetPoint(1)->position(), Vector3(0, 0, 9.5f));
    EXPECT_EQ(path->GetPoint(2)->position(), Vector3(0, 0, 11.5f));
    // The former last point, at z 30, must come first afterwards and carry the name p0.
    path->ReversePoint();
    path->ConvertToNewWaypoint();
    EXPECT_EQ(path->GetPoint(0)->gameObject()->name(), "p0");
    EXPECT_EQ(path->GetPoint(0)->position(), Vector3(0, 0, 30));

    auto* uneven = MakePath({{0, 0, 0}, {0, 0, 5}, {0, 0, 30}, {0, 0, 40}}, false);
    // Four points on a length of 40 are set 40/4 = 10 apart, at 0, 10, 20 and 30. The spacing
    // divides by the number of points, not of gaps, so the path gets shorter.
    uneven->CalculatePointSpace();
    EXPECT_NEAR(uneven->GetPoint(3)->position().z, 30, 1e-3f) << "the last point moves to (N − 1)/N of the old length";
    EXPECT_NEAR(uneven->length, 30, 1e-3f);
    // Clearing must remove the child objects and the records as well as the points.
    uneven->ClearPoints();
    EXPECT_EQ(uneven->Count(), 0);
    EXPECT_EQ(uneven->transform()->childCount(), 0);
    EXPECT_TRUE(uneven->wPoints.empty());
}

} // namespace
