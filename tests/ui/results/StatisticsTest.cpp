// The result table: rows per mode, the player's row and rank, the level's
// record, the reserved last row, and the time format.
#include "gameplay/player/Statistics.h"

#include "ResultsFixture.h"
#include "data/config/GameConfig.h"
#include "data/content/ContentLoader.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/race/RacingManager.h"
#include "scenes/prefabs/EndGamePrefabs.h"
#include "support/EngineFixture.h"
#include "ui/results/UIStatistics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Base::GameState;
using game::GameMode;
using game::StatisticsId;

// Plain input for one race record, kept an aggregate so the cases can be written with braces.
// `player` comes last with a default, so rivals can leave it out.
struct Car {
    std::string name;
    int order;
    float raceTime;
    bool player = false;
};

/// What a row shows; an empty title: the row is inactive or left unfilled.
struct Shown {
    std::string title;
    std::string text;
    // Whole tables are compared with ==, and GoogleTest finds PrintTo by its name and prints rows
    // readably when they differ.
    friend bool operator==(const Shown&, const Shown&) = default;
    friend void PrintTo(const Shown& s, std::ostream* os) { *os << "{" << s.title << ", " << s.text << "}"; }
};

// One race and the table it should give. `rank` is the player's row counted from 0, or 9 for no
// rank. `currentRank` is the value kept in the level, where 1 is the best and 0 means nothing
// earned. A `valueId` of -1 posts no value.
struct TableCase {
    const char* name;
    GameMode mode;
    std::vector<int> targets;
    std::vector<Car> cars;
    /// A named value of the player's record (BOXCOUNT, FLYDISTANCE, PATHDISTANCE).
    int valueId;
    float value;
    GameState state;
    std::vector<Shown> rows;
    int rank;
    float bestRecord;
    int currentRank;
};

// The lone car of the single-player modes. Its 50 s matter in the timed cases, where 60 is met and
// 40 is missed; the other modes measure the posted value.
const Car You{"Player One", 0, 50.0f, true};

// In "FreeMiddleTier" 250 lies between 300 and 200, so the player takes row 1 in place of the 200
// tier and earns rank value 2. In "JumpShort" the player's row is the last one and reads "10", not
// the raw 12. In "PvpWon" the leader shows a full time and the others their gap, 63.0 - 62.345 =
// 0.655; names are cut to the first word in capitals, and the record is the place, 1. A game over
// leaves rank 9 and no record, even where the player still has a row.
const TableCase Cases[] = {
    {"DestroyReached",
     GameMode::Destroy,
     {30, 20, 10},
     {You},
     StatisticsId::BOXCOUNT,
     35,
     GameState::Complete,
     {{"YOU", "35"}, {}, {}, {}, {}},
     0,
     35,
     1},
    {"DestroyWasted",
     GameMode::Destroy,
     {30, 20, 10},
     {You},
     StatisticsId::BOXCOUNT,
     5,
     GameState::GameOver,
     {{"DESTROY", "30"}, {}, {}, {}, {"DESTROY", "WASTED"}},
     9,
     0,
     0},
    {"JumpShort",
     GameMode::Jump,
     {30, 20, 10},
     {You},
     StatisticsId::FLYDISTANCE,
     12,
     GameState::Complete,
     {{"DISTANCE", "30"}, {}, {}, {}, {"YOU", "10"}},
     4,
     0,
     0},
    {"FreeMiddleTier",
     GameMode::Free,
     {300, 200, 100},
     {You},
     StatisticsId::PATHDISTANCE,
     250,
     GameState::Complete,
     {{"DISTANCE", "300"}, {"YOU", "250"}, {"DISTANCE", "100"}, {}, {}},
     1,
     250,
     2},
    {"TimeSingleCarInTime",
     GameMode::Time,
     {60, 90},
     {You},
     -1,
     0,
     GameState::Complete,
     {{"YOU", "00:50:000"}, {}, {}, {}, {}},
     0,
     50,
     1},
    {"TimeSingleCarWasted",
     GameMode::Time,
     {40, 90},
     {You},
     -1,
     0,
     GameState::GameOver,
     {{"TIME", "00:40:000"}, {}, {}, {}, {"YOU", "WASTED"}},
     9,
     0,
     0},
    {"PvpWon",
     GameMode::Pvp,
     {1, 0, 1, 2},
     {{"Player One", 0, 62.345f, true}, {"red fox", 1, 63.0f}, {"Blue", 2, 65.5f}, {"Green Hat", 3, 70.0f}},
     -1,
     0,
     GameState::Complete,
     {{"YOU", "01:02:345"}, {"RED", "+00:00:655"}, {"BLUE", "+00:03:155"}, {"GREEN", "+00:07:655"}, {}},
     0,
     1,
     1},
    {"PvpSecond",
     GameMode::Pvp,
     {1, 0, 1, 2},
     {{"Red Fox", 0, 60.0f}, {"Player One", 1, 61.5f, true}, {"Blue", 2, 65.0f}},
     -1,
     0,
     GameState::Complete,
     {{"RED", "01:00:000"}, {"YOU", "+00:01:500"}, {"BLUE", "+00:05:000"}, {}, {}},
     1,
     2,
     2},
    {"PvpGameOver",
     GameMode::Pvp,
     {1, 0, 1, 2},
     {{"Red Fox", 0, 60.0f}, {"Blue", 1, 65.0f}, {"Player One", 2, 80.0f, true}},
     -1,
     0,
     GameState::GameOver,
     {{"RED", "01:00:000"}, {"BLUE", "+00:05:000"}, {"YOU", "+00:20:000"}, {}, {}},
     9,
     0,
     0},
};

