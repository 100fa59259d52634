// Whole levels on TestRing, from the set-up to the end state: every mode
// completed and failed, a level that ends once whatever else happens, a
// revive at a checkpoint, and a skipped intro.
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/core/GameObject.h"
#include "engine/testing/FakeAnalytics.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/cameras/MapCameraController.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"
#include "gameplay/race/RaceFlowFixture.h"
#include "gameplay/race/RaceZones.h"
#include "gameplay/race/RacingManager.h"
#include "gameplay/track/LevelMap.h"
#include "scenes/prefabs/CameraRigPrefabs.h"
#include "services/stats/GameStats.h"

#include <algorithm>

namespace {

using Base::GameState;
using game::GameMode;
using game::GameplayController;
using game::StatisticsId;
using race_flow::RaceFlowTest;

// Plays complete levels with a scripted player and compares the sequence of states, the stars, the
// play counts and the analytics with what each ending should leave. A test chooses a level with
// UseLevel, calls StartRace, runs until Play and only then drives, brakes, damages the car or ends
// the level. RunUntil returns false when its time runs out, so a level that hangs fails its test
// instead of blocking it. The exact state lists catch a level that ends twice or in both ways.
long Count(const std::vector<GameState>& states, GameState state) {
    return std::count(states.begin(), states.end(), state);
}

/// How a row of the mode table ends its level.
enum class Ending { Laps, ScoredRun, FailZone, Wreck };

// One level and the way it is brought to its end. ranks are the level's rank thresholds, best
// first, in the unit of the mode: finishing orders for a race, seconds for Time and Trial,
// otherwise boxes or a distance. score is used by ScoredRun rows alone.
struct ModeRow {
    const char* what;
    GameMode mode;
    std::vector<int> ranks;
    Ending ending;
    /// The score a scored run posts (boxes or metres).
    float score;
    bool completes;
    /// -1: a race's stars, from the place it finished in.
    int stars;
    // Makes the row start from a profile without plays and with FTUELevel cleared.
    bool firstPlay = false;
};

class ModeTableTest : public RaceFlowTest, public testing::WithParamInterface<ModeRow> {};

/// Seconds of unscaled time a level may take to set up and play.
constexpr float kLevelSeconds = 120;

// Writes the row's score straight into the player's statistics, so no box has to be hit and no
// jump flown. Any mode but Destroy is scored as flight distance, which fits the table because its
// scored runs are Destroy and Jump rows.
void Score(const ModeRow& row) {
    game::PlayerControllerBase* car = game::GameplayController::PlayerController();
    const int statistic = row.mode == GameMode::Destroy ? StatisticsId::BOXCOUNT : StatisticsId::FLYDISTANCE;
    // Raised before the value is posted, so the flag is already up when the score reaches those
    // who listen to the statistic.
    GameplayController::StopResultCheck = true;
    car->statistics->PostValue(statistic, row.score, true);
}

TEST_P(ModeTableTest, PlaysFromSetUpToItsEndState) {
    const ModeRow& row = GetParam();
    auto& config = *game::DataManager::GameConfig;
    config.SetTeleportCount(0);
    // Has to come before playsBefore is read and the level is chosen, so that both start from the
    // emptied profile.
    if (row.firstPlay) {
        game::DataManager::UserData->SetTotalPlay(0);
        config.FTUELevel.clear();
    }
    const std::int64_t playsBefore = game::DataManager::UserData->totalPlay();
    auto level = world->UseLevel(row.mode, row.ranks);
    const int levelPlaysBefore = level->totalPlay;
    // The whole start straight from the finish line on: the car stops there after its lap.
    world->FinishGround({testing_support::RaceWorld::kRingStraightX, 0, 10}, {14, 1, 60});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10)) << "the level sets itself up";
    // The scripted player takes over only after Play is reached, so the set-up and the countdown
    // to it run without its input.
    world->DriveRacingLine();
    EXPECT_EQ(game::RacingManager::vehiclesCount(), world->controller->GetCarCounr(row.mode)) << "bots and the player";

    switch (row.ending) {
    // Nothing to do: the car keeps following the racing line until its laps are done, within the
    // limit of kLevelSeconds.
    case Ending::Laps: break;
    case Ending::ScoredRun:
        world->Seconds(3);
        // The score is posted while the car is still driving, and the brake comes after it.
        Score(row);
        world->Brake();
        break;
    case Ending::FailZone: {
        world->Seconds(3);
        auto* zone = engine::GameObject::Create("FailZone")->AddComponent<game::GameOverZone>();
        // The contact is reported by hand, so the zone needs no place on the road and the car need
        // not reach it.
        zone->Contact(*world->Car());
        break;
    }
    case Ending::Wreck:
        world->Seconds(3);
        world->Car()->DoTakeDamage(100000, 0, 0, 0);
        break;
    }
    const GameState wait = row.completes ? GameState::WaitComplete : GameState::WaitGameOver;
    const GameState end = row.completes ? GameState::Complete : GameState::GameOver;
    ASSERT_TRUE(world->RunUntil(end, kLevelSeconds)) << "ends in " << Base::GameStateName(end);
    // Compared as a whole list, so a repeated end, a second ending of the other kind or an extra
    // Ready fails the row.
    const std::vector<GameState> expected{GameState::Ready, GameState::Play, wait, end};
    EXPECT_EQ(world->StateList(), expected);
    EXPECT_NEAR(world->EnteredAt(end) - world->EnteredAt(wait), 3.0f, 0.03f) << "3 s of unscaled time";
    EXPECT_EQ(world->states.back().data, !row.completes) << "a game over carries true";
    // A race's stars follow the place it finished in (orders 0, 1, 2 give 3, 2, 1).
    const auto order = world->controller->mode->Find(game::LevelTargetType::RaceOrder);
    const int place = order ? static_cast<int>(order->curentValue()) : 0;
    const int stars = row.stars >= 0 ? row.stars : (place <= 2 ? 3 - place : 0);
    EXPECT_EQ(world->controller->mode->GetStar(), stars) << world->controller->mode->ToString();
    // The count includes the player, as checked above, so there is one result per car, even for
    // cars that had not finished when the level ended.
    EXPECT_EQ(game::RacingManager::vehicleStatisticsResult().size(),
              static_cast<std::size_t>(game::RacingManager::vehiclesCount()));

    EXPECT_EQ(level->totalPlay, levelPlaysBefore + 1);
    // A first-play row starts at 0 and may stay there; any other row needs a profile with at least
    // one play.
    EXPECT_GE(game::DataManager::UserData->totalPlay(), row.firstPlay ? 0 : 1);
    EXPECT_GE(game::DataManager::UserData->totalPlay(), playsBefore);
    const auto names = world->fakes.analytics->EventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "level_play"), names.end());
    // Compared as a prefix, since the rest of the event name depends on the level.
    const std::string endEvent = std::string("gamestate_") + (row.completes ? "complete_" : "gameover_");
    EXPECT_TRUE(
        std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(endEvent, 0) == 0; }));
}

