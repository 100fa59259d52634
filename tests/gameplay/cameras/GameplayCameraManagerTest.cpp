/*
 * Switches between the map rig and the player rig through the manager's static calls, then reads
 * the outcome from rig priorities, pending animator triggers and the recorded current and last
 * states. A switch raises its target rig to priority 99 and lowers the one it leaves to 10.
 * Because the manager is reached through statics, the fixture resets process-wide state before it
 * builds each race and its rigs. Booster behaviour depends on what came before, so it is tested as
 * sequences of named steps; separate tests cover delayed switches, replaced or missing rigs, and
 * trigger zones.
 */
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/time/Time.h"
#include "gameplay/RaceFixture.h"
#include "gameplay/cameras/CameraBooster.h"
#include "gameplay/cameras/CameraRigs.h"
#include "gameplay/cameras/CameraTriggerComponent.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using game::GameplayCameraManager;
using testing_support::CameraRigs;

class GameplayCameraManagerTest : public testing_support::RaceTest {
protected:
    void SetUp() override {
        // Comes before the base set-up, so that nothing registered by the race or the rigs is
        // wiped again.
        engine::ProcessState::ResetAll();
        RaceTest::SetUp();
        rigs = CameraRigs::Make();
    }
    int MapPriority() const { return rigs.map->drivenCamera->priority; }
    int PlayerPriority() const { return rigs.player->drivenCamera->priority; }

    CameraRigs rigs;
};

// Without an earlier switch, camera id 0 counts as current with an empty state name. The first
// switch to the player rig therefore lowers the map rig and records 0 and "" as the last view.
TEST_F(GameplayCameraManagerTest, TheMapRigIsCurrentBeforeTheFirstSwitch) {
    EXPECT_EQ(GameplayCameraManager::totalCamera(), 2);
    GameplayCameraManager::SetCameraTrigger("Fly", 1);
    EXPECT_EQ(MapPriority(), 10);
    EXPECT_EQ(PlayerPriority(), 99);
    EXPECT_EQ(GameplayCameraManager::currentState(), "Fly");
    EXPECT_EQ(GameplayCameraManager::currentCameraID(), 1);
    EXPECT_EQ(GameplayCameraManager::lastState(), "");
    EXPECT_EQ(GameplayCameraManager::lastCameraID(), 0);
    EXPECT_TRUE(rigs.player->animator->IsTriggerPending("Fly"));

    // An unknown id must change nothing: had the current rig been lowered before the target was
    // looked up, no rig would be left at 99.
    GameplayCameraManager::SetCameraTrigger("Win", 7); // no rig carries id 7
    EXPECT_EQ(GameplayCameraManager::currentState(), "Fly");
    EXPECT_EQ(PlayerPriority(), 99);

    GameplayCameraManager::SetCameraTrigger("Win", 0);
    EXPECT_EQ(MapPriority(), 99);
    EXPECT_EQ(PlayerPriority(), 10);
    EXPECT_EQ(GameplayCameraManager::lastState(), "Fly");
    EXPECT_EQ(GameplayCameraManager::lastCameraID(), 1);
}

struct ViewSteps {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    // Keys of the table in RunStep, run in order.
    std::vector<std::string> steps;
    std::string currentState;
    int currentId;
    bool lastBooster;
};

void RunStep(const std::string& step) {
    static const std::map<std::string, std::function<void()>> ops = {
        {"3rd", [] { GameplayCameraManager::Camera3rd(); }},
        {"run", [] { GameplayCameraManager::SetLastStateRun(); }},
        {"fly", [] { GameplayCameraManager::CameraFly(); }},
        {"1st", [] { GameplayCameraManager::Camera1st(); }},
        {"win", [] { GameplayCameraManager::CameraWin(); }},
        {"slow", [] { GameplayCameraManager::CameraSlowMotion(); }},
        {"allow slow", [] { GameplayCameraManager::SetAllowSlowMotion(true); }},
        {"climb", [] { GameplayCameraManager::SwitchCameraClimp(1); }},
        {"level", [] { GameplayCameraManager::SwitchCameraClimp(-1); }},
        {"on", [] { GameplayCameraManager::CameraBooster(true); }},
        {"off", [] { GameplayCameraManager::CameraBooster(false); }},
        {"menu", [] { Base::GameStateManager::SetCurrentState(Base::GameState::Main); }},
    };
    // at() throws on a name that is not in the table, so a misspelt step fails the test instead of
    // being skipped.
    ops.at(step)();
}

