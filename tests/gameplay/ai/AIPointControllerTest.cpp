// The point controller on a scripted car: a kinematic body placed on the
// racing line (or off it) before every step.
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "gameplay/GameLayers.h"
#include "gameplay/RaceFixture.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

using engine::Vector3;
using testing_support::TestCar;

namespace {

// Each test starts with the car 5 m along a closed square line of 40 points, 10 m apart and about
// 400 m round, already set up and running. The lists record the events that the point controller
// raises.
class AIPointControllerTest : public testing_support::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        map = MakeLevel(SquareLoop(100, 10), true);
        path = map->wayPointContainer();
        car = MakeCar("Car", false);
        lapEvents.clear();
        wayEvents.clear();
        // std::get throws when the argument holds another type, so these listeners also fix the
        // payloads: an int for laps, a bool for the direction.
        car.points->OnLapCountChanged.AddListener(
            [this](const engine::ActionArgument& a) { lapEvents.push_back(std::get<int>(a)); });
        car.points->OnRightWayChanged.AddListener(
            [this](const engine::ActionArgument& a) { wayEvents.push_back(std::get<bool>(a)); });
        teleportSubscription = car.points->OnTeleport.Subscribe([this] { ++teleports; });
        // The car is put on the line and stepped once before the setup, so the controller starts
        // from a valid place.
        PlaceOnLine(5, true);
        engine->Step(0.02f);
        car.controller->SetupToRun(game::GameMode::Pvp);
        car.points->Run();
    }
    /// Puts the car on the racing line at path distance `s`, facing along it or against it.
    void PlaceOnLine(float s, bool forwards) {
        const auto point = path->GetRoutePoint(s);
        const Vector3 facing = forwards ? point.direction : -1.0f * point.direction;
        car.object->transform()->SetPositionAndRotation(point.position, engine::Quaternion::LookRotation(facing));
    }
    /// Drives from path distance `from` to `to` at `speed` m/s (backwards along the line when to < from).
    void Drive(float from, float to, float speed, bool forwards = true) {
        // One frame lasts 0.02 s, so 20 m/s moves the car 0.4 m per step. The end value `to` isn't
        // itself driven, as the loop stops before it.
        const float step = speed * 0.02f * (to >= from ? 1.0f : -1.0f);
        for (float s = from; to >= from ? s < to : s > to; s += step) {
            PlaceOnLine(s, forwards);
            engine->Step(0.02f);
            distances.push_back(car.points->currentDistance);
        }
    }

    game::LevelMap* map = nullptr;
    game::WayPointContainer* path = nullptr;
    TestCar car;
    std::vector<int> lapEvents;
    std::vector<bool> wayEvents;
    std::vector<float> distances;
    int teleports = 0;
    engine::Subscription teleportSubscription;
};

TEST_F(AIPointControllerTest, TheCurrentPointStaysAheadAndLapsCountFromMinusOne) {
    EXPECT_EQ(car.points->lapCount(), -1) << "before the first physics step";
    const float length = path->length;
    // A distance may exceed one lap: 1.5 lengths is about 600 m, and the route wraps the position
    // while currentDistance keeps growing.
    Drive(5, length * 1.5f, 30);
    for (std::size_t i = 1; i < distances.size(); ++i) ASSERT_GE(distances[i], distances[i - 1]) << "step " << i;
    // The first running step raises the count from -1 to 0, and crossing the start line raises it
    // to 1.
    EXPECT_EQ(lapEvents, (std::vector<int>{0, 1}));
    EXPECT_NEAR(car.points->currentDistance, length * 1.5f, 2);
    EXPECT_LT(car.points->distanceToCurrentPoint, 3);
    EXPECT_NEAR(car.points->distaceToTarget, car.points->offsetToTargetPoint, 1.5f) << "the target runs ahead";
    EXPECT_TRUE(wayEvents.empty()) << "always the right way";
}