// Runs on the bare engine with the game data and the state manager; the table needs neither the
// ads nor the end-game panel.
class StatisticsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* start = engine::GameObject::Create("Start");
        start->AddComponent<Base::GameStateManager>();
        game::ContentLoader::FillAuthoredData(*start->AddComponent<game::DataManager>());
        Step();
        // Five plays keep these tests clear of the first-play rule, which one test below switches
        // on by setting 1.
        game::DataManager::UserData->SetTotalPlay(5);
    }

    std::shared_ptr<game::StageLevel> Level(GameMode mode, const std::vector<int>& targets) {
        return results_testing::CurrentLevelAs(mode, targets);
    }

    static void AddCar(const Car& car, int valueId, float value) {
        auto record = std::make_shared<game::Statistics>();
        record->name = car.name;
        record->id = car.player ? 1 : 0;
        record->SetOrder(car.order);
        record->SetRaceTime(car.raceTime);
        // Only the player's record gets the measured value, and a negative id skips it.
        if (car.player && valueId >= 0) record->PostValue(valueId, value, true);
        // The result list is static and keeps the order of the calls.
        game::RacingManager::vehicleStatisticsResult().push_back(record);
    }

    /// Fills a table of `rows` rows and runs the fill to its end.
    game::UIStatistics* Fill(int rows) {
        // The level, the cars and the game state must be set before this call, because the fill
        // reads them. The 120 frames are two seconds, enough for the coroutine to finish.
        table = game::prefabs::BuildStatisticsTable(nullptr, rows);
        Step();
        table->StartCoroutine(table->DOFillData());
        Frames(120);
        return table;
    }

    static std::vector<Shown> Rows(const game::UIStatistics& statistics) {
        std::vector<Shown> shown;
        for (const auto& row : statistics.statisticUIList) {
            if (!row->gameObject()->activeSelf()) {
                // An inactive row becomes an empty entry, which matches the {} in the expected
                // tables; a row that is active but unfilled must have empty texts to match.
                shown.push_back({});
            } else {
                shown.push_back({row->title->text(), row->target->text()});
            }
        }
        return shown;
    }

    game::UIStatistics* table = nullptr;
};

class StatisticsTableTest : public StatisticsTest, public testing::WithParamInterface<TableCase> {};

TEST_P(StatisticsTableTest, RowsRankAndRecord) {
    const TableCase& c = GetParam();
    // The returned level is the one the table writes its record and rank to, so the checks below
    // read them from here.
    auto level = Level(c.mode, c.targets);
    for (const Car& car : c.cars) AddCar(car, c.valueId, c.value);
    Base::GameStateManager::SetCurrentState(c.state);
    Fill(5);
    // Comparing the whole vector checks the number of rows as well as their contents.
    EXPECT_EQ(Rows(*table), c.rows);
    EXPECT_EQ(table->playerRank, c.rank);
    EXPECT_FLOAT_EQ(level->bestRecord, c.bestRecord);
    EXPECT_EQ(level->currentRank(), c.currentRank);
}