class BoosterSequences : public GameplayCameraManagerTest, public testing::WithParamInterface<ViewSteps> {};

// Checks only the end of each sequence. The booster flag is compared apart from the view, since a
// request can be remembered without being shown.
TEST_P(BoosterSequences, EndInTheRecordedView) {
    for (const std::string& step : GetParam().steps) RunStep(step);
    EXPECT_EQ(GameplayCameraManager::currentState(), GetParam().currentState);
    EXPECT_EQ(GameplayCameraManager::currentCameraID(), GetParam().currentId);
    EXPECT_EQ(GameplayCameraManager::lastBooster(), GetParam().lastBooster);
}

// While flying or climbing, "on" leaves the view alone but still sets the booster flag, so those
// rows expect true. Outside ready and play the request is dropped altogether and the flag stays
// false. "off" clears the flag in every row that has it, yet restores the earlier view only if the
// booster is still showing: after slow motion took over, "Slomotion" stays.
INSTANTIATE_TEST_SUITE_P(
    Steps, BoosterSequences,
    testing::Values(ViewSteps{"on_then_off_returns_to_the_run_view", {"3rd", "run", "on", "off"}, "3rdFree", 1, false},
                    ViewSteps{"on_shows_the_booster", {"3rd", "run", "on"}, "Booster", 1, true},
                    ViewSteps{"first_person_is_returned_to", {"1st", "on", "off"}, "1st", 1, false},
                    ViewSteps{"nothing_while_flying", {"fly", "on"}, "Fly", 1, true},
                    // The third-person switch after a flight leaves the flight as the last state.
                    ViewSteps{"nothing_after_fly_then_3rd", {"fly", "3rd", "on"}, "3rdFree", 1, true},
                    ViewSteps{"nothing_while_climbing", {"3rd", "run", "climb", "on"}, "3rdFree", 1, true},
                    ViewSteps{"climb_over_allows_it_again", {"3rd", "run", "climb", "level", "on"}, "Booster", 1, true},
                    ViewSteps{"off_after_slow_motion_took_over",
                              {"3rd", "run", "on", "allow slow", "slow", "off"},
                              "Slomotion",
                              1,
                              false},
                    ViewSteps{"slow_motion_needs_allowing", {"3rd", "run", "slow"}, "3rdFree", 1, false},
                    ViewSteps{"ignored_outside_ready_and_play", {"3rd", "run", "menu", "on"}, "3rdFree", 1, false},
                    ViewSteps{"win_on_the_map_rig", {"3rd", "win", "on", "off"}, "Win", 0, false}),
    [](const testing::TestParamInfo<ViewSteps>& info) { return std::string(info.param.what); });

// CameraDie records "Die" as the last state at once, while the current state changes only when the
// delay is over.
TEST_F(GameplayCameraManagerTest, DieSwitchesOneUnscaledSecondLaterAndStaysWithItsScene) {
    GameplayCameraManager::Camera3rd();
    // At this scale a scaled second would last 5 s. The checks at 0.9 s and 1.1 s therefore pass
    // only if the delay ignores the time scale.
    engine::Time::SetTimeScale(0.2f);
    GameplayCameraManager::CameraDie(2);
    EXPECT_EQ(GameplayCameraManager::lastState(), "Die");
    EXPECT_EQ(GameplayCameraManager::lastCameraID(), 1);
    EXPECT_EQ(GameplayCameraManager::currentState(), "3rdFree");
    Seconds(0.9f);
    EXPECT_EQ(GameplayCameraManager::currentState(), "3rdFree");
    Seconds(0.2f);
    EXPECT_EQ(GameplayCameraManager::currentState(), "Die");

    // A switch still pending when the manager goes never reaches the next scene's rigs.
    GameplayCameraManager::Camera3rd();
    GameplayCameraManager::CameraDie(2);
    // Destroyed at once, with the switch still pending, so that the manager created next can
    // become the instance.
    engine::DestroyImmediate(rigs.manager->gameObject());
    auto* next = engine::GameObject::Create("NextManager")->AddComponent<GameplayCameraManager>();
    ASSERT_EQ(GameplayCameraManager::instance.get(), next);
    // Runs past the one-second delay; a switch that outlived its manager would show up as "Die"
    // here.
    Seconds(1.5f);
    EXPECT_EQ(GameplayCameraManager::currentState(), "");
}

