/*
 * Builds a NavMesh from the road triangles of the Maps/TestLoop track, then checks point queries
 * and a driving agent against it. The fixture spawns the track, builds the mesh and installs it in
 * the Navigation singleton before each test, so static queries and agents find it there. Expected
 * positions come from the track's centre path, and the driving test lets time pass in fixed engine
 * steps of 0.02 s.
 */
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/track/TrackGeometry.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class NavigationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = TrackData::Load("Maps/TestLoop");
        ASSERT_TRUE(data);
        track = TrackGeometry::Spawn(*data)->GetComponent<TrackGeometry>();
        std::string error;
        std::shared_ptr<NavMesh> mesh = NavMesh::Build(track->road().vertices, track->road().indices, {}, error);
        ASSERT_TRUE(mesh) << error;
        Navigation::Get()->SetNavMesh(mesh);
    }
    // Adding 0.5 before the cast rounds to the nearest step, so float error cannot drop one: 0.1 s
    // gives 0.1 * 50 + 0.5 = 5.5, cut to 5 steps.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 50 + 0.5f); ++i) engine->Step(0.02f);
    }
    std::optional<TrackData> data;
    TrackGeometry* track = nullptr;
};

TEST_F(NavigationTest, NearestPointSnapsOffMeshPositionsWithinTheRadius) {
    const Vector3 onRoad = track->centrePath().PointAt(20);
    auto same = Navigation::SamplePosition(onRoad + Vector3{0, 0.5f, 0}, 2);
    ASSERT_TRUE(same);
    EXPECT_NEAR(Vector3::Distance(*same, onRoad), 0.0f, 0.6f);

    // The middle of the loop is 48 m from the road: found within 100, not within 5.
    auto snapped = Navigation::SamplePosition({0, 0, 0}, 100);
    ASSERT_TRUE(snapped);
    // The absolute value accepts a nearest point on either side of the origin.
    EXPECT_GT(std::fabs(snapped->x), 40.0f);
    EXPECT_LT(std::fabs(snapped->x), 48.0f) << "on the inner edge of the road";
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 5));
    EXPECT_TRUE(Navigation::Get()->navMesh()->IsOnMesh(onRoad));
}

TEST_F(NavigationTest, AgentDrivesToItsDestinationAndReportsWhatIsLeft) {
    auto* car = GameObject::Create("CityCar");
    car->transform()->SetPosition(track->centrePath().PointAt(0));
    auto* body = car->AddComponent<Rigidbody>();
    auto* agent = car->AddComponent<NavMeshAgent>();
    agent->SetSpeed(12);
    agent->SetStoppingDistance(1);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(body->isKinematic()) << "the agent moves the body";

    const Vector3 goal = track->centrePath().PointAt(180);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance())) << "never 0 while planning";
    Seconds(0.1f);
    const float planned = agent->remainingDistance();
    EXPECT_GT(planned, 100.0f);
    EXPECT_LT(planned, 200.0f);

    Seconds(5);
    const float later = agent->remainingDistance();
    // At speed 12 the agent covers at most 60 m in 5 s; asking for 30 leaves room for getting up
    // to speed.
    EXPECT_LT(later, planned - 30);
    // Off and on again: the destination is kept.
    agent->SetEnabled(false);
    EXPECT_FALSE(body->isKinematic());
    agent->SetEnabled(true);
    // No new SetDestination follows the re-enabling. 25 s at speed 12 allow 300 m, more than the
    // whole planned route of under 200 m.
    Seconds(25);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), goal), 2.5f);
    EXPECT_LE(agent->remainingDistance(), 2.5f);
    EXPECT_TRUE(Navigation::Get()->navMesh()->IsOnMesh(car->transform()->position()));
}

} // namespace
