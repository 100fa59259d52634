// A level whose map cannot be loaded, in the whole game: the race scene goes
// back to the menu and the save on the disk stays as it was.
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "framework/core/GameStateManager.h"
#include "framework/save/FileData.h"
#include "scenes/Scenes.h"
#include "support/game/GameBoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

using Base::GameState;
using testing_support::GameBoot;

/// Every save file of the data folder with its bytes, once the writes are done.
std::map<std::string, std::string> SaveFiles(const std::filesystem::path& folder) {
    game::FileData::Flush();
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".gd") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST(LevelLoadFailureTest, ARaceOnAMissingMapGoesBackToTheMenuAndSavesNothing) {
    GameBoot game;
    ASSERT_TRUE(game.BootToMenu());
    auto level = game::DataManager::StageDatas->currentLevel();
    level->model = "Maps/Missing";
    const int levelPlays = level->totalPlay;
    const auto plays = game::DataManager::UserData->totalPlay();
    game::DataManager::Save();
    const auto saved = SaveFiles(game.dataDir.path());
    ASSERT_FALSE(saved.empty());
    const std::size_t mainsBefore = game.StateList().size();

    Base::GameStateManager::Init();
    ASSERT_TRUE(game.RunUntil(GameState::Main, 10.0f)) << "the failed level asks for the menu";
    game.Seconds(2.0f);
    EXPECT_EQ(GameBoot::ActiveScene(), game::kMenuScene);
    const auto after = game.StateList();
    EXPECT_EQ(std::vector<GameState>(after.begin() + static_cast<long>(mainsBefore), after.end()),
              (std::vector<GameState>{GameState::Init, GameState::Main}))
        << "never Ready";
    EXPECT_EQ(level->totalPlay, levelPlays);
    EXPECT_EQ(game::DataManager::UserData->totalPlay(), plays);
    EXPECT_EQ(SaveFiles(game.dataDir.path()), saved);
}

} // namespace
