// A level whose map data is bad is refused as it loads: one line names the
// map and the field, the game goes back to the menu, and nothing of the level
// is counted.
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/race/RaceFlowFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Base::GameState;

struct BadMapRow {
    const char* what;
    /// The map file's text.
    std::string text;
    /// What the refusal line names besides the map.
    const char* field;
};

/// A straight open road 200 m long with four start slots and a checkpoint,
/// where `extra` adds or replaces keys.
std::string Road(const std::string& extra) {
    return R"({"closed": false, "width": 12, "centreLine": [[0, 0, 0], [0, 0, 100], [0, 0, 200]],
        "startSlots": [{"position": [-3, 0.5, 20]}, {"position": [3, 0.5, 20]},
                       {"position": [-3, 0.5, 12]}, {"position": [3, 0.5, 12]}],
        "checkpoints": [{"position": [0, 0, 10]}])" +
           extra + "}";
}

class BadMapLevelTest : public race_flow::RaceFlowTest, public testing::WithParamInterface<BadMapRow> {
protected:
    /// The shipped resources with a Maps folder of the test's own.
    void SetUp() override {
        RaceFlowTest::SetUp();
        original_ = engine::Resources::AssetsRoot();
        const auto shipped = original_ / "Resources";
        const auto resources = assets_.path() / "Resources";
        std::filesystem::create_directories(resources / "Maps");
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            if (entry.path().filename() != "Maps")
                std::filesystem::create_symlink(entry.path(), resources / entry.path().filename());
        }
        engine::Resources::SetAssetsRoot(assets_.path());
    }
    void TearDown() override {
        engine::Resources::SetAssetsRoot(original_);
        RaceFlowTest::TearDown();
    }

    testing_support::TempDir assets_;
    std::filesystem::path original_;
};

TEST_P(BadMapLevelTest, IsRefusedAndTheGameGoesBackToTheMenu) {
    const BadMapRow& row = GetParam();
    std::ofstream(assets_.path() / "Resources" / "Maps" / "Bad.json") << row.text;
    auto level = world->UseLevel(game::GameMode::Pvp, {0, 1, 2}, "Maps/Bad");
    const auto playsBefore = game::DataManager::UserData->totalPlay();
    const int levelPlaysBefore = level->totalPlay;

    engine::LogCapture log;
    ASSERT_NE(world->StartRace(), nullptr);
    world->Seconds(3);

    int naming = 0;
    for (const auto& line : log.Lines()) {
        if (line.message.find("Maps/Bad") != std::string::npos && line.message.find(row.field) != std::string::npos)
            ++naming;
    }
    EXPECT_EQ(naming, 1) << "one line names the map and " << row.field;
    EXPECT_TRUE(log.Contains("level " + level->id + " failed to load"));
    EXPECT_EQ(world->StateList(), std::vector<GameState>{GameState::Main}) << "back to the menu, never Ready";
    EXPECT_EQ(level->totalPlay, levelPlaysBefore);
    EXPECT_EQ(game::DataManager::UserData->totalPlay(), playsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, BadMapLevelTest,
    testing::Values(BadMapRow{"racing line of one point", Road(R"(, "racingLine": [[0, 0, 0]])"), "racingLine"},
                    BadMapRow{"checkpoint beside the road", Road(R"(, "checkpoints": [{"position": [30, 0, 50]}])"),
                              "checkpoints[0]"},
                    BadMapRow{"checkpoint under the road", Road(R"(, "checkpoints": [{"position": [0, -20, 50]}])"),
                              "checkpoints[0]"},
                    BadMapRow{"start slots for fewer cars than race",
                              Road(R"(, "startSlots": [{"position": [0, 0.5, 20]}])"), "startSlots"},
                    BadMapRow{"file that does not parse", R"({"closed": false, "centreLine": [[0, 0)", "malformed"}),
    [](const testing::TestParamInfo<BadMapRow>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

} // namespace