TEST_F(GameplayCameraManagerTest, DieRunsTheDeathCameraAlongItsPath) {
    auto* path = engine::GameObject::Create("DiePath")->AddComponent<engine::DollyPath>();
    path->waypoints = {{0, 0, 0}, {0, 0, 10}};
    // "Die" is the last state of the player rig, so its camera is the last instruction.
    auto* dieCamera = rigs.player->drivenCamera->instructions.back().camera.get();
    auto* dolly = static_cast<engine::VirtualCamera*>(dieCamera);
    dolly->body = engine::CameraBody::TrackedDolly;
    dolly->path = path;
    rigs.player->dieCamPath = path;
    rigs.player->dieCamera = dolly;
    auto* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({5, 1, 5});
    // The death path is moved to whatever the rig looks at, so the target's position is what the
    // path must take on below.
    rigs.player->drivenCamera->lookAt = target->transform();

    GameplayCameraManager::CameraDie(2);
    EXPECT_EQ(path->transform()->position(), (engine::Vector3{5, 1, 5}));
    Seconds(1);
    // Half way after 1 s fits a run of 2 s from path position 0 to 1.
    EXPECT_NEAR(dolly->pathPosition, 0.5f, 0.02f);
    GameplayCameraManager::CameraDie(2); // again: restarts from 0, the first tween stopped
    EXPECT_EQ(dolly->pathPosition, 0);
    Seconds(1);
    // Had the first tween kept running, it would be at its end by now and would pull the position
    // away from 0.5.
    EXPECT_NEAR(dolly->pathPosition, 0.5f, 0.02f);
}

TEST_F(GameplayCameraManagerTest, ARigWithATakenIdReplacesTheFirst) {
    engine::GameObject* other = nullptr;
    {
        // The id is assigned after AddComponent but still inside the scope, as in
        // CameraRigs::Make.
        engine::ActivationScope scope;
        other = engine::GameObject::Create("OtherMap");
        other->AddComponent<game::MapCameraController>()->id = 0;
    }
    // Still 2, because the newcomer takes over the entry for id 0 instead of adding a third.
    EXPECT_EQ(GameplayCameraManager::totalCamera(), 2);
    EXPECT_EQ(GameplayCameraManager::mapCameraController(), other->GetComponent<game::MapCameraController>());
    GameplayCameraManager::SetCameraTrigger("Win", 0);
    EXPECT_EQ(MapPriority(), 10) << "the replaced rig is no longer switched";

    // The rigs themselves still exist; the count drops to 0 because it goes with the manager.
    engine::DestroyImmediate(rigs.manager->gameObject());
    EXPECT_EQ(GameplayCameraManager::totalCamera(), 0);
}

TEST_F(GameplayCameraManagerTest, ASwitchWithTheCurrentRigGoneStillRaisesTheTarget) {
    GameplayCameraManager::Camera3rd();
    // Leaves the manager with a current camera id whose rig is gone. The next switch has no rig to
    // lower and must still raise the map rig.
    engine::DestroyImmediate(rigs.player->gameObject());
    GameplayCameraManager::SetCameraTrigger("Win", 0);
    EXPECT_EQ(MapPriority(), 99);
    EXPECT_EQ(GameplayCameraManager::currentState(), "Win");
    GameplayCameraManager::CameraBooster(true); // no player rig: not climbing, nothing to clear
    EXPECT_TRUE(GameplayCameraManager::lastBooster());
}

