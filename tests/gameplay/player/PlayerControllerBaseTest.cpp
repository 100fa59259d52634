/*
 * Drives cars built by the race fixture through failures, teleports, shields, nitro energy and the
 * running figures, and checks the effects on the fake vehicle, the statistics and the race's
 * counters. The teleport count and the global game state decide what a failure does, so tests set
 * them before triggering one. Delayed effects need simulated time to pass: tests advance it in
 * seconds or single steps and look shortly before and after the expected moment.
 */
#include "engine/physics/PhysicsLayers.h"
#include "engine/tween/TweenRunner.h"
#include "gameplay/RaceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using game::CarControlSetting;
using game::StatisticsId;
using testing_support::TestCar;

namespace {

class PlayerControllerBaseTest : public testing_support::RaceTest {
protected:
    // The fake vehicle logs its calls as text, so the match depends on the exact spelling,
    // argument included. In these tests a teleport ends in this vehicle reset, so a count of 0
    // means that none took place.
    int ResetCalls(const TestCar& car) const {
        return static_cast<int>(std::count(car.vehicle->calls.begin(), car.vehicle->calls.end(), "ResetCar(true)"));
    }
    // Reads the layer of the contact body rather than a flag on the controller, so it shows the
    // combined result of the teleport window and the shield.
    bool Ghost(const TestCar& car) const {
        return car.contact->layer() == engine::PhysicsLayers::NameToLayer("UnContactPlayer");
    }
};

// Settings are bits joined with OR: Gas and Steering give 3, Nitro is 4 and Shield 32. Full is -1,
// which has each bit set, so adding Gas to it still gives -1, and an empty list gives 0.
TEST(ControlFlagTest, SettingsConvertToBits) {
    EXPECT_EQ(game::SettingToControlFlag(CarControlSetting::Full), -1);
    EXPECT_EQ(game::SettingToControlFlag(CarControlSetting::None), 0);
    EXPECT_EQ(game::SettingToControlFlag(CarControlSetting::Nitro), 4);
    EXPECT_EQ(game::SettingToControlFlag(CarControlSetting::Shield), 32);
    EXPECT_EQ(game::SettingToControlFlag(std::vector<CarControlSetting>{}), 0);
    EXPECT_EQ(game::SettingToControlFlag({CarControlSetting::Gas, CarControlSetting::Steering}), 3);
    EXPECT_EQ(game::SettingToControlFlag({CarControlSetting::Gas, CarControlSetting::Full}), -1);
}

TEST_F(PlayerControllerBaseTest, InitBindsTheCarStoppedAndASecondInitReplacesTheCallbacks) {
    TestCar car = MakeCar("Car", false);
    EXPECT_EQ(car.controller->carController.get(), car.vehicle);
    EXPECT_EQ(car.controller->pointController.get(), car.points);
    EXPECT_EQ(car.controller->contactBody.get(), car.contact);
    EXPECT_EQ(car.vehicle->controlFlags(), 0) << "a car is created stopped";
    EXPECT_TRUE(car.vehicle->nitroClickToActivate()) << "the default configuration's click nitro";

    // Init has already run once when the car was made. If the second call added its callback
    // beside the first, a single request would use two teleports and leave 3 instead of 4.
    car.controller->statistics->SetTeleportCount(5);
    car.controller->Init();
    car.vehicle->onResetRequest();
    EXPECT_EQ(car.controller->statistics->teleportCount(), 4) << "one teleport per request, not one per Init";
}

TEST_F(PlayerControllerBaseTest, ControlSettingPostsOnlyWhenAsked) {
    TestCar car = MakeCar("Car", false);
    std::vector<float> posted;
    car.controller->statistics->RegisterListener(StatisticsId::CONTROLID,
                                                 game::StatisticsListener([&](float v) { posted.push_back(v); }));
    // The silent call leaves Steering set, and the next call replaces it instead of merging: Gas 1
    // plus Nitro 4 gives 5, where a merge would give 7.
    car.controller->SetControlSetting(CarControlSetting::Steering, false);
    car.controller->SetControlSetting({CarControlSetting::Gas, CarControlSetting::Nitro}, true);
    EXPECT_EQ(car.controller->controlSetting(), 5);
    EXPECT_EQ(posted, std::vector<float>{5});
}

// The teleport policy: what a failure does for every teleport count, kind of
// car, trigger, game state and delay.
struct TeleportCase {
    std::string name;
    int count;
    bool bot;
    bool trigger;
    Base::GameState state;
    float delay;
    // Expected:
    int countAfter;
    bool teleported;
    // How often the race was asked to judge the failure, which happens when a player's car has
    // exactly 0 teleports left.
    int failedChecks;
    // How often the race was asked to reset the player in place, the path for a negative count.
    int playerResets;
};

// A teleport lowers the count by one even for a bot, whose 0 becomes -1, while a player's car at
// -1 is reset in place and keeps its count.
TEST_F(PlayerControllerBaseTest, TeleportPolicy) {
    using Base::GameState;
    const std::vector<TeleportCase> cases = {
        {"a teleport left: teleported now", 1, false, false, GameState::Play, 0, 0, true, 0, 0},
        {"no teleport left: the level decides", 0, false, false, GameState::Play, 0, 0, false, 1, 0},
        {"no teleport left, from a trigger", 0, false, true, GameState::Play, 0, 0, false, 1, 0},
        {"a negative count resets in place", -1, false, false, GameState::Play, 0, -1, false, 0, 1},
        {"bots always teleport", 0, true, false, GameState::Play, 0, -1, true, 0, 0},
        {"outside Play nothing happens", 1, false, false, GameState::Pause, 0, 1, false, 0, 0},
        {"a delayed teleport waits", 2, false, false, GameState::Play, 2, 1, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The game state and the race counters outlive a single case, so each case sets them again
        // before it makes its car.
        Base::GameStateManager::SetCurrentState(c.state);
        race->failedChecks = race->playerResets = 0;
        TestCar car = MakeCar("Car" + c.name, c.bot);
        car.controller->statistics->SetTeleportCount(c.count);
        // Set by hand, as if damage had just been taken, so that the check below can tell whether
        // handling the failure cleared it. When the level decides instead, the flag is left
        // unchecked.
        car.controller->damageProcess = true;
        car.controller->CheckAndTeleport(c.delay, c.trigger);
        if (c.delay > 0) {
            EXPECT_TRUE(car.controller->teleportProcess);
            // With a delay of 2 this stops at 1.9 s, where no reset may have happened, and the
            // next wait goes on to 2.1 s.
            Seconds(c.delay - 0.1f);
            EXPECT_EQ(ResetCalls(car), 0) << "not before the delay";
            Seconds(0.2f);
        }
        EXPECT_EQ(car.controller->statistics->teleportCount(), c.countAfter);
        EXPECT_EQ(ResetCalls(car) > 0, c.teleported) << "the point controller falls back to the vehicle reset";
        EXPECT_EQ(race->failedChecks, c.failedChecks);
        EXPECT_EQ(race->playerResets, c.playerResets);
        EXPECT_FALSE(car.controller->teleportProcess);
        if (c.failedChecks == 0) {
            EXPECT_FALSE(car.controller->damageProcess) << "a handled failure leaves the car free";
        }
        // Destroyed at once, so the next case starts without this car or any timer still running
        // on it.
        engine::DestroyImmediate(car.object);
    }
}

TEST_F(PlayerControllerBaseTest, APendingTeleportThatFiresOutsidePlayOnlyClearsTheFlags) {
    TestCar car = MakeCar("Car", false);
    car.controller->statistics->SetTeleportCount(2);
    // The third argument is the delay before the teleport, here 2 s. The game is still in Play
    // when the teleport is queued, so it is accepted.
    car.controller->DoTakeDamage(5, 1, 2, 1);
    EXPECT_TRUE(car.controller->damageProcess);
    EXPECT_TRUE(car.controller->teleportProcess);
    EXPECT_EQ(race->slowMotions, std::vector<float>{1});
    Seconds(1);
    // The state changes 1 s into the delay and the wait ends at 2.5 s, past the due time. This
    // shows that the state is looked at again when the delay runs out, not just when the teleport
    // is queued.
    Base::GameStateManager::SetCurrentState(Base::GameState::WaitComplete);
    Seconds(1.5f);
    EXPECT_FALSE(car.controller->teleportProcess);
    EXPECT_FALSE(car.controller->damageProcess);
    EXPECT_EQ(car.controller->statistics->teleportCount(), 2) << "no teleport was used";
    EXPECT_EQ(ResetCalls(car), 0);
    EXPECT_FALSE(Ghost(car));
}

TEST_F(PlayerControllerBaseTest, DisablingTheCarKillsItsPendingTeleport) {
    // A bot teleports whatever its count, so the missing reset can only come from disabling the
    // car.
    TestCar car = MakeCar("Car", true);
    car.controller->CheckAndTeleport(1, false);
    car.object->SetActive(false);
    Seconds(2);
    EXPECT_EQ(ResetCalls(car), 0);
}

TEST_F(PlayerControllerBaseTest, DamageIsIgnoredWhileBusyAndWheelLossOnlyCountsInPlay) {
    TestCar car = MakeCar("Car", false);
    car.controller->statistics->SetHp(1);
    car.controller->statistics->SetTeleportCount(1);
    car.controller->DoTakeDamage(1, 1, 3, 0);
    EXPECT_TRUE(car.controller->damageProcess);
    // Health is already 0 after the first hit of 1, so a second hit that counted would take it to
    // -1.
    car.controller->DoTakeDamage(1, 1, 3, 0);
    EXPECT_EQ(car.controller->statistics->hp(), 0) << "a destroyed car ignores further damage";
    car.controller->OnWheelDetachment(2);
    EXPECT_EQ(race->failedChecks, 0) << "not while the car awaits its teleport";
    // The teleport was queued with a delay of 3 s, so it has run by now. It used the only teleport
    // and ended the busy state, which lets the wheel checks below depend on the game state and the
    // number of wheels.
    Seconds(3.1f);
    EXPECT_EQ(car.controller->statistics->hp(), 1) << "the teleport restores the configured health";

    Base::GameStateManager::SetCurrentState(Base::GameState::Complete);
    car.controller->OnWheelDetachment(2);
    EXPECT_EQ(race->failedChecks, 0) << "not outside Play";
    Base::GameStateManager::SetCurrentState(Base::GameState::Play);
    car.controller->OnWheelDetachment(1);
    EXPECT_EQ(race->failedChecks, 0) << "one wheel is not a wreck";
    // The count is 0 since the teleport above, so the wreck is handed to the level to judge.
    car.controller->OnWheelDetachment(2);
    EXPECT_EQ(race->failedChecks, 1);
}

TEST_F(PlayerControllerBaseTest, GhostLayerHoldsWhileAnyReasonHolds) {
    TestCar car = MakeCar("Car", false);
    // Enough teleports for both halves of the test, so the count plays no part in the result.
    car.controller->statistics->SetTeleportCount(9);
    EXPECT_FALSE(Ghost(car));

    // The shield outlasts the teleport window.
    car.controller->Teleport();
    EXPECT_TRUE(Ghost(car));
    Seconds(1);
    // Counting from the teleport, its window closes at 4 s and this shield runs from 1 s to 7 s.
    // The checks at 4.5 s and 7.5 s fall after each of those ends.
    car.controller->DoShield(6);
    Seconds(3.5f);
    EXPECT_TRUE(Ghost(car)) << "the window closed, the shield holds";
    Seconds(3);
    EXPECT_FALSE(Ghost(car));

    // The shield ends inside the teleport window.
    car.controller->Teleport();
    Seconds(0.5f);
    // Here the shield runs from 0.5 s to 1.5 s, inside the 4 s window. The check at 2 s would fail
    // if the end of the shield restored the layer without looking at the window.
    car.controller->DoShield(1);
    Seconds(1.5f);
    EXPECT_FALSE(car.controller->shieldRunning());
    EXPECT_TRUE(Ghost(car)) << "the shield ended, the window holds";
    Seconds(2.1f);
    EXPECT_FALSE(Ghost(car));
}

TEST_F(PlayerControllerBaseTest, TheTeleportWindowRunsOnUnscaledTime) {
    TestCar car = MakeCar("Car", false);
    car.controller->statistics->SetTeleportCount(9);
    engine::Time::SetTimeScale(0.3f);
    car.controller->Teleport();
    // The window lasts 4 s of real time. At a scale of 0.3 only about 1.2 s of game time have
    // passed after 4.1 s, so a window measured in scaled time would still be open at the last
    // check.
    Seconds(3.9f);
    EXPECT_TRUE(Ghost(car));
    Seconds(0.2f);
    EXPECT_FALSE(Ghost(car));
}

TEST_F(PlayerControllerBaseTest, ShieldAndEnergy) {
    TestCar car = MakeCar("Car", false);
    std::vector<float> states;
    car.controller->statistics->RegisterListener(StatisticsId::SHIELDSTATE,
                                                 game::StatisticsListener([&](float v) { states.push_back(v); }));

    car.controller->ActiveShield();
    EXPECT_FALSE(car.controller->shieldRunning()) << "no shield owned";
    car.controller->AddShieldAmount(1);
    car.controller->ActiveShield();
    EXPECT_TRUE(car.controller->shieldRunning());
    EXPECT_EQ(car.controller->statistics->shieldAmount(), 0);
    // Adds to the running shield instead of starting a second one: 10 s left plus 10 s gives 20 s,
    // so after 5 s the fraction is 15/20 = 0.75. The state is also posted once as 1 and once as 0,
    // not per call.
    car.controller->DoShield(10);
    Seconds(5);
    EXPECT_NEAR(car.controller->statistics->shield(), 15.0f / 20.0f, 1e-3f) << "one routine measured against 20 s";
    Seconds(15.1f);
    EXPECT_FALSE(car.controller->shieldRunning());
    EXPECT_EQ(car.controller->statistics->shield(), 0);
    EXPECT_EQ(states, (std::vector<float>{1, 0}));

    car.vehicle->SetMaxNitro(10);
    // 50 percent of a maximum of 10 is 5 units. Half of the 0.2 s feed has passed at the first
    // check, hence 2.5. The last argument is false, so the nitro stays inactive even when the feed
    // is complete.
    car.controller->AddEnergy(50, game::ModifierType::Percent, false);
    Seconds(0.1f);
    EXPECT_NEAR(car.vehicle->currentNitro(), 2.5f, 0.01f) << "fed over 0.2 s";
    Seconds(0.2f);
    EXPECT_NEAR(car.vehicle->currentNitro(), 5, 1e-4f);
    EXPECT_FALSE(car.vehicle->nitroActive());
    EXPECT_TRUE(car.vehicle->softNitro());

    car.controller->AddEnergy(1, game::ModifierType::Point, true);
    Seconds(0.3f);
    EXPECT_TRUE(car.vehicle->nitroActive()) << "soft nitro fires once the energy is in";
    // The listener writes to the local vector `states` through a reference, so it is removed
    // before that vector goes out of scope.
    car.controller->statistics->ClearListener();
}

TEST_F(PlayerControllerBaseTest, StatisticsFollowTheCarEveryUpdate) {
    TestCar car = MakeCar("Car", false);
    car.controller->Run();
    car.vehicle->SetFakeSpeed(72);
    car.vehicle->SetFakeDrifting(true);
    car.vehicle->SetFakeGrounded(false, false);
    // 50 steps of 0.02 s make 1 s, and 72 km/h is 20 m/s, hence the 20 m below. UpdateStatistis is
    // called by hand after each step, because it adds the time of one step per call.
    for (int i = 0; i < 50; ++i) {
        engine->Step(0.02f);
        car.controller->UpdateStatistis();
    }
    // A reference to the car's own statistics, not a copy, so the checks after Reset see the new
    // values.
    const auto& s = *car.controller->statistics;
    EXPECT_EQ(s.speed(), 72);
    EXPECT_NEAR(s.raceTime(), 1, 1e-3f);
    EXPECT_NEAR(s.distance(), 20, 1e-2f) << "72 km/h for 1 s";
    EXPECT_NEAR(s.driffTime(), 1, 1e-3f);
    EXPECT_NEAR(s.airTime(), 1, 1e-3f);

    car.controller->Reset();
    EXPECT_EQ(s.raceTime(), 0);
    // The fake car is still off the ground and drifting, so the air time staying at 0 shows that
    // this clock stands still outside Play as well.
    Base::GameStateManager::SetCurrentState(Base::GameState::Pause);
    engine->Step(0.02f);
    car.controller->UpdateStatistis();
    EXPECT_EQ(s.raceTime(), 0) << "the race clock runs only in Play";
    EXPECT_EQ(s.airTime(), 0);
}

} // namespace
