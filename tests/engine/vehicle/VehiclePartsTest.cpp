/*
 * Checks the reset timer and the gear choice as plain objects, with times, speeds and pedal values
 * passed in directly, so no scene or physics step is involved.
 */
#include "engine/vehicle/Gearbox.h"
#include "engine/vehicle/ResetWatchdog.h"
#include "engine/vehicle/VehicleInputs.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(ResetWatchdogTest, RunsOutOnceAfterTheSetTimeOfTroubleEvenWhenSetLate) {
    for (float seconds : {1.0f, 5.0f}) {
        SCOPED_TRACE(seconds);
        ResetWatchdog watchdog;
        watchdog.settings().requestSeconds = seconds;
        // Rounded to the nearest step because 0.02 has no exact float value: 1 s is 50 steps and 5
        // s is 250.
        const int steps = static_cast<int>(seconds / 0.02f + 0.5f);
        int ranOutAt = -1, ranOut = 0;
        // Running three times as long would reveal a second firing. Flipped and stuck alternate,
        // so neither lasts for two steps in a row and they have to share one timer.
        for (int i = 1; i <= steps * 3; ++i) {
            if (watchdog.Step(i % 2 == 0, i % 2 == 1, 0.02f)) {
                ++ranOut;
                if (ranOutAt < 0) ranOutAt = i;
            }
        }
        EXPECT_NEAR(ranOutAt, steps, 1) << "flipped and stuck steps add up";
        EXPECT_EQ(ranOut, 1) << "once until the car is fine again";
        watchdog.Step(false, false, 0.02f);
        // One trouble-free step has cleared the timer, so 48 further steps of the 50 needed for 1
        // s must stay quiet.
        for (int i = 0; i < steps - 2; ++i) EXPECT_FALSE(watchdog.Step(true, false, 0.02f));
    }
}

TEST(GearboxTest, ReverseEngagesOnlyWithTheBrakeHeldAtAStandstill) {
    struct Case {
        const char* name;
        float throttle, brake, speedKmh;
        int direction;
        float drive, brakeOut;
    };
    // In reverse the pedals swap: the brake comes out as drive 1 with no braking, and the
    // direction turns to -1.
    const Case cases[] = {
        {"throttle drives", 1, 0, 10, 1, 1, 0},
        {"brake while rolling brakes", 0, 1, 10, 1, 0, 1},
        {"brake at a standstill reverses", 0, 1, 0.5f, -1, 1, 0},
        {"brake with the throttle held does not", 0.5f, 1, 0, 1, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gearbox gearbox;
        VehicleInputs in;
        in.throttleInput = c.throttle;
        in.brakeInput = c.brake;
        const Gearbox::Pedals pedals = gearbox.Update(in, c.speedKmh, 180);
        EXPECT_EQ(gearbox.direction(), c.direction);
        EXPECT_EQ(gearbox.currentGear(), c.direction < 0 ? -1 : 1);
        EXPECT_FLOAT_EQ(pedals.drive, c.drive);
        EXPECT_FLOAT_EQ(pedals.brake, c.brakeOut);
    }
    Gearbox gearbox;
    VehicleInputs in;
    in.throttleInput = 1;
    // A new gearbox goes straight to sixth at 179 of 180 km/h in a single update.
    gearbox.Update(in, 179, 180);
    EXPECT_EQ(gearbox.currentGear(), 6);
}

} // namespace