INSTANTIATE_TEST_SUITE_P(Modes, StatisticsTableTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first mission has the id "complete" and a target of 1, which is not a time: read as seconds,
// 39.3 would fail it. Finishing alone must therefore earn the best rank, while a game over still
// ends in "WASTED".
TEST_F(StatisticsTest, ASingleCarTimedLevelWhoseFirstMissionIsTheLapTargetIsPassedByFinishing) {
    for (const GameState state : {GameState::Complete, GameState::GameOver}) {
        SCOPED_TRACE(state == GameState::Complete ? "Complete" : "GameOver");
        // The result list outlives a pass of the loop, so without this the second pass would see
        // two player cars and no longer be a single-car race.
        game::RacingManager::vehicleStatisticsResult().clear();
        auto level = Level(GameMode::Time, {1, 45, 55, 70});
        level->missions[0]->id = "complete";
        AddCar({"Player One", 0, 39.3f, true}, -1, 0);
        Base::GameStateManager::SetCurrentState(state);
        Fill(5);
        if (state == GameState::Complete) {
            EXPECT_EQ(Rows(*table)[0], (Shown{"YOU", "00:39:300"}));
            EXPECT_EQ(table->playerRank, 0);
            EXPECT_FLOAT_EQ(level->bestRecord, 39.3f);
            EXPECT_EQ(level->currentRank(), 1);
        } else {
            EXPECT_EQ(Rows(*table).back(), (Shown{"YOU", "WASTED"}));
            EXPECT_EQ(level->currentRank(), 0);
        }
        // Each pass builds its own table, so the old one is removed before the next.
        engine::DestroyImmediate(table->gameObject());
    }
}

// The cars are 62.349 - 62.345 = 0.004 s apart, which would read as "+00:00:004". The shown gap is
// random instead, so the test checks its range and not an exact text.
TEST_F(StatisticsTest, AGapUnderOneHundredthShowsARandomGapOfATenthToASecond) {
    Level(GameMode::Pvp, {1, 0, 1, 2});
    AddCar({"Player One", 0, 62.345f, true}, -1, 0);
    AddCar({"Twin", 1, 62.349f}, -1, 0);
    Base::GameStateManager::SetCurrentState(GameState::Complete);
    Fill(5);
    const std::string gap = table->statisticUIList[1]->target->text();
    ASSERT_EQ(gap.substr(0, 7), "+00:00:");
    // The prefix "+00:00:" is seven characters long, so the milliseconds start at index 7.
    const int ms = std::stoi(gap.substr(7));
    EXPECT_GE(ms, 100);
    EXPECT_LE(ms, 1000);
}

TEST_F(StatisticsTest, ABetterRecordStaysAndTheFirstPlayOfTheFTUELevelKeepsNone) {
    auto level = Level(GameMode::Pvp, {1, 0, 1, 2});
    AddCar({"Player One", 0, 60, true}, -1, 0);
    AddCar({"Red", 1, 61}, -1, 0);
    Base::GameStateManager::SetCurrentState(GameState::Complete);
    // Both conditions are needed for the exception: a first play, and the current level being the
    // FTUE level. The win still gives table rank 0, but unlike "PvpWon" it leaves no record and no
    // rank in the level.
    game::DataManager::UserData->SetTotalPlay(1);
    game::DataManager::GameConfig->FTUELevel = level->id;
    Fill(5);
    EXPECT_EQ(table->playerRank, 0);
    EXPECT_FLOAT_EQ(level->bestRecord, 0);
    EXPECT_EQ(level->currentRank(), 0);
}

// The table normally keeps one row more than there are cars: "PvpWon" has five rows for four cars,
// and its last row stays empty. With four rows the last one has to show the fourth car, 63 - 60 =
// 3 s behind the leader.
TEST_F(StatisticsTest, WithAsManyRowsAsCarsTheLastRowShowsACarAndOneWarningNamesTheTable) {
    Level(GameMode::Pvp, {1, 0, 1, 2});
    AddCar({"Red", 0, 60}, -1, 0);
    AddCar({"Blue", 1, 61}, -1, 0);
    AddCar({"Gold", 2, 62}, -1, 0);
    AddCar({"Player One", 3, 63, true}, -1, 0);
    Base::GameStateManager::SetCurrentState(GameState::Complete);
    // The capture is created before the fill so that it is listening when the warning is logged.
    engine::LogCapture log;
    Fill(4);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[UIStatistics] ResultStatistics"), 1);
    EXPECT_EQ(Rows(*table).back(), (Shown{"YOU", "+00:03:000"}));
    EXPECT_EQ(table->playerRank, 3);
}

// No car is added, so there is no player row to take a rank from; the state is Complete, which
// shows that completing alone gives none.
TEST_F(StatisticsTest, WithoutResultsTheRankIsNine) {
    Level(GameMode::Pvp, {1, 0, 1, 2});
    Base::GameStateManager::SetCurrentState(GameState::Complete);
    Fill(5);
    EXPECT_EQ(table->playerRank, game::UIStatistics::kNoRank);
}

// Hours are not shown and the minutes start again after 60: 3725.5 s are 62 min 5.5 s, which reads
// "02:05:500". FormatTime is static, so this test needs no fixture.
TEST(FormatTime, MinutesSecondsAndMilliseconds) {
    EXPECT_EQ(game::UIStatistics::FormatTime(83.456f), "01:23:456");
    EXPECT_EQ(game::UIStatistics::FormatTime(0.0f), "00:00:000");
    EXPECT_EQ(game::UIStatistics::FormatTime(3725.5f), "02:05:500");
}

} // namespace