TEST_F(AIPointControllerTest, WrongWayPullsThePointBackByHalfNeverBelowZero) {
    Drive(5, 60, 20);
    ASSERT_TRUE(wayEvents.empty());
    const float before = car.points->currentDistance;
    PlaceOnLine(58, false);
    engine->Step(0.02f);
    EXPECT_EQ(wayEvents, std::vector<bool>{false});
    // With the point at 60 and the car at 58, the gap is 2 and the point would move to 59.
    const float gap = before - 58;
    EXPECT_NEAR(car.points->currentDistance, before - 0.5f * gap, 0.1f) << "pulled back by half the distance";
    distances.clear();
    Drive(58, 3, 20, false);
    EXPECT_EQ(wayEvents, std::vector<bool>{false}) << "flagged once";
    for (const float d : distances) ASSERT_GT(d, 0);
    // The gap halves each step while the car backs away by 0.4 m, so it settles near 0.4 m and the
    // point follows the car down.
    EXPECT_LT(car.points->currentDistance, 6);
    Drive(3, 40, 20);
    EXPECT_EQ(wayEvents, (std::vector<bool>{false, true})) << "the right way again once the car turns";

    // At the start of the path the pulled-back point stops at 0.
    Drive(40, 0.5f, 20, false);
    Drive(0.5f, -5, 20, false);
    // An exact comparison, since the point is held at 0 itself.
    EXPECT_EQ(car.points->currentDistance, 0);
}

struct CheckpointCase {
    float distance;
    bool collected;
};

TEST_F(AIPointControllerTest, ACheckpointIsCollectedStrictlyInsideItsRadius) {
    engine::LogCapture log;
    const Vector3 car0 = car.object->transform()->position();
    for (const CheckpointCase c : {CheckpointCase{12, false}, CheckpointCase{11.99f, true}}) {
        SCOPED_TRACE(c.distance);
        map->checkPoints.clear();
        // The current checkpoint lies 300 m away, out of reach, so only the second one can change
        // the index.
        AddCheckpoint(map, {car0.x + 300, 0, car0.z}, 0);
        AddCheckpoint(map, car0 + Vector3(c.distance, 0, 0), 0);
        car.points->checkPointIndex = 0;
        car.points->UpdateCheckPoints(car0);
        EXPECT_EQ(car.points->checkPointIndex, c.collected ? 1 : 0);
        EXPECT_EQ(log.Contains("CheckPoint: 1"), c.collected);
        // Without this, a message from one case could satisfy the check of the next.
        log.Clear();
    }
}

TEST_F(AIPointControllerTest, PathTeleportStepsBackToRoadOrToTheStart) {
    // Turns off the return to a checkpoint, so the teleport searches back along the path.
    car.points->telepointCheckPoint = false;
    // This is a bit mask and not a layer number, hence the shift.
    car.points->roadLayer = 1u << game::GameLayers::Road;
    Drive(5, 150, 20);
    ASSERT_NEAR(car.points->teleportDistance, 150, 2);

    car.points->TeleportClosestPoint();
    EXPECT_EQ(car.points->currentDistance, 0) << "no road anywhere: the search ends at the start";
    EXPECT_EQ(teleports, 1);

    auto* road = engine::GameObject::Create("Road");
    road->SetLayer(game::GameLayers::Road);
    // The box is 1 m thick and centred at -0.5, so its top lies at height 0, level with the racing
    // line.
    road->transform()->SetPosition({0, -0.5f, 0});
    road->AddComponent<engine::BoxCollider>()->SetSize({300, 1, 300});
    Drive(5, 150, 20);
    const float onTrack = car.points->teleportDistance;
    car.points->TeleportClosestPoint();
    // There is road under the first place tried, so the search ends after a single step back.
    EXPECT_NEAR(car.points->currentDistance, onTrack - car.points->teleportPointMaxRange, 1e-3f);
    const Vector3 expected = path->GetRoutePoint(car.points->currentDistance).position + Vector3(0, 1, 0);
    EXPECT_NEAR((car.object->transform()->position() - expected).magnitude(), 0, 1e-3f) << "1 m above the line";
    EXPECT_EQ(teleports, 2);
}

