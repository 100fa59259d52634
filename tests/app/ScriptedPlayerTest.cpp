// The runner's scripted person on a whole race: the race pilot drives the
// racing line, the end-screens pilot takes the revive, reward and result
// screens with its seeded choices, and the progress report closes the level
// with what the profile shows. Every seed must leave the result screen.
#include "app/EndScreensPilot.h"
#include "app/ProgressReport.h"
#include "app/RacePilot.h"
#include "data/config/GameConfig.h"
#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "data/stages/StageDatas.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/Prefabs.h"
#include "engine/time/Time.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "scenes/prefabs/EndGamePrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "support/EngineFixture.h"
#include "support/game/FakeAds.h"
#include "support/game/RaceWorld.h"

#include <memory>
#include <random>

namespace {

using Base::GameState;

// Seconds between two looks of the pilots. The world advances by the same step that the
// end-screens pilot is told, so their clocks agree.
constexpr float kLook = 0.1f;

class ScriptedPlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The world comes first because the fake ads are built from its fakes.
        world = std::make_unique<testing_support::RaceWorld>(*engine);
        ads = std::make_unique<testing_support::FakeAds>(*engine, world->fakes);
        game::ui_parts::MenuCanvas("UIRoot");
        engine::Prefabs::Instantiate(game::prefabs::kEndGameCanvasPrefab);
        game::DataManager::GameConfig->SetTeleportCount(0);
        level = world->UseLevel(game::GameMode::Pvp, {0, 1, 2});
        world->FinishGround({testing_support::RaceWorld::kRingStraightX, 0, 10}, {14, 1, 60});
        // The report reads unscaled time and hands over each closed record; the callback only
        // counts them, which is how the tests see that a level was closed.
        report = std::make_unique<racer::ProgressReport>([] { return engine::Time::unscaledTime(); },
                                                         [this](const racer::LevelRecord&) { ++lines; });
    }
    // Teardown runs against the order of construction: the report, whose callback uses this
    // fixture, goes first, then the ads and the world they were built on. Process-wide state is
    // reset last, so that nothing torn down earlier can leave traces for the next test.
    void TearDown() override {
        report.reset();
        ads.reset();
        world.reset();
        EngineTest::TearDown();
        engine::ProcessState::ResetAll();
    }

    /// Plays on with the pilots until the level's record is closed or `seconds` pass.
    bool PlayUntilLeft(racer::EndScreensPilot& screens, racer::RacePilot& race, float seconds) {
        // The world moves first, so the pilots act on the new frame and the report ticks after
        // their choices. With 300 seconds the loop makes about 3000 looks before it gives up.
        for (float t = 0; t < seconds && lines == 0; t += kLook) {
            world->Seconds(kLook);
            race.Look();
            screens.Look(kLook);
            report->Tick();
        }
        // False on a time-out, and also if one pass closed more than one record.
        return lines == 1;
    }

    std::unique_ptr<testing_support::RaceWorld> world;
    std::unique_ptr<testing_support::FakeAds> ads;
    std::shared_ptr<game::StageLevel> level;
    std::unique_ptr<racer::ProgressReport> report;
    int lines = 0;
};

// One race to play: the name becomes the test's suffix, and the seed fixes the choices on the end
// screens.
struct Case {
    const char* name;
    /// Seed 8's first draw tries the revive video; 2 and 3 decline it.
    std::uint64_t seed;
    bool wreck;
    bool videosFail;
};

class ScriptedPlayerCase : public ScriptedPlayerTest, public testing::WithParamInterface<Case> {};

