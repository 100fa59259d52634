// How the car feels: speed along its heading, coasting, grip, lean, the
// handbrake, steering at parking speed and what held before. Each test
// prints its figures ("[feel] ...").
#include "CarOnFlatGround.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace engine;

namespace {

constexpr float kG = 9.81f;

// Adds a way to reach a set speed and two measuring helpers to the parked car. The tests share one
// pattern: bring the car to a known state, press one control, sample frame by frame, and compare
// with limits wide enough for tuning but narrow enough to catch a change of feel.
class VehicleFeelTest : public vehicle_test::CarOnFlatGround {
protected:
    /// Brings the car to `kmh` on a straight line and lets go of the pedals.
    void GetTo(float kmh) {
        *car->inputs() = VehicleInputs{};
        // Full throttle runs until the speed is reached or 30 s have passed. The time limit raises
        // no failure, so a car too weak for the speed shows up in the caller's checks.
        car->inputs()->throttleInput = 1;
        DriveUntil([&] { return car->speed() >= kmh; }, 30);
        // Half a second of cruising (25 frames of 0.02 s) lets the car settle after full throttle.
        // Cruise decides from the current speed, so it has to be called again before every frame.
        for (int i = 0; i < 25; ++i) {
            Cruise(kmh);
            Simulate(0.02f);
        }
        *car->inputs() = VehicleInputs{};
    }
    // Drops the height, so that suspension travel does not count as distance or speed over the
    // ground.
    Vector3 Flat(Vector3 v) const { return {v.x, 0, v.z}; }
    /// Angle between the body's up axis and the world's (degrees).
    float Lean() const { return std::acos(std::clamp(car->transform()->up().y, -1.0f, 1.0f)) * 180 / 3.14159265f; }
};

TEST_F(VehicleFeelTest, SpeedIsAlongTheHeadingSignedAndSetSpeedDrivesAlongIt) {
    for (float yaw : {0.0f, 90.0f, 225.0f}) {
        SCOPED_TRACE(yaw);
        // The heading of 225° lies along no world axis, so a speed read from a single axis, or
        // from the length of the velocity, would fail one of the checks below.
        car->transform()->SetPositionAndRotation({0, 0.6f, 0}, Quaternion::Euler(0, yaw, 0));
        car->SetSpeed(0);
        Simulate(1.0f);
        const float parked = car->speed();
        const Vector3 start = car->transform()->position();
        car->SetSpeed(100);
        // Read before any step runs: the new speed must show at once, not a frame later.
        EXPECT_NEAR(car->speed(), 100, 0.5f);
        // A single step is enough to reveal an upward kick from the change of speed. The 0.98 s
        // that follow complete the one second over which the distance is measured.
        Simulate(0.02f);
        const float risingAfterOneStep = car->rigidbody()->velocity().y;
        Simulate(0.98f);
        const Vector3 moved = car->transform()->position() - start;
        std::printf(
            "[feel] yaw %.0f: parked speed %.3f km/h, SetSpeed(100) gives %.1f km/h, up %.2f m/s, "
            "%.1f m ahead, %.2f m high after 1 s\n",
            yaw, parked, car->speed(), risingAfterOneStep, Vector3::Dot(moved, car->transform()->forward()),
            car->transform()->position().y);
        EXPECT_LT(std::fabs(parked), 0.05f) << "a parked car reads 0";
        EXPECT_LT(std::fabs(risingAfterOneStep), 1.0f) << "not launched upwards";
        // 100 km/h is 27.8 m/s, so a loss-free second would cover 27.8 m; 24 m leaves room for
        // coasting losses.
        EXPECT_GT(Vector3::Dot(moved, car->transform()->forward()), 24.0f);
        EXPECT_LT(car->transform()->position().y, 1.0f);
        car->SetSpeed(-20);
        EXPECT_NEAR(car->speed(), -20, 0.5f) << "backwards reads negative";
        Simulate(0.5f);
        EXPECT_LT(car->speed(), -10.0f);
    }
}

TEST_F(VehicleFeelTest, CoastingFrom100LosesSpeedToDragRollingAndEngineBraking) {
    GetTo(100);
    const float before = car->speed();
    Simulate(1.0f);
    // The speed lost in one second, turned from km/h into m/s, is the mean deceleration in m/s²:
    // falling from 100 to 97.8 km/h gives 0.61.
    const float deceleration = (before - car->speed()) / 3.6f;
    // The second already simulated above is added to the time. The 200 s limit lies far beyond the
    // 45 s allowed, so a car that hardly slows ends the loop and fails the check.
    const float to50 = 1.0f + DriveUntil([&] { return car->speed() <= 50; }, 200);
    std::printf("[feel] coasting at 100 km/h: %.2f m/s², 100 -> 50 km/h in %.1f s\n", deceleration, to50);
    EXPECT_GE(deceleration, 0.4f);
    EXPECT_LE(deceleration, 1.0f);
    // The speed lost is 13.9 m/s, so 12 s and 45 s stand for mean decelerations of about 1.16 and
    // 0.31 m/s².
    EXPECT_GE(to50, 12.0f);
    EXPECT_LE(to50, 45.0f);
}

TEST_F(VehicleFeelTest, TheTyresAndTheAssistanceHoldTheCarOnlyToTheGrip) {
    // Sliding sideways at 50 km/h with nothing pressed.
    Rigidbody* body = car->rigidbody();
    const Vector3 start = car->transform()->position();
    // The whole velocity, 13.9 m/s, points to the car's right with no forward part, so the tyres'
    // sideways grip has to stop it.
    body->SetVelocity(car->transform()->right() * (50 / 3.6f));
    DriveUntil([&] { return Flat(body->velocity()).magnitude() < 0.3f; }, 10);
    const float slid = Vector3::Distance(Flat(car->transform()->position()), Flat(start));

    // Full lock at 80 km/h, the speed held: the sideways acceleration is speed × yaw rate.
    car->ResetCar(false);
    Simulate(0.5f);
    GetTo(80);
    float cornering = 0;
    for (int i = 0; i < 250; ++i) {
        Cruise(80);
        car->inputs()->steerInput = 1;
        Simulate(0.02f);
        // The first 100 frames (2 s) are the entry into the turn and are left out. At 22.2 m/s and
        // 0.4 rad/s the sideways acceleration is 8.9 m/s², or 0.91 g.
        if (i >= 100) cornering = std::max(cornering, std::fabs(car->speed() / 3.6f * body->angularVelocity().y) / kG);
    }
    std::printf("[feel] sideways slide from 50 km/h: %.1f m; cornering at 80 km/h, full lock: %.2f g (%.0f km/h)\n",
                slid, cornering, car->speed());
    // From 13.9 m/s, stopping within 6 m takes about 1.64 g and within 15 m about 0.66 g, so the
    // range rules out both a car pinned in place and one on ice.
    EXPECT_GE(slid, 6.0f);
    EXPECT_LE(slid, 15.0f);
    // The upper limit shows that the steering assistance does not turn the car harder than its
    // tyres could hold it.
    EXPECT_LE(cornering, 1.05f);
    EXPECT_GE(cornering, 0.6f) << "still a hard turn";
}

TEST_F(VehicleFeelTest, AHardTurnLeansTheBodyAndFullLockAt100KeepsItOnItsWheels) {
    GetTo(100);
    float lean = 0, worst = 0;
    for (int i = 0; i < 250; ++i) {
        car->inputs()->steerInput = 1;
        Cruise(100);
        Simulate(0.02f);
        // The worst lean counts from the first frame and so includes the swing into the turn,
        // while the steady lean starts after 2 s.
        worst = std::max(worst, Lean());
        if (i >= 100) lean = std::max(lean, Lean());
    }
    std::printf("[feel] full lock at 100 km/h: steady lean %.1f°, most %.1f°\n", lean, worst);
    EXPECT_GE(lean, 1.5f) << "the body rolls";
    EXPECT_LE(lean, 8.0f);
    EXPECT_LT(worst, 20.0f) << "on its wheels";
    EXPECT_TRUE(car->anyWheelGrounded());
}

TEST_F(VehicleFeelTest, TheHandbrakeLocksTheRearWheelsSlidesToAStopAndTurnsTheCar) {
    GetTo(100);
    const Vector3 start = car->transform()->position();
    // GetTo has cleared the other inputs, so the handbrake acts without brake, throttle or
    // steering.
    car->inputs()->handbrakeInput = 1;
    Simulate(1.0f);
    const VehicleWheel& rear = car->wheels()[2];
    // A locked wheel slips by the full road speed, so 20 m/s of slip at 20 m/s gives a share of 1.
    // The floor of 1 m/s keeps the division sound when the car is almost at rest.
    const float rearSlipShare = rear.forwardSlip / std::max(1.0f, car->speed() / 3.6f);
    DriveUntil([&] { return car->speed() < 0.5f; }, 30);
    const float distance = Vector3::Distance(Flat(car->transform()->position()), Flat(start));

    float yaws[2] = {};
    // The loop counter is both the handbrake input (0 or 1) and the index of the result, so
    // yaws[0] is the turn without it.
    for (int handbrake = 0; handbrake < 2; ++handbrake) {
        car->ResetCar(false);
        // Facing yaw 0 again makes the later reading the angle turned. Yaw wraps at 180, so the
        // comparison holds for turns of less than half a circle.
        car->transform()->SetRotation(Quaternion::identity());
        Simulate(0.5f);
        GetTo(60);
        car->inputs()->steerInput = 1;
        car->inputs()->handbrakeInput = static_cast<float>(handbrake);
        Simulate(1.5f);
        yaws[handbrake] = Yaw();
        car->inputs()->handbrakeInput = 0;
    }
    std::printf(
        "[feel] handbrake alone from 100 km/h: %.0f m (rear wheel slip %.0f %% of the speed); "
        "yaw after 1.5 s of full lock at 60 km/h: %.0f° without, %.0f° with the handbrake\n",
        distance, rearSlipShare * 100, yaws[0], yaws[1]);
    // From 27.8 m/s these distances mean a mean deceleration between about 0.49 g (80 m) and 0.33
    // g (120 m).
    EXPECT_GE(distance, 80.0f);
    EXPECT_LE(distance, 120.0f);
    EXPECT_GT(rearSlipShare, 0.9f) << "locked rear wheels slide";
    EXPECT_GT(yaws[1], yaws[0] + 20) << "a handbrake turn";
}

TEST_F(VehicleFeelTest, SteeringSensitivityScalesResponseAndTheAngleAtSpeedNotTheParkingLock) {
    struct Result {
        float radius, angleAt100, steerSeconds;
    };
    // Measures one sensitivity in two drives, a circle at 10 km/h and a steering step at 100 km/h,
    // with a reset before each so that no motion carries over. The car's settings do stay changed
    // after it returns.
    auto run = [&](float sensitivity) {
        Result r{};
        car->ResetCar(false);
        Simulate(0.5f);
        car->SetSteeringSensitivityFactor(sensitivity);
        GetTo(10);
        float yawRate = 0;
        for (int i = 0; i < 300; ++i) {
            Cruise(10);
            car->inputs()->steerInput = 1;
            Simulate(0.02f);
            // Adds up the mean yaw rate over the last 150 of 300 frames, when the car is already
            // circling steadily.
            if (i >= 150) yawRate += std::fabs(car->rigidbody()->angularVelocity().y) / 150;
        }
        // Radius is speed over yaw rate: 2.78 m/s at 0.46 rad/s gives 6 m. For a car that does not
        // turn, the floor gives a radius of thousands of metres, which fails the check, instead of
        // a division by zero.
        r.radius = car->speed() / 3.6f / std::max(1e-3f, yawRate);
        car->ResetCar(false);
        Simulate(0.5f);
        GetTo(100);
        car->inputs()->steerInput = 1;
        std::vector<float> angles;
        for (int i = 0; i < 100; ++i) {
            Cruise(100);
            car->inputs()->steerInput = 1;
            Simulate(0.02f);
            angles.push_back(car->wheels()[0].steerAngle);
        }
        // After 100 frames (2 s) at full lock the last angle is taken as the settled one.
        r.angleAt100 = angles.back();
        // Time to 90 % of the angle it settles at.
        const auto reached =
            std::find_if(angles.begin(), angles.end(), [&](float a) { return a >= 0.9f * r.angleAt100; });
        // The entry at index 0 was taken after one frame, hence the + 1: index 9 means 0.2 s. A
        // positive settled angle passes its own 90 % test, so the search finds an entry at the
        // latest there.
        r.steerSeconds = 0.02f * static_cast<float>(reached - angles.begin() + 1);
        *car->inputs() = VehicleInputs{};
        return r;
    };
    const Result full = run(1.0f);
    const Result first = run(0.44f);
    // The shipped car models lock their front wheels at 35°.
    car->SetMaxSteerAngle(35);
    // Besides the sensitivity this run uses the lock just set, which stays on the car, so the two
    // runs with the default lock have to come first.
    const Result model = run(0.44f);
    std::printf(
        "[feel] turning radius at 10 km/h: %.1f m (sensitivity 1), %.1f m (0.44), %.1f m (0.44, 35° lock); "
        "angle at 100 km/h "
        "%.1f° / %.1f°, 90 %% of it in %.2f s / %.2f s\n",
        full.radius, first.radius, model.radius, full.angleAt100, first.angleAt100, full.steerSeconds,
        first.steerSeconds);
    // All three radii share one range, since neither sensitivity nor the 35° lock may spoil
    // turning at parking speed.
    for (float radius : {full.radius, first.radius, model.radius}) {
        EXPECT_GE(radius, 5.0f);
        EXPECT_LE(radius, 7.0f);
    }
    EXPECT_LT(first.angleAt100, full.angleAt100 * 0.6f) << "less angle at speed";
    // Times are compared per degree because the lower sensitivity has a smaller angle to reach.
    // For example, 0.3 s for 3° is twice as slow as 0.3 s for 6°, although the seconds are equal.
    EXPECT_GT(first.steerSeconds / first.angleAt100, 1.5f * full.steerSeconds / full.angleAt100) << "slower response";
}

TEST_F(VehicleFeelTest, WhatHeldStillHolds) {
    // A top speed of 200 keeps the run to 100 km/h well clear of the limit.
    car->SetMaxSpeed(200);
    car->inputs()->throttleInput = 1;
    const float to100 = DriveUntil([&] { return car->speed() >= 100; }, 20);
    *car->inputs() = VehicleInputs{};
    GetTo(100);
    const Vector3 start = car->transform()->position();
    car->inputs()->brakeInput = 1;
    // Stops measuring just above standstill: the brake held on a standing car engages reverse, and
    // driving backwards would change the distance.
    DriveUntil([&] { return car->speed() < 0.5f; }, 10);
    const float braking = Vector3::Distance(Flat(car->transform()->position()), Flat(start));
    std::printf("[feel] 0-100 km/h in %.1f s, 100-0 km/h in %.1f m\n", to100, braking);
    EXPECT_GE(to100, 4.0f);
    EXPECT_LE(to100, 8.0f);
    // Stopping from 27.8 m/s in 33 m is a mean deceleration of about 11.7 m/s²; the margin spans
    // roughly 10.4 to 13.3.
    EXPECT_NEAR(braking, 33, 4);
}

TEST_F(VehicleFeelTest, RandomDrivingStaysFiniteAndOnTheGround) {
    // 2000 s of inputs that change every 2 s, with resets when flipped.
    Random::InitState(7);
    int resets = 0;
    // The controller asks for a reset but does not perform it, so without this handler a flipped
    // car would stay on its roof for the rest of the run.
    car->onResetRequest = [&] {
        ++resets;
        car->ResetCar(false);
    };
    for (int block = 0; block < 1000; ++block) {
        VehicleInputs& in = *car->inputs();
        // The seed fixes the sequence of random numbers, so adding, removing or reordering a draw
        // gives a different drive.
        in.throttleInput = Random::Range(0.0f, 1.0f);
        in.brakeInput = Random::value() < 0.2f ? 1.0f : 0.0f;
        in.steerInput = Random::Range(-1.0f, 1.0f);
        in.handbrakeInput = Random::value() < 0.15f ? 1.0f : 0.0f;
        in.boostInput = Random::value() < 0.1f ? 1.0f : 0.0f;
        // Refills the tank every 50 blocks (100 s), so that the boost input has nitro to use
        // throughout the run.
        if (block % 50 == 0) car->AddNitroEnergy(car->maxNitro());
        Simulate(2.0f);
        const Vector3 p = car->transform()->position();
        // Stops at the first bad block. A NaN position would otherwise slip past the range check
        // below, where comparisons with NaN are false.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(car->speed()))
            << "block " << block;
        // The ground ends at 3000 m and the position is checked every 2 s, so a car would need
        // more than 250 m/s to cross the last 500 m between two checks.
        if (std::fabs(p.x) > 2500 || std::fabs(p.z) > 2500) car->transform()->SetPosition({0, 0.6f, 0});
    }
    std::printf("[feel] 2000 s of random driving: %d reset requests\n", resets);
    EXPECT_LT(car->transform()->position().y, 3.0f);
}

} // namespace
