// Cars on the generated road: its ramp throws them close to ballistic, and the
// road's edges push a car away instead of tearing its wheels off.
#include "../../engine/physics/PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/testing/CarFactory.h"
#include "engine/vehicle/RaycastVehicleController.h"
#include "gameplay/track/TrackGeometry.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace engine;

namespace {

class TrackDrivingTest : public physics_test::PhysicsTest {};

// Starts a car 12 m before a point on the road's side, holds it near 80 km/h for two seconds and
// keeps the worst tilt and height seen. Each case has its own car on the one shared track.
TEST_F(TrackDrivingTest, ACarAt80GlancesOffTheRampSideOrDrivesOverTheRoadKerbOnItsWheels) {
    auto data = TrackData::Load("Maps/TestLoop");
    ASSERT_TRUE(data);
    auto* track = TrackGeometry::Spawn(*data)->GetComponent<TrackGeometry>();
    const CatmullRomPath& path = track->centrePath();
    struct Case {
        const char* name;
        float along; // where the car meets the side (path metres)
        float from;  // side the car comes from: +1 right of the road, −1 left
        bool inside; // the car starts on the road, or beside it
        float angle; // degrees into the side
    };
    const Case cases[] = {
        {"ramp side from the right", 97, 1, false, 20},
        {"ramp side from the left", 98, -1, false, 20},
        {"straddling the ramp's edge", 99, 1, false, 0},
        {"road kerb from the road", 40, 1, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 tangent = path.TangentAt(c.along);
        // Unit vector from the centre line towards the tested side; a from of -1 flips it to the
        // left.
        const Vector3 side = Vector3::Cross(Vector3::up(), tangent).normalized() * c.from;
        const Vector3 edge = path.PointAt(c.along) + side * (data->width * 0.5f);
        // Into the side from 12 m back.
        const float approach = c.angle * 3.14159265f / 180;
        // A car beside the road must move against side to hit the edge, a car on the road along
        // it. With tangent (0, 0, 1), side (1, 0, 0) and 20 degrees, the heading is (-0.34, 0,
        // 0.94) from outside and (0.34, 0, 0.94) from inside. At 0 degrees the car runs along the
        // edge itself.
        const Vector3 heading =
            (tangent * std::cos(approach) - side * std::sin(approach) * (c.inside ? -1.0f : 1.0f)).normalized();
        const Vector3 start = edge - heading * 12 + Vector3::up() * 0.6f;
        auto* car =
            CreateCar("Car", start, Quaternion::LookRotation(heading))->GetComponent<RaycastVehicleController>();
        Simulate(0.1f);
        car->SetSpeed(80);
        // The extremes are tracked in each step, because a short tilt or hop would not show in the
        // final state. A level car has an up.y of 1.
        float lowestUp = 1, highest = 0;
        for (int i = 0; i < 100; ++i) {
            car->inputs()->throttleInput = car->speed() < 80 ? 1.0f : 0.0f;
            Simulate(0.02f);
            lowestUp = std::min(lowestUp, car->transform()->up().y);
            highest = std::max(highest, car->transform()->position().y);
        }
        std::printf(
            "[edges] %s at 80 km/h: %d wheels off, hardest hit %.0f N·s, up at least %.2f, highest %.2f m, "
            "%.0f km/h after\n",
            c.name, car->damage().detachedWheels, car->damage().strongestImpulse, lowestUp, highest, car->speed());
        EXPECT_EQ(car->damage().detachedWheels, 0);
        // The y part of the up vector is the cosine of the tilt, so 0.8 allows about 37 degrees.
        EXPECT_GT(lowestUp, 0.8f) << "stays on its wheels";
        // The straddling car may climb the ramp and the kerb case starts on the road, so the
        // height and speed limits hold only for the two side hits.
        if (!c.inside && c.angle > 0) {
            EXPECT_LT(highest, 1.0f) << "held off the ramp by its side";
            EXPECT_GT(car->speed(), 50.0f) << "glanced off, not stopped";
        }
        DestroyImmediate(car->gameObject());
    }
}

// Drives at the ramp from 50 m along the path and compares the landing point with the one that
// gravity alone gives from the take-off position and velocity.
TEST_F(TrackDrivingTest, AJumpOffTheRampAt100FliesCloseToBallistic) {
    auto data = TrackData::Load("Maps/TestLoop");
    ASSERT_TRUE(data);
    auto* track = TrackGeometry::Spawn(*data)->GetComponent<TrackGeometry>();
    const CatmullRomPath& path = track->centrePath();
    const Vector3 start = path.PointAt(50) + Vector3::up() * 0.6f;
    auto* car =
        CreateCar("Car", start, Quaternion::LookRotation(path.TangentAt(50)))->GetComponent<RaycastVehicleController>();
    Simulate(0.1f);
    car->SetSpeed(100);
    bool flying = false;
    Vector3 takeOff, takeOffVelocity;
    float flight = 0;
    for (int i = 0; i < 300; ++i) {
        car->inputs()->throttleInput = car->speed() < 100 ? 1.0f : 0.0f;
        Simulate(0.02f);
        // Requiring more than 95 on the path keeps an earlier moment without wheel contact, such
        // as just after the spawn, from being taken for the jump.
        if (!flying && !car->anyWheelGrounded() && path.ClosestDistance(car->transform()->position()) > 95) {
            flying = true;
            takeOff = car->transform()->position();
            takeOffVelocity = car->rigidbody()->velocity();
        } else if (flying) {
            // Counting starts in the step after take-off and includes the landing step, so flight
            // is exactly the time between the two recorded positions.
            flight += 0.02f;
            if (car->anyWheelGrounded()) break;
        }
    }
    ASSERT_TRUE(flying) << "the ramp throws the car";
    const Vector3 landed = car->transform()->position();
    const Vector3 ballistic = takeOff + takeOffVelocity * flight + Physics::gravity() * (0.5f * flight * flight);
    const float distance = Vector3::Distance(landed, takeOff);
    const float error = Vector3::Distance(landed, ballistic);
    std::printf("[jump] take-off at %.0f km/h, %.2f s in the air over %.1f m, %.2f m from the ballistic point\n",
                takeOffVelocity.magnitude() * 3.6f, flight, distance, error);
    EXPECT_GT(flight, 0.3f);
    // The allowed error grows with the jump: 20 m in the air permits 0.05 * 20 + 0.3 = 1.3 m.
    EXPECT_LT(error, 0.05f * distance + 0.3f);
    EXPECT_EQ(car->damage().detachedWheels, 0);
}

} // namespace