// InitCamera picks the mode and ResetSetSlowMotionFlag then takes the flag from that mode, so each
// check needs both calls in this order. A mode without an entry logs one warning and leaves slow
// motion off.
TEST_F(GameplayCameraManagerTest, InitCameraFollowsTheModeAndWarnsOfAModeWithoutCameras) {
    engine::LogCapture log;
    GameplayCameraManager::InitCamera(game::GameMode::Destroy);
    GameplayCameraManager::ResetSetSlowMotionFlag();
    EXPECT_FALSE(GameplayCameraManager::allowSlowMotion());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "PlayerCamera: modeCameras has no entry for mode 1"), 1);
    GameplayCameraManager::InitCamera(game::GameMode::Pvp);
    GameplayCameraManager::ResetSetSlowMotionFlag();
    EXPECT_TRUE(GameplayCameraManager::allowSlowMotion());
}

TEST_F(GameplayCameraManagerTest, ZonesSwitchForThePlayerCarOnly) {
    testing_support::TestCar player = MakeCar("Player", false);
    testing_support::TestCar bot = MakeCar("Bot", true);
    // Decides which car the zones react to; the bot's pass below must leave the state empty.
    race->player = player.controller;
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<game::CameraTriggerComponent>();

    zone->CameraFly(bot.controller);
    EXPECT_EQ(GameplayCameraManager::currentState(), "");
    zone->CameraFly(player.controller);
    EXPECT_EQ(GameplayCameraManager::currentState(), "Fly");
    // The zone has no trigger name set, so the call must leave "Fly" in place even though id 1
    // exists.
    zone->SetCameraTrigger(1); // no trigger name
    EXPECT_EQ(GameplayCameraManager::currentState(), "Fly");

    // The mode and the teleport count are both set before CameraDie is called, because together
    // they turn the death view into the win view.
    race->mode = game::GameMode::Pvp;
    player.controller->statistics->PostValue(game::StatisticsId::TELEPORTCOUNT, 2, true);
    zone->CameraDie(1);
    EXPECT_EQ(GameplayCameraManager::currentState(), "Win")
        << "a death after two teleports in a race shows the win view";

    auto* booster = player.object->AddComponent<game::CameraBooster>();
    booster->player = player.controller;
    std::vector<bool> passed;
    // The listener holds passed by reference. The subscription is declared after the vector, so it
    // is destroyed before it.
    auto subscription = booster->otherEvent.Subscribe([&](bool on) { passed.push_back(on); });
    booster->ActiveBooster(true);
    auto* botBooster = bot.object->AddComponent<game::CameraBooster>();
    botBooster->player = bot.controller;
    botBooster->ActiveBooster(false);
    EXPECT_EQ(passed, (std::vector<bool>{true}));
}

// The zone keeps its default rotation, so its forward is +z: moving at +5 starts the climb and at
// -5 ends it. A bot is enough here, since this call is not limited to the player's car.
TEST_F(GameplayCameraManagerTest, ClimbZonesJudgeTheCarsMotionAgainstTheirForward) {
    testing_support::TestCar bot = MakeCar("Bot", true);
    auto* zone = engine::GameObject::Create("Zone")->AddComponent<game::CameraTriggerComponent>();
    bot.body->SetIsKinematic(false);
    bot.body->SetVelocity({0, 0, 5});
    zone->CameraClimp(bot.controller);
    EXPECT_TRUE(rigs.player->isClimp());
    bot.body->SetVelocity({0, 0, -5});
    // The velocity already points backwards, so this call would end the climb if ground contact
    // were not checked. The same velocity on the ground then does end it.
    bot.vehicle->SetFakeGrounded(false, false);
    zone->CameraClimp(bot.controller);
    EXPECT_TRUE(rigs.player->isClimp()) << "a car in the air is ignored";
    bot.vehicle->SetFakeGrounded(true, true);
    zone->CameraClimp(bot.controller);
    EXPECT_FALSE(rigs.player->isClimp());
}

} // namespace
