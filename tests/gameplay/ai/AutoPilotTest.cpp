/*
 * Feeds hand-set inputs, speeds and ground contact to an AutoPilot one call at a time, then
 * compares the input record, speed rate or countdown that the call leaves behind. MakeDriver
 * supplies cars whose controller is an AutoPilot, and Driver casts back to it. The filter,
 * handbrake and contact tests destroy their car at the end of each pass, so one case cannot
 * disturb the next. The closing test instead lets engine steps carry a scripted input through to
 * the filtered record.
 */
#include "engine/input/MobileInput.h"
#include "engine/physics/Collider.h"
#include "gameplay/RaceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vector3;
using engine::VehicleInputs;
using game::AutoPilot;
using testing_support::TestCar;

namespace {

class AutoPilotTest : public testing_support::RaceTest {
protected:
    TestCar MakeDriver(const std::string& name, bool bot) { return MakeCar(name, bot, {}, 0, true); }
    // The cast is unchecked, so the car must carry an AutoPilot as its controller, as cars from
    // MakeDriver do.
    static AutoPilot& Driver(const TestCar& car) { return *static_cast<AutoPilot*>(car.controller); }
};

struct FilterCase {
    // -1 has every bit set and 0 has none.
    int flags;
    float boost;
    VehicleInputs expected; // from throttle 0.5, steer 0.6, shield 1 and the boost
};

// Boosting forces full throttle: with all flags set, boost 1 lifts the throttle from 0.5 to 1. A
// car that may not move is held with throttle and steer at 0 and a handbrake of 0.8. Under flags 4
// the boost alone decides between the two. The shield is lost only in the row without flags.
TEST_F(AutoPilotTest, ControlFlagsFilterTheRecord) {
    // throttle, brake, steer, handbrake, boost, shield
    const std::vector<FilterCase> cases = {
        {-1, 0, {0.5f, 0, 0.6f, 0, 0, 1}},
        {-1, 1, {1, 0, 0.6f, 0, 1, 1}},
        {0, 1, {0, 0, 0, 0.8f, 0, 0}},
        {1, 1, {0, 0, 0, 0.8f, 0, 1}}, // Gas alone: the boost is cleared first, the car holds still
        {2, 1, {1, 0, 0.6f, 0, 0, 1}},
        {4, 0, {0, 0, 0, 0.8f, 0, 1}},
        {4, 1, {1, 0, 0, 0, 1, 1}}, // Nitro alone moves only while boosting
        {3, 1, {1, 0, 0, 0, 0, 1}}, // combined flags zero steering and boost
    };
    // Bots and players run the same rows, so the filter may not depend on who drives.
    for (const bool bot : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.flags) + (bot ? " bot" : " player") + " boost " + std::to_string(c.boost));
            TestCar car = MakeDriver("Car", bot);
            car.vehicle->SetMaxNitro(2);
            car.vehicle->SetCurrentNitro(1);
            car.vehicle->SetFakeSpeed(50);
            car.vehicle->SetControlFlags(c.flags);
            // A reference to the car's own record, so what ControlSettingUpdate changes is visible
            // here without fetching it again.
            auto& record = *car.vehicle->inputs();
            record = {0.5f, 0, 0.6f, 0, c.boost, 1};
            Driver(car).ControlSettingUpdate();
            EXPECT_EQ(record.throttleInput, c.expected.throttleInput);
            EXPECT_EQ(record.brakeInput, c.expected.brakeInput);
            EXPECT_EQ(record.steerInput, c.expected.steerInput);
            EXPECT_EQ(record.handbrakeInput, c.expected.handbrakeInput);
            EXPECT_EQ(record.boostInput, c.expected.boostInput);
            EXPECT_EQ(record.shieldInput, c.expected.shieldInput);
            engine::DestroyImmediate(car.object);
        }
    }
}

struct HandbrakeCase {
    std::string name;
    bool bot;
    bool tilt;
    VehicleInputs in;
    float speed;
    bool grounded;
    VehicleInputs expected;
};