// The scores are set around the thresholds: 20 boxes meet exactly the second of 30, 20, 10 for 2
// stars, while 5 boxes, or a jump of 20 against a lowest rank of 50, lose. The completed Time and
// Trial rows expect 3 stars, so the scripted lap has to stay within 60 s.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, ModeTableTest,
    testing::Values(ModeRow{"race completed", GameMode::Pvp, {0, 1, 2}, Ending::Laps, 0, true, -1},
                    ModeRow{"race wrecked", GameMode::Pvp, {0, 1, 2}, Ending::Wreck, 0, false, 0},
                    ModeRow{"time completed", GameMode::Time, {60, 75, 90}, Ending::Laps, 0, true, 3},
                    ModeRow{"time in the fail zone", GameMode::Time, {60, 75, 90}, Ending::FailZone, 0, false, 0},
                    ModeRow{"trial completed", GameMode::Trial, {60, 75, 90}, Ending::Laps, 0, true, 3},
                    ModeRow{"trial wrecked", GameMode::Trial, {60, 75, 90}, Ending::Wreck, 0, false, 0},
                    ModeRow{"destroy completed", GameMode::Destroy, {30, 20, 10}, Ending::ScoredRun, 30, true, 3},
                    ModeRow{"destroy completed lower", GameMode::Destroy, {30, 20, 10}, Ending::ScoredRun, 20, true, 2},
                    ModeRow{"destroy failed", GameMode::Destroy, {30, 20, 10}, Ending::ScoredRun, 5, false, 0},
                    ModeRow{"jump completed", GameMode::Jump, {150, 100, 50}, Ending::ScoredRun, 160, true, 3},
                    ModeRow{"jump failed", GameMode::Jump, {150, 100, 50}, Ending::ScoredRun, 20, false, 0},
                    ModeRow{"free completed", GameMode::Free, {200, 150, 100}, Ending::Laps, 0, true, 3},
                    ModeRow{"free wrecked", GameMode::Free, {200, 150, 100}, Ending::Wreck, 0, false, 0},
                    ModeRow{"first play race", GameMode::Pvp, {0, 1, 2}, Ending::Laps, 0, true, -1, true}),
    [](const testing::TestParamInfo<ModeRow>& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "race
        // wrecked" becomes "race_wrecked". A new row needs a label that is unique and has no other
        // punctuation.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

/// The map camera of the level, which flies over the map during the intro.
engine::VirtualCamera* FlyOverCamera() {
    // May be null when no map camera exists, in which case the function returns null too. The
    // tests that use it build the race cameras first and assert the result before they follow it.
    game::MapCameraController* map = game::GameplayCameraManager::mapCameraController();
    return map ? map->viewMapCamera.get() : nullptr;
}

TEST_F(RaceFlowTest, ALevelEndsOnceWhateverFollows) {
    world->UseLevel(GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
    world->Brake();
    world->Seconds(1);
    GameplayController::LevelComplete();
    GameplayController::LevelComplete();
    GameplayController::LevelFailed();
    // Comes after both a completion and a failure call, so three kinds of late events try to
    // disturb the one ending under way.
    world->Car()->OnWheelDetachment(4); // a lost wheel in WaitComplete
    ASSERT_TRUE(world->RunUntil(GameState::Complete, 5));
    // Longer than the 3 s between a wait state and its end state, so a second ending started above
    // would show up in the list.
    world->Seconds(4);
    EXPECT_EQ(world->StateList(), (std::vector<GameState>{GameState::Ready, GameState::Play, GameState::WaitComplete,
                                                          GameState::Complete}));
    // LevelComplete was called twice, but the level may count one completion.
    EXPECT_EQ(game::DataManager::StageDatas->currentLevel()->totalComplete, 1);
}

TEST_F(RaceFlowTest, ACompleteDuringTheIntroDoesNothing) {
    // Built before the race starts, so that the intro finds a map camera to fly with.
    game::prefabs::BuildRaceCameras();
    world->UseLevel(GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Ready, 10));
    ASSERT_TRUE(FlyOverCamera());
    ASSERT_NE(FlyOverCamera()->follow.get(), nullptr) << "the fly-over runs";
    GameplayController::LevelComplete();
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
    // If the early call had started an ending, its 3 s delay would be over by now and the list
    // would hold more than Ready and Play.
    world->Seconds(4);
    EXPECT_EQ(world->StateList(), (std::vector<GameState>{GameState::Ready, GameState::Play}));
}

TEST_F(RaceFlowTest, ATeleportPendingWhenTheLevelIsLostLeavesTheCarStopped) {
    game::DataManager::GameConfig->SetTeleportCount(3);
    world->UseLevel(GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
    world->DriveRacingLine();
    world->Seconds(3);
    // No frame runs between this call and LevelFailed, so the level is lost while the teleport is
    // still pending. Stepping in between could let it finish and the test would no longer cover
    // the case.
    world->Car()->CheckAndTeleport(1.0f, false);
    GameplayController::LevelFailed();
    ASSERT_TRUE(world->RunUntil(GameState::GameOver, 5));
    EXPECT_FALSE(world->Car()->isRun) << "the pending teleport did not start the car again";
    EXPECT_FALSE(world->Car()->teleportProcess);
    EXPECT_EQ(Count(world->StateList(), GameState::GameOver), 1);
}

TEST_F(RaceFlowTest, ARevivePutsTheCarAtItsLastCheckpointAndThePlayGoesOn) {
    game::DataManager::GameConfig->SetTeleportCount(0);
    // Set before the level is built, because the mode takes its lap count from here. Three laps
    // leave the race unfinished when the car is wrecked on the second one.
    GameplayController::pvpLap = 3;
    world->UseLevel(GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
    world->DriveRacingLine();
    while (world->Car()->statistics->lap() < 1 && engine::Time::unscaledTime() < 200) Step();
    world->Seconds(4);
    // Also tells that the loop above stopped because of the lap and not at its limit of 200 s.
    ASSERT_EQ(world->Car()->statistics->lap(), 1) << "on lap 2";
    // The tank size, the checkpoint, both play counts and the free grid slots are noted before the
    // wreck, since the checks after the revive compare against them.
    const float nitroTank = world->Car()->carController->maxNitro();
    const int checkpoint = world->Car()->pointController->checkPointIndex;
    const std::int64_t profilePlays = game::DataManager::UserData->totalPlay();
    auto level = game::DataManager::StageDatas->currentLevel();
    const int levelPlays = level->totalPlay;
    const std::size_t freeSlots = game::GameplayController::LevelMap()->startPositions.size();

    world->Car()->DoTakeDamage(100000, 0, 0, 0);
    ASSERT_TRUE(world->RunUntil(GameState::GameOver, 5));
    // Called only after GameOver is reached; the revive then leads back to Play in the same level.
    Base::GameStateManager::Revice(false);
    ASSERT_TRUE(world->RunUntil(GameState::Play, 5));
    // Looked up with the index noted before the wreck, so the checkpoint compared is the last one
    // the car had passed while driving.
    const engine::Transform* expected =
        game::GameplayController::LevelMap()->checkPoints[static_cast<std::size_t>(checkpoint)].get();
    EXPECT_LT(engine::Vector3::Distance(world->Car()->carTranform->position(), expected->position()), 2.0f);
    EXPECT_EQ(game::GameplayController::LevelMap()->startPositions.size(), freeSlots) << "no grid slot taken";
    EXPECT_EQ(world->Car()->statistics->lap(), 1) << "the lap is kept";
    EXPECT_FLOAT_EQ(world->Car()->carController->maxNitro(), nitroTank) << "the tank does not grow";
    // The two counts differ: the revived play adds one to the level but nothing to the profile.
    EXPECT_EQ(level->totalPlay, levelPlays + 1);
    EXPECT_EQ(game::DataManager::UserData->totalPlay(), profilePlays);

    // The revived car has to finish its remaining laps by itself, and the earlier game over must
    // not stop the level from completing once.
    ASSERT_TRUE(world->RunUntil(GameState::Complete, kLevelSeconds));
    EXPECT_EQ(Count(world->StateList(), GameState::Complete), 1);
}

TEST_F(RaceFlowTest, ASkippedIntroPostsSkipIntroTwiceAndPlaysOneSecondLater) {
    game::prefabs::BuildRaceCameras();
    std::vector<std::string> messages;
    // Subscribed before the race starts, or the first message, "Intro", would be missed.
    auto subscription =
        GameplayController::GameplayMessage.Subscribe([&messages](const std::string& m) { messages.push_back(m); });
    world->UseLevel(GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Ready, 10));
    world->Seconds(0.5f);
    ASSERT_TRUE(FlyOverCamera());
    ASSERT_NE(FlyOverCamera()->follow.get(), nullptr) << "the fly-over runs";
    GameplayController::SkipIntro();
    // Read straight after the skip, with no frame between, so the 1 s is measured from the skip
    // and not from the start of the intro.
    const float skippedAt = engine::Time::unscaledTime();
    ASSERT_TRUE(world->RunUntil(GameState::Play, 5));
    EXPECT_EQ(messages, (std::vector<std::string>{"Intro", "SkipIntro", "SkipIntro"}));
    EXPECT_NEAR(world->EnteredAt(GameState::Play) - skippedAt, 1.0f, 0.05f);
    // Both the follow and the look-at target must be cleared, or the map camera would stay tied to
    // the fly-over while the race runs.
    EXPECT_EQ(FlyOverCamera()->follow.get(), nullptr) << "the fly-over was ended";
    EXPECT_EQ(FlyOverCamera()->lookAt.get(), nullptr);
    EXPECT_EQ(game::GameplayCameraManager::currentCameraID(), 1);
    EXPECT_EQ(game::GameplayCameraManager::currentState(), "3rdFree") << "the running view";
    // The last state equals the current one, so the camera was already in the running view before
    // its latest switch.
    EXPECT_EQ(game::GameplayCameraManager::lastState(), "3rdFree");
    EXPECT_EQ(world->Car()->controlSetting(), game::GameplayController::LevelMap()->startCarControl)
        << "the start controls";
}

TEST_F(RaceFlowTest, WithoutALevelMapNoCarIsPlacedAndTheGameGoesBackToTheMenu) {
    // Names a map that has no file. StartRace still returns an object, so the failure shows in the
    // states that follow and not in its result.
    world->UseLevel(GameMode::Pvp, {0, 1, 2}, "Maps/Missing");
    ASSERT_NE(world->StartRace(), nullptr);
    world->Seconds(3);
    EXPECT_EQ(world->StateList(), std::vector<GameState>{GameState::Main});
    // The game is in Main without having passed Ready, and no player car was left behind by the
    // start that was given up.
    EXPECT_EQ(world->Car(), nullptr);
}

} // namespace
