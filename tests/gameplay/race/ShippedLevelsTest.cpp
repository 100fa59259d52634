// Each map the game ships, played in the first shipped level that uses it by
// the scripted driver on the racing line: the level reaches its end state
// (complete, with stars) within three simulated minutes.
#include "data/managers/DataManager.h"
#include "data/stages/StageDatas.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"
#include "gameplay/race/RaceFlowFixture.h"

#include <string>

namespace {

using Base::GameState;
using game::GameMode;

struct LevelRow {
    const char* level;
    const char* map;
    GameMode mode;
};

class ShippedLevelsTest : public race_flow::RaceFlowTest, public testing::WithParamInterface<LevelRow> {};

/// Simulated seconds a level may take from the start signal to its end.
constexpr float kPlaySeconds = 180;

TEST_P(ShippedLevelsTest, TheRacingLineReachesTheEndState) {
    const LevelRow& row = GetParam();
    auto& stages = *game::DataManager::StageDatas;
    auto level = stages.GetLevelById(row.level, GameMode::All);
    ASSERT_EQ(level->id, row.level);
    ASSERT_EQ(level->model, std::string("Maps/") + row.map);
    ASSERT_EQ(level->mode, row.mode);
    stages.SetCurrentLevel(level);

    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Play, 15)) << "the level sets itself up";
    world->DriveRacingLine();
    ASSERT_TRUE(world->RunUntil(GameState::Complete, kPlaySeconds + 3))
        << "states " << world->StateList().size() << ", " << world->controller->mode->ToString();
    EXPECT_GE(world->controller->mode->GetStar(), 1) << world->controller->mode->ToString();
}

INSTANTIATE_TEST_SUITE_P(OneLevelPerMap, ShippedLevelsTest,
                         testing::Values(LevelRow{"track_1_1", "RaceHarbor", GameMode::Pvp},
                                         LevelRow{"track_1_2", "TimeCanyon", GameMode::Time},
                                         LevelRow{"track_1_3", "JumpValley", GameMode::Jump},
                                         LevelRow{"track_1_4", "StuntPark", GameMode::Trial},
                                         LevelRow{"track_1_5", "CrateYard", GameMode::Destroy},
                                         LevelRow{"track_1_6", "FreeTown", GameMode::Free},
                                         LevelRow{"track_1_7", "RaceRidge", GameMode::Pvp}),
                         [](const testing::TestParamInfo<LevelRow>& info) { return std::string(info.param.map); });

} // namespace