// AutoHandbrake edits the record it is given, so each row passes a local copy of its input and
// leaves the table untouched. Controller type, speed, ground contact and the kind of driver come
// from elsewhere and must all be set before the call.
TEST_F(AutoPilotTest, AutomaticHandbrakeHelpsOnlyThePlayerOffTilt) {
    const VehicleInputs idle{};
    const std::vector<HandbrakeCase> cases = {
        {"coasting player: a light brake", false, false, idle, 30, true, {0, 0.2f, 0, 0, 0, 0}},
        {"crawling player: the handbrake", false, false, idle, 3, true, {0, 0, 0, 1, 0, 0}},
        {"braking forwards: the handbrake too", false, false, {0, 1, 0, 0, 0, 0}, 30, true, {0, 1, 0, 1, 0, 0}},
        {"a hard turn at speed is left alone", false, false, {0, 1, 0.5f, 0, 0, 0}, 70, true, {0, 1, 0.5f, 0, 0, 0}},
        {"tilt: nothing", false, true, idle, 30, true, idle},
        {"bots: nothing", true, false, idle, 30, true, idle},
        {"airborne: no throttle", false, false, {1, 0, 0, 0, 0, 0}, 30, false, {0, 0, 0, 0, 0, 0}},
        {"airborne while boosting: throttle kept", false, false, {1, 0, 0, 0, 1, 0}, 30, false, {1, 0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller choice is static state. Every row sets it, or the tilt row would carry
        // over into the rows after it.
        engine::MobileInput::SetController(c.tilt ? engine::MobileController::Gyro
                                                  : engine::MobileController::TouchScreen);
        TestCar car = MakeDriver("Car", c.bot);
        car.body->SetIsKinematic(false);
        // The speed is given twice: to the body in m/s and to the vehicle's faked reading in km/h.
        // A row with 30 moves the body at about 8.33 m/s.
        car.body->SetVelocity({0, 0, c.speed / 3.6f});
        car.vehicle->SetFakeSpeed(c.speed);
        car.vehicle->SetFakeGrounded(c.grounded, c.grounded);
        VehicleInputs record = c.in;
        Driver(car).AutoHandbrake(record);
        EXPECT_EQ(record.throttleInput, c.expected.throttleInput);
        EXPECT_EQ(record.brakeInput, c.expected.brakeInput);
        EXPECT_EQ(record.steerInput, c.expected.steerInput);
        EXPECT_EQ(record.handbrakeInput, c.expected.handbrakeInput);
        engine::DestroyImmediate(car.object);
    }
}

// The bot's rate depends on its lead over the player and on a curve over the level distance. Each
// part is tested with the other held neutral.
TEST_F(AutoPilotTest, RubberBandHoldsALeadingBotBack) {
    MakeLevel(SquareLoop(100, 10), true);
    TestCar human = MakeDriver("Player", false);
    // The bot measures its lead against the race's player; the assertion below confirms that it
    // picked this one up.
    race->player = human.controller;
    TestCar bot = MakeDriver("Bot", true);
    engine->Step(0.02f);
    human.controller->SetupToRun(game::GameMode::Pvp);
    bot.controller->SetupToRun(game::GameMode::Pvp);
    auto& driver = Driver(bot);
    driver.SetIsBot(true);
    ASSERT_EQ(driver.player(), human.controller);
    // A curve that is flat at 1 takes the level distance out of the result, leaving only the lead.
    driver.botSpeedMultiByLevelDistance = engine::AnimationCurve::Linear(0, 1, 1, 1);
    // Level or behind, the rate is 1. Ahead, it falls by 0.025 per unit down to a floor of 0.7: a
    // lead of 6 gives 1 - 0.15 = 0.85, a lead of 12 reaches 0.7, and 40 stays there.
    const std::vector<std::pair<float, float>> leads = {{-5, 1}, {0, 1}, {6, 0.85f}, {12, 0.7f}, {40, 0.7f}};
    for (const auto& [lead, rate] : leads) {
        SCOPED_TRACE(lead);
        human.points->currentDistance = 100;
        bot.points->currentDistance = 100 + lead;
        driver.ReduceBotInput();
        EXPECT_NEAR(driver.speedRate(), rate, 1e-5f);
        EXPECT_NEAR(bot.vehicle->topSpeedMultiplier(), rate, 1e-5f);
    }
    race->laps = 0;
    driver.botSpeedMultiByLevelDistance = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
    // Equal distances make the lead 0, so only the curve acts. Half of one lap is 0.5 of the
    // level, and the curve from 1 to 0.5 reads 0.75 there.
    bot.points->currentDistance = human.points->currentDistance = bot.points->pathDistance() / 2;
    driver.ReduceBotInput();
    EXPECT_NEAR(driver.speedRate(), 0.75f, 1e-3f) << "a lap count below 1 counts as 1";
}

TEST_F(AutoPilotTest, TwoStrongContactsWithinTheHoldDestroyABot) {
    // The two gaps lie on either side of a 3 s hold.
    for (const auto& [gap, destroyed] : std::vector<std::pair<float, bool>>{{2.9f, true}, {3.1f, false}}) {
        SCOPED_TRACE(gap);
        TestCar bot = MakeDriver("Bot", true);
        bot.controller->statistics->SetHp(1);
        Driver(bot).DoStrongContact();
        EXPECT_FALSE(bot.controller->damageProcess) << "one contact never destroys";
        Seconds(gap);
        Driver(bot).DoStrongContact();
        EXPECT_EQ(bot.controller->damageProcess, destroyed);
        // Destruction empties the stack. When the first contact has expired, the second counts as
        // a new first one and leaves 1.
        EXPECT_EQ(bot.controller->hitStack, destroyed ? 0 : 1);
        engine::DestroyImmediate(bot.object);
    }
}

// Only the sign of the yaw torque matters in most checks: positive turns right, negative turns
// left. The size depends on mass and inertia, so left and right are compared with a tolerance
// relative to the torque itself.
TEST_F(AutoPilotTest, ComputeTorqueTurnsTowardsTheTargetYaw) {
    auto* object = engine::GameObject::Create("Body");
    auto* rb = object->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetMass(1200);
    object->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 0.8f, 4.2f});
    engine->Step(0.02f);
    const auto& frame = *object->transform();
    const float right = AutoPilot::ComputeTorque(engine::Quaternion::Euler(0, 30, 0), *rb, frame).y;
    const float left = AutoPilot::ComputeTorque(engine::Quaternion::Euler(0, -30, 0), *rb, frame).y;
    // 200 degrees to the right is the same heading as 160 degrees to the left, so the sign flips.
    const float behindRight = AutoPilot::ComputeTorque(engine::Quaternion::Euler(0, 200, 0), *rb, frame).y;
    EXPECT_GT(right, 0);
    EXPECT_LT(left, 0);
    EXPECT_NEAR(right, -left, std::fabs(right) * 1e-3f);
    EXPECT_LT(behindRight, 0) << "past 180 degrees the short way round is to the left";
    EXPECT_EQ(AutoPilot::ComputeTorque(engine::Quaternion::identity(), *rb, frame), Vector3::zero());
    // Turning 1 degree, about 0.0175 rad, within a 0.02 s step takes roughly 0.87 rad/s. The body
    // already spins at 1 rad/s, so the torque has to oppose it.
    rb->SetAngularVelocity({0, 1, 0});
    EXPECT_LT(AutoPilot::ComputeTorque(engine::Quaternion::Euler(0, 1, 0), *rb, frame).y, 0)
        << "a spin faster than the step needs is braked";
}

