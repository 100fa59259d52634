// The line driver on the test map, on the engine's raycast vehicle.
#include "gameplay/ai/RacingLineDriver.h"

#include "../../engine/physics/PhysicsFixture.h"
#include "engine/testing/CarFactory.h"
#include "engine/vehicle/RaycastVehicleController.h"
#include "gameplay/track/TrackGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace engine;

namespace {

class RacingLineDriverTest : public physics_test::PhysicsTest {};

// The defaults double as the result of a map that failed to load.
struct LapResult {
    float lapSeconds = 0;
    float worstOffset = 0; // largest distance of the car from the centre line (m)
    bool flew = false;     // left the ground at the ramp
};

// Runs until the distance travelled reaches the path length, or for at most 120 s. A car that gets
// stuck therefore ends the loop with a time far above the test's limit instead of hanging it.
LapResult DriveOneLap(physics_test::PhysicsTest& test, const std::function<void(float)>& simulate) {
    (void)test;
    auto data = TrackData::Load("Maps/TestLoop");
    // A fatal assertion needs a function returning void, so the failure is recorded here and the
    // next line leaves by hand.
    EXPECT_TRUE(data);
    if (!data) return {};
    auto* track = TrackGeometry::Spawn(*data)->GetComponent<TrackGeometry>();
    auto* car = CreateCar("Car", data->startSlots[1].position)->GetComponent<RaycastVehicleController>();
    auto* driver = car->gameObject()->AddComponent<RacingLineDriver>();
    driver->SetPath(track->centrePath());
    LapResult result;
    const CatmullRomPath& path = track->centrePath();
    while (driver->travelled() < path.length() && result.lapSeconds < 120) {
        simulate(0.02f);
        result.lapSeconds += 0.02f;
        Vector3 p = car->transform()->position();
        Vector3 c = path.PointAt(path.ClosestDistance(p));
        // Heights are dropped before measuring, so the jump at the ramp does not count as distance
        // from the centre line.
        p.y = c.y = 0;
        result.worstOffset = std::max(result.worstOffset, Vector3::Distance(p, c));
        // Sticky: one step with no wheel on the ground is enough.
        result.flew = result.flew || !car->anyWheelGrounded();
    }
    return result;
}

TEST_F(RacingLineDriverTest, DrivesOnceAroundTheTestMapOnTheRoad) {
    const LapResult lap = DriveOneLap(*this, [this](float s) { Simulate(s); });
    std::printf("[lap] test map lap time %.2f s, worst offset %.2f m\n", lap.lapSeconds, lap.worstOffset);
    EXPECT_LT(lap.lapSeconds, 60.0f);
    EXPECT_LT(lap.worstOffset, 6.0f - 1.0f) << "half the road width less half a car";
    EXPECT_TRUE(lap.flew) << "the ramp throws the car";
}

// Two cars on the test map, one following the line and one pushing into it,
// for 60 s; returns the final pose of both as raw bytes.
std::vector<float> SixtySeconds(std::unique_ptr<Engine>& engine) {
    engine = std::make_unique<Engine>();
    auto data = TrackData::Load("Maps/TestLoop");
    auto* track = TrackGeometry::Spawn(*data)->GetComponent<TrackGeometry>();
    std::vector<VehicleController*> cars;
    for (int i = 0; i < 2; ++i) {
        auto* car = CreateCar("Car" + std::to_string(i), data->startSlots[static_cast<std::size_t>(i)].position);
        auto* driver = car->AddComponent<RacingLineDriver>();
        driver->SetPath(track->centrePath());
        // The faster second car is the one that runs into the first, which brings contacts into
        // the comparison.
        driver->SetCruiseSpeed(i == 0 ? 120.0f : 150.0f);
        cars.push_back(car->GetComponent<VehicleController>());
    }
    for (int i = 0; i < 3000; ++i) engine->Step(0.02f);
    std::vector<float> pose;
    for (auto* car : cars) {
        const Vector3 p = car->transform()->position();
        const Quaternion q = car->transform()->rotation();
        // Eight floats per car, sixteen in all. They are copied out before the engine, and the
        // cars with it, is destroyed.
        pose.insert(pose.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, car->speed()});
    }
    engine.reset();
    return pose;
}

TEST_F(RacingLineDriverTest, SameInputsGiveTheSameFinalPoseBitForBit) {
    // The fixture's engine goes first, because make_unique would otherwise build the new engine
    // before the assignment destroys the old one.
    engine.reset();
    const std::vector<float> first = SixtySeconds(engine);
    const std::vector<float> second = SixtySeconds(engine);
    ASSERT_EQ(first.size(), second.size());
    // A byte comparison is stricter than ==: 0.0 and -0.0 compare equal as floats but have
    // different bits.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    EXPECT_GT(std::fabs(first[2]) + std::fabs(first[0]), 1.0f) << "the cars moved";
    // SixtySeconds leaves the pointer empty, so the fixture gets an engine back for its teardown.
    engine = std::make_unique<Engine>();
}

} // namespace