TEST_F(AIPointControllerTest, CheckpointTeleportsKeepTheLapAlsoAtTheSeam) {
    const float length = path->length;
    AddCheckpoint(map, path->GetRoutePoint(3).position, 0);
    AddCheckpoint(map, path->GetRoutePoint(length / 2).position, 90);
    AddCheckpoint(map, path->GetRoutePoint(length - 4).position, 270);
    std::vector<float> posted;
    car.controller->statistics->RegisterListener(game::StatisticsId::LAP,
                                                 game::StatisticsListener([&](float v) { posted.push_back(v); }));
    // The extra step lets the controller settle after a teleport before the lap is sent to the
    // listener.
    auto lapStat = [&] {
        engine->Step(0.02f);
        car.controller->UpdateStatistis();
    };

    // Mid-lap on lap 1 (the second lap): back to the half-way checkpoint.
    Drive(5, length * 1.7f, 40);
    ASSERT_EQ(car.points->checkPointIndex, 1);
    lapStat();
    car.points->TeleportClosestPoint();
    EXPECT_EQ(car.points->lapCount(), 1);
    // The car was at about 680 m, and the checkpoint lies 200 m into the lap. The result is 600
    // and not 200, so the full lap already driven is kept.
    EXPECT_NEAR(car.points->currentDistance, length * 1.5f, 3);
    lapStat();

    // Just past the line on lap 2, with the last checkpoint just before it.
    Drive(length * 1.5f, length * 2 + 2, 40);
    ASSERT_EQ(car.points->checkPointIndex, 2);
    ASSERT_EQ(car.points->lapCount(), 2);
    lapStat();
    // The checkpoint lies at about 796 m, before the line at 800. Counting laps from the position
    // alone would drop the count from 2 to 1.
    car.points->TeleportClosestPoint();
    lapStat();
    EXPECT_EQ(car.points->lapCount(), 2);

    // Just before the line on lap 2, with the last checkpoint just after it.
    Drive(length * 2 + 2, length * 3 - 2, 40);
    // Set by hand, because the drive has passed the later checkpoints.
    car.points->checkPointIndex = 0;
    car.points->TeleportClosestPoint();
    lapStat();
    EXPECT_EQ(car.points->lapCount(), 2);
    // The nearest passage of this checkpoint is ahead, at about 1203 m, and would grant a lap that
    // wasn't driven. The car goes back to about 803 m instead.
    EXPECT_NEAR(car.points->currentDistance, length * 2 + 3, 3);

    for (std::size_t i = 1; i < posted.size(); ++i) EXPECT_GE(posted[i], posted[i - 1]) << "LAP never goes lower";
    EXPECT_EQ(posted.back(), 2);
    // The listener writes to the local `posted`, so it is removed before that vector goes away.
    car.controller->statistics->ClearListener();
}

TEST_F(AIPointControllerTest, CompleteLapLatchesUntilTheNextSetup) {
    car.controller->stoplap = 3;
    car.controller->CompleteLap();
    Drive(5, 40, 20);
    // The car has driven only 40 m, so the 3 comes from the stop lap and not from the distance.
    EXPECT_EQ(car.points->lapCount(), 3);
    car.controller->SetupToRun(game::GameMode::Pvp);
    Drive(40, 60, 20);
    EXPECT_EQ(car.points->lapCount(), 0);
}

TEST_F(AIPointControllerTest, WithoutAMapSetupStopsAndTheTeleportFallsBackToTheVehicleReset) {
    // The setup has to run again to notice the missing map, as the container was taken from the
    // old one.
    race->map = nullptr;
    car.points->SetupPoint();
    EXPECT_FALSE(car.points->container);
    EXPECT_EQ(car.points->pathDistance(), 0);
    car.points->TeleportClosestPoint();
    EXPECT_EQ(car.vehicle->calls.back(), "ResetCar(true)");
}

} // namespace