TEST_F(AutoPilotTest, TurnAroundAndStop) {
    MakeLevel(SquareLoop(100, 10), true);
    TestCar bot = MakeDriver("Bot", true);
    auto& driver = Driver(bot);
    auto& points = *bot.points;
    // A target 90 degrees off at a speed of 10 puts the driver into its turn-around state. The
    // assertion guards this, since the steering checks below mean nothing outside it.
    points.angleToTargetPoint = 90;
    bot.vehicle->SetFakeSpeed(10);
    ASSERT_TRUE(driver.IsRevese());
    // A positive axis asks for a right turn. With an obstacle on the right the driver brakes and
    // steers fully left; once that is cleared, it steers fully right under throttle.
    points.horizalTurnPredictAxis = 0.5f;
    driver.obstacleRight = true;
    driver.UpdateController();
    EXPECT_EQ(driver.steer, -1) << "blocked on the side it must turn to: reverse the other way";
    EXPECT_EQ(driver.brake, 1);
    EXPECT_EQ(driver.throttle, 0);
    driver.obstacleRight = false;
    driver.UpdateController();
    EXPECT_EQ(driver.steer, 1);
    EXPECT_EQ(driver.throttle, 1);

    // Run comes first so that Stop has a running state to clear. Stop also leaves the handbrake on
    // and the steering at -1, and takes control away from the vehicle.
    driver.Run();
    EXPECT_TRUE(points.isRun);
    driver.Stop();
    EXPECT_FALSE(driver.isRun);
    EXPECT_FALSE(points.isRun);
    EXPECT_EQ(bot.vehicle->inputs()->handbrakeInput, 1);
    EXPECT_EQ(bot.vehicle->inputs()->steerInput, -1);
    EXPECT_FALSE(bot.vehicle->canControl());
}