// Plays one whole race per case and checks the closed record against the profile, the level and
// the state in which the race ended.
TEST_P(ScriptedPlayerCase, LeavesTheResultScreenWithThePaymentReported) {
    const Case& c = GetParam();
    game::DataManager::GameConfig->reviceType = GameState::ReviceContinue;
    game::DataManager::GameConfig->reviceFree = 0;
    if (c.videosFail) {
        // The failures are set up before the race starts, so a video tried later in the run meets
        // them.
        for (int i = 0; i < 8; ++i) ads->FailNextRewarded();
    }
    std::mt19937_64 random(c.seed);
    racer::EndScreensPilot screens(random);
    racer::RacePilot race;
    Base::GameStateManager::Init();
    // Taken before the race, so that the difference at the end covers what the whole level paid.
    const int cashBefore = game::CurrencyManager::TotalSoft();
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
    // The race pilot looks once before the wreck, so it has met the race while the car was still
    // whole.
    race.Look();
    if (c.wreck) {
        world->Seconds(3);
        // The car has raced for three seconds by now, and the damage is meant to be far more than
        // it can take.
        world->Car()->DoTakeDamage(100000, 0, 0, 0);
    }
    ASSERT_TRUE(PlayUntilLeft(screens, race, 300))
        << "state " << Base::GameStateName(Base::GameStateManager::CurrentState());
    // A revive continues the same race and must not be counted as a second one.
    EXPECT_EQ(race.races(), 1);
    ASSERT_EQ(report->levels().size(), 1u);
    const racer::LevelRecord& record = report->levels().front();
    SCOPED_TRACE(racer::FormatLevelLine(record));
    EXPECT_EQ(record.levelId, level->id);
    EXPECT_TRUE(record.endState == GameState::Complete || record.endState == GameState::GameOver);
    // Covers the undamaged race and the seed that tries the video. The wrecked cases with seeds 2
    // and 3 may end in either state accepted above.
    if (!c.wreck || c.seed == 8) {
        EXPECT_EQ(record.endState, GameState::Complete) << "the racing line finishes the race, revived or not";
    }
    if (record.endState == GameState::Complete) {
        EXPECT_TRUE(record.place.has_value()) << "the result screen's place";
    }
    EXPECT_GT(record.cashEarned, 0);
    EXPECT_EQ(record.cash, game::CurrencyManager::TotalSoft());
    EXPECT_EQ(record.cash - cashBefore, record.cashEarned);
    EXPECT_EQ(record.rank, level->currentRank());
    // The report is not ticked during these two seconds, so a second line could only come from
    // something it reacts to by itself.
    world->Seconds(2);
    EXPECT_EQ(lines, 1) << "one level, one line";
}

// GoogleTest allows only letters and digits in such suffixes, so the case names hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Seeds, ScriptedPlayerCase,
                         testing::Values(Case{"Finished", 1, false, false}, Case{"Wrecked", 2, true, false},
                                         Case{"WreckedAndRevivedByAVideo", 8, true, false},
                                         Case{"WreckedVideosFail", 3, true, true}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The first-time vehicle choice in the menu costs Cash: it is the player's
// purchase there, not a loss of the level just played.
TEST_F(ScriptedPlayerTest, ALevelLeftForTheMenuClosesThereSoTheMenusPurchasesAreNotItsReward) {
    Base::GameStateManager::Init();
    Base::GameStateManager::Complete();
    game::CurrencyManager::AddSoft(300);
    Base::GameStateManager::Next();
    Base::GameStateManager::Main();
    // No tick has run yet: the state change itself closes the record.
    ASSERT_EQ(lines, 1) << "closed on entering the menu";
    // Had the record still been open, this purchase would have cut the reported 300 to 100.
    game::CurrencyManager::AddSoft(-200);
    // Waiting past the settle time and ticking once more would show a record that was closed late
    // or a second time.
    world->Seconds(racer::ProgressReport::kSettleSeconds + 1);
    report->Tick();
    ASSERT_EQ(report->levels().size(), 1u);
    EXPECT_EQ(report->levels().front().cashEarned, 300);
}

TEST(LevelLineTest, SaysWhatEachLevelGave) {
    racer::LevelRecord race;
    race.number = 2;
    race.levelId = "track_1_2";
    race.mode = game::GameMode::Pvp;
    race.endState = GameState::Complete;
    race.place = 1;
    race.rank = 1;
    race.cashEarned = 330;
    race.cash = 930;
    race.levelPoint = 0.5f;
    race.simulatedSeconds = 48.25;
    race.wallSeconds = 0.5;
    // The copies share the race's figures, so each expected line differs only by the fields
    // changed below.
    racer::LevelRecord run = race;
    run.mode = game::GameMode::Time;
    run.place.reset();
    run.score = 41.26f;
    run.tokenEarned = 5;
    run.token = 5;
    // A level without an end state prints as failed to load. Its reward still reads +0 Cash, while
    // a Token reward of zero is left out.
    racer::LevelRecord broken = race;
    broken.endState = GameState::None;
    broken.place.reset();
    broken.cashEarned = 0;
    broken.rank = 0;
    // Rounding is part of the format: 41.26 prints as 41.3, and 48.25, an exact tie in binary,
    // goes to the even digit and prints as 48.2.
    const std::pair<racer::LevelRecord, std::string> table[] = {
        {race,
         "level 2 track_1_2 Pvp: Complete, place 1, rank 1, reward +330 Cash, then Cash 930, Token 0, level "
         "point 0.5; 48.2 s simulated, 0.50 s wall"},
        {run,
         "level 2 track_1_2 Time: Complete, score 41.3, rank 1, reward +330 Cash +5 Token, then Cash 930, Token "
         "5, level point 0.5; 48.2 s simulated, 0.50 s wall"},
        {broken,
         "level 2 track_1_2 Pvp: failed to load, rank 0, reward +0 Cash, then Cash 930, Token 0, level point "
         "0.5; 48.2 s simulated, 0.50 s wall"},
    };
    for (const auto& [record, line] : table) EXPECT_EQ(racer::FormatLevelLine(record), line);
}

} // namespace