TEST_F(AutoPilotTest, AStuckBotAsksForADelayedTeleportOnce) {
    TestCar bot = MakeDriver("Bot", true);
    auto& driver = Driver(bot);
    bot.controller->teleportCountdown = 1;
    bot.vehicle->SetFakeSpeed(2);
    // 60 steps of 0.02 s make 1.2 s, just past the countdown of 1. The steps left after the
    // request must not raise a second one, which the very large countdown prevents.
    for (int i = 0; i < 60; ++i) {
        engine->Step(0.02f);
        driver.TeleportCheck();
    }
    EXPECT_TRUE(bot.controller->teleportProcess);
    EXPECT_GT(bot.controller->teleportCountdown, 999) << "one request, then a long wait";
    // Long enough for the delayed teleport to finish and clear its flag.
    Seconds(2.1f);
    EXPECT_FALSE(bot.controller->teleportProcess);
    EXPECT_GT(bot.controller->teleportCountdown, 4) << "the teleport restores the countdown";
    EXPECT_LE(bot.controller->teleportCountdown, bot.controller->teleportTime);
}

TEST_F(AutoPilotTest, HelperPausesHandTheirStrengthOn) {
    TestCar bot = MakeDriver("Bot", true);
    auto& driver = Driver(bot);
    driver.driverHelper = 0.6f;
    driver.SkipDriveVerlocity(5);
    EXPECT_EQ(driver.driverHelper, 0);
    Seconds(1);
    // The second pause starts while the helper is already 0. It has to take over the 0.6
    // remembered by the first; saving the current value would restore 0 for good.
    driver.SkipDriveVerlocity(5);
    // Counted from the second call, so its full 5 s have passed.
    Seconds(5.1f);
    EXPECT_EQ(driver.driverHelper, 0.6f);
}

} // namespace

namespace {

TEST_F(AutoPilotTest, ThePlayersCarSharesTheInputLayersRecordAndFiltersItEachFrame) {
    engine::MobileInputSystem::EnsureRunning();
    engine::MobileInput::SetScriptedSource([](engine::VehicleInputs& in) {
        in.throttleInput = 1;
        in.steerInput = 0.5f;
    });
    MakeLevel(SquareLoop(100, 10), true);
    TestCar human = MakeDriver("Player", false);
    engine->Step(0.02f);
    human.controller->SetupToRun(game::GameMode::Pvp);
    human.controller->Run();
    human.vehicle->SetControlFlags(-1);
    engine->Step(0.02f);
    EXPECT_EQ(human.vehicle->inputs(), engine::MobileInput::current()) << "one record, by reference";
    EXPECT_EQ(human.vehicle->inputs()->throttleInput, 1);
    // The scripted source writes throttle 1 again each frame, so a throttle of 0 after the next
    // step shows that the filter ran after the source and on the same record.
    human.vehicle->SetControlFlags(0);
    engine->Step(0.02f);
    EXPECT_EQ(engine::MobileInput::current()->throttleInput, 0) << "the filter runs on the frame's fresh record";
    EXPECT_EQ(engine::MobileInput::current()->handbrakeInput, 0.8f);
}

} // namespace
