// Loading, saving and the install check over two runs in one data folder.
#include "../DataFixture.h"
#include "data/managers/GameDataAccess.h"
#include "data/managers/SaveSchema.h"
#include "data/stages/MapDatas.h"
#include "data/vehicles/CarDatas.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "framework/save/FileData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using game::DataManager;

class DataManagerTest : public data_tests::DataTest {};

TEST_F(DataManagerTest, FirstRunWithDoubleLoadThenLaterRunKeepsInstallVersion) {
    auto* manager = StartManager(5);
    ASSERT_TRUE(DataManager::IsLoaded);
    // The second load must not turn the first run into a later one, so the first-run flags and
    // version 5 are checked after it.
    manager->Load(); // the start-up routine loads a second time
    auto user = DataManager::UserData;
    EXPECT_TRUE(user->isFirstTime());
    EXPECT_TRUE(user->isNew());
    EXPECT_EQ(user->versionInstall(), 5);
    EXPECT_EQ(user->versionCurrent(), 5);
    EXPECT_EQ(user->name, "YOU");
    EXPECT_EQ(manager->_gameData->userData->versionInstall(), 0) << "the authored graph is never played on";

    // Play: money, a vehicle, an upgrade, a passed level.
    game::CurrencyManager::AddSoft(250);
    auto vehicles = DataManager::VehicleDatas;
    std::shared_ptr<game::VehicleBase> hawk;
    ASSERT_TRUE(vehicles->TryGetById("street_hawk", hawk));
    vehicles->SetOwner(hawk);
    hawk->UpdateById("top_speed");
    auto first = DataManager::StageDatas->list[0]->levels[0];
    first->SetCurrentRank(1);
    first->bestRecord = 42.5f;
    DataManager::Save();
    // Saving hands the file to a background writer; without waiting here, the file might not exist
    // yet when it is checked.
    game::FileData::Flush();
    ASSERT_TRUE(std::filesystem::exists(game::FileData::PathOf(Base::DataManagerBase::SAVEFILE)));

    // Restart builds a new data graph. The pointers taken before it belong to the old one, so user
    // and hawk are fetched again below.
    Restart(6);
    user = DataManager::UserData;
    EXPECT_FALSE(user->isFirstTime());
    EXPECT_FALSE(user->isNew());
    // The install version keeps the 5 of the first run, while the current version follows the new
    // bundle to 6.
    EXPECT_EQ(user->versionInstall(), 5);
    EXPECT_EQ(user->versionCurrent(), 6);
    // 500 at the start plus 250 earned. The starting amount is not counted in the earned total.
    EXPECT_EQ(user->totalSoftCurrency(), 750);
    EXPECT_EQ(user->totalSoftEarn(), 250);
    ASSERT_TRUE(DataManager::VehicleDatas->TryGetById("street_hawk", hawk));
    EXPECT_TRUE(hawk->isOwner);
    EXPECT_EQ(DataManager::VehicleDatas->current()->id, "street_hawk");
    EXPECT_EQ(hawk->topSpeed()->currentLevel(), 1);
    auto level = DataManager::StageDatas->list[0]->levels[0];
    EXPECT_EQ(level->currentRank(), 1);
    EXPECT_FLOAT_EQ(level->bestRecord, 42.5f);
    // Unlocking does not follow plain list order: passing level 0 opens level 6, although levels 1
    // to 5 lie between them.
    EXPECT_TRUE(DataManager::StageDatas->list[0]->levels[6]->isUnlocked) << "unlocked by the passed race";
    EXPECT_FALSE(DataManager::StageDatas->list[0]->levels[7]->isUnlocked) << "its previous timed level is not passed";
    EXPECT_TRUE(DataManager::StageDatas->list[0]->levels[1]->isUnlocked) << "the stage's first timed level";
}

TEST_F(DataManagerTest, BundleVersionZeroCountsEveryRunAsFirst) {
    // 0 is also the install version of a profile that was never played, so a saved 0 can't show
    // that an earlier run took place.
    StartManager(0);
    DataManager::Save();
    Restart(0);
    EXPECT_TRUE(DataManager::UserData->isFirstTime());
    EXPECT_EQ(DataManager::UserData->versionInstall(), 0);
}

TEST_F(DataManagerTest, SavingBeforeTheFirstLoadIsRefused) {
    engine::LogCapture log;
    // No manager exists yet, so the static call has to log and return.
    DataManager::Save();
    EXPECT_TRUE(log.Contains("DataManager NULL"));
    auto* object = engine::GameObject::Create("DataManager");
    auto* manager = object->AddComponent<DataManager>();
    // Must be set before Step(), which starts the component and would otherwise load the data.
    manager->loadOnStart = false;
    Step();
    // Now a manager exists but has loaded nothing. Saving here could put an empty state over real
    // progress, so no file may appear.
    DataManager::Save();
    EXPECT_TRUE(log.Contains("DataManager Save refused"));
    EXPECT_FALSE(std::filesystem::exists(game::FileData::PathOf(Base::DataManagerBase::SAVEFILE)));
}

TEST_F(DataManagerTest, SaveWithoutProfileIsSetAsideAndNotOverwritten) {
    // A readable graph that lost its profile: the stages are progress worth keeping.
    StartManager(1);
    DataManager::StageDatas->list[0]->levels[0]->SetCurrentRank(1);
    DataManager::Save();
    const auto path = game::FileData::PathOf(Base::DataManagerBase::SAVEFILE);
    // Works on a clone, so that the live graph keeps its profile while the copy loses it.
    auto broken = DataManager::GameData->Clone();
    broken->userData = nullptr;
    // Goes straight to FileData and replaces the good save just made under the same name.
    game::FileData::Save(Base::DataManagerBase::SAVEFILE, *broken);
    game::FileData::Flush();
    // Read after the flush, these bytes are the reference for the copy that is set aside later.
    const auto bytes = engine::Files::ReadBytes(path);

    engine::LogCapture log;
    Restart(1);
    EXPECT_TRUE(log.Contains(Base::DataManagerBase::SAVEFILE + ": has no configuration or no profile"));
    EXPECT_TRUE(DataManager::UserData->isFirstTime()) << "the starting graph is used";
    // This save writes the starting graph. The broken file must already be out of the way by then,
    // or its stages would be lost.
    DataManager::Save();
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        // The set-aside file is recognised by this part of its name, and other files in the folder
        // are passed over.
        if (entry.path().filename().string().find(".unreadable-") == std::string::npos) continue;
        ++asideCount;
        EXPECT_EQ(engine::Files::ReadBytes(entry.path()), bytes) << "the broken save is kept whole";
    }
    EXPECT_EQ(asideCount, 1);
}

TEST_F(DataManagerTest, QuitAndPauseLeaveTheLatestSaveOnTheDisk) {
    // The file is read straight from the disk, not through FileData (which
    // would wait for the writer itself).
    const auto rankOnDisk = [] {
        auto bytes = engine::Files::ReadBytes(game::FileData::PathOf(Base::DataManagerBase::SAVEFILE));
        // A missing or unreadable file gives -1, which can't be mistaken for the ranks 1 to 3 used
        // below.
        if (!bytes) return -1;
        auto read = engine::serial::ReadObject<game::GameData>(*bytes);
        return read.value ? read.value->stageDatas.at(0)->saveLevels.at(0)->currentRank() : -1;
    };
    auto* manager = StartManager(1);
    // Three saves in quick succession: whatever the writer does with the first two, rank 3 must be
    // on the disk once the quit handler returns.
    for (int rank = 1; rank <= 3; ++rank) {
        DataManager::StageDatas->list[0]->levels[0]->SetCurrentRank(rank);
        DataManager::Save();
    }
    manager->OnApplicationQuit();
    EXPECT_EQ(rankOnDisk(), 3);
    manager->saveOnPause = true;
    // There is no Save() after this change, so rank 2 can reach the disk only if the pause handler
    // saves and waits for the writer.
    DataManager::StageDatas->list[0]->levels[0]->SetCurrentRank(2);
    manager->OnApplicationPause(true);
    EXPECT_EQ(rankOnDisk(), 2);
}

TEST_F(DataManagerTest, GameStateCountersFollowRaces) {
    auto* stateObject = engine::GameObject::Create("GameStateManager");
    stateObject->AddComponent<Base::GameStateManager>();
    auto* manager = StartManager(1);
    manager->playerInfo = engine::GameObject::Create("PlayerInfo")->AddComponent<engine::Text>();
    auto user = DataManager::UserData;
    std::vector<int> levelUps;
    std::vector<std::string> levelUpCars;
    auto levelUpSubscription = DataManager::OnLevelUp.Subscribe([&](int level, std::string carId, std::string) {
        levelUps.push_back(level);
        levelUpCars.push_back(carId);
    });
    using Base::GameState;
    using Base::GameStateManager;
    // Arguments are the new state, then the previous one. Play after Ready is a new race, while
    // Play after Pause just resumes it, so the two calls count as one play.
    GameStateManager::OnGameStateChanged.Invoke(GameState::Play, GameState::Ready, std::any{});
    GameStateManager::OnGameStateChanged.Invoke(GameState::Play, GameState::Pause, std::any{});
    // A lost race counts as completed but not as won. With the win that follows, this gives 2
    // completed and 1 won.
    GameStateManager::OnGameStateChanged.Invoke(GameState::GameOver, GameState::WaitGameOver, std::any{});
    GameStateManager::OnGameStateChanged.Invoke(GameState::Complete, GameState::WaitComplete, std::any{});
    EXPECT_EQ(user->totalPlay(), 1);
    EXPECT_EQ(user->totalComplete, 2);
    EXPECT_EQ(user->totalWin, 1);
    EXPECT_EQ(levelUps, (std::vector<int>{1, 2})) << "each finished race raises one level-up";
    // Falls back to an empty id when no vehicle is current, so the comparison does not dereference
    // null.
    const std::string carId = DataManager::VehicleDatas->current() ? DataManager::VehicleDatas->current()->id : "";
    EXPECT_EQ(levelUpCars, (std::vector<std::string>{carId, carId}));
    EXPECT_NE(manager->playerInfo->text().find("Win - Compelete - Play: 1 - 2 - 1"), std::string::npos);
}

TEST_F(DataManagerTest, ServicesSeeTheLiveDataWhileTheManagerLives) {
    auto* manager = StartManager(1);
    auto* access = game::GameDataAccess::Current();
    ASSERT_TRUE(access);
    EXPECT_EQ(access->OwnedVehicleCount(), 1);
    EXPECT_EQ(access->CurrentStageIndex(), 0);
    auto* level = access->CurrentLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Id(), "track_1_1");
    EXPECT_EQ(level->GameModeName(), "Pvp");
    // The access object works on the live data, not on a copy: the play counted here shows up in
    // StageDatas.
    level->AddPlay();
    EXPECT_EQ(DataManager::StageDatas->currentLevel()->totalPlay, 1);
    access->AddPlayTime(30);
    EXPECT_EQ(DataManager::UserData->totalTimePlay(), 30);
    EXPECT_EQ(access->GameConfigJson().at("carCount"), 4);
    engine::DestroyImmediate(manager->gameObject());
    // The access object goes away with its manager, so callers have to be ready for null from
    // Current().
    EXPECT_FALSE(game::GameDataAccess::Current());
}

TEST_F(DataManagerTest, ForceLevelVarialWithoutVariantTableUsesTheNormalOne) {
    StartManager(1);
    DataManager::StageDatas->list[0]->levels[0]->SetCurrentRank(2);
    // The rank must be in the save, because ForceLevelVarial rebuilds the stages and then applies
    // the saved progress to them.
    DataManager::Save();
    for (const char* varial : {"A", "B"}) {
        DataManager::ForceLevelVarial(varial);
        ASSERT_TRUE(DataManager::StageDatas);
        EXPECT_EQ(DataManager::StageDatas->list.size(), 3u);
        EXPECT_EQ(DataManager::StageDatas->list[0]->levels[0]->currentRank(), 2) << "saved progress re-applied";
    }
}

TEST_F(DataManagerTest, ResetDataResetsTheLiveCollections) {
    StartManager(1);
    // Unlocking everything first gives the reset something to undo; afterwards a single vehicle
    // may be owned.
    DataManager::VehicleDatas->UnlockAll();
    DataManager::instance->ResetData();
    int owned = 0;
    for (const auto& v : DataManager::VehicleDatas->list) owned += v->isOwner ? 1 : 0;
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(DataManager::VehicleDatas->list[2]->currencyType, game::CurrencyType::Soft);
}

TEST_F(DataManagerTest, ShippedContentLoads) {
    StartManager(1);
    EXPECT_GE(DataManager::VehicleDatas->list.size(), 8u);
    EXPECT_EQ(DataManager::WheelDatas->list.size(), 6u);
    EXPECT_EQ(DataManager::PaintDatas->list.size(), 8u);
    EXPECT_EQ(game::ContentLoader::LoadGlassDatas()->list.size(), 3u);
    // A set drops repeated modes, so its size at the end is the number of distinct modes across
    // the stages.
    std::set<game::GameMode> modes;
    for (const auto& stage : DataManager::StageDatas->list) {
        EXPECT_GE(stage->levels.size(), 8u);
        for (const auto& level : stage->levels) {
            modes.insert(level->mode);
            EXPECT_EQ(level->missions.size(), 4u);
            EXPECT_FALSE(level->model.empty());
        }
    }
    EXPECT_EQ(modes.size(), 6u) << "every game mode is played somewhere";
    std::set<game::CurrencyType> kinds;
    for (const auto& v : DataManager::VehicleDatas->list) {
        kinds.insert(v->currencyType);
        EXPECT_EQ(v->upgrade().size(), 4u);
        // Each vehicle must find its wheel and paint; a wrong id in the content would show up
        // here.
        EXPECT_TRUE(v->wheelItem()) << v->id;
        EXPECT_TRUE(v->paintItem()) << v->id;
    }
    EXPECT_EQ(kinds.size(), 4u) << "level, soft, hard and ad unlocks";
}

TEST_F(DataManagerTest, MalformedAssetIsLoggedAndSkipped) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Resources/Datas");
    // The JSON breaks off inside the first item. The temporary stream closes at the end of the
    // statement, so the text is in the file before the load.
    std::ofstream(assets.path() / "Resources/Datas/WheelDatas.json") << "{\"list\": [ {\"name\": \"x\" ";
    engine::Resources::SetAssetsRoot(assets.path());
    engine::LogCapture log;
    auto wheels = game::ContentLoader::LoadWheelDatas();
    // Put back before the checks, so that later loads no longer look in the temporary folder.
    engine::Resources::SetAssetsRoot({});
    // A failed parse still returns a usable, empty collection rather than null.
    EXPECT_TRUE(wheels->list.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("WheelDatas"));
}

TEST_F(DataManagerTest, WrongTypedFieldsOfTheCarAndMapListsAreLoggedAndSkipped) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "Resources/Datas/Maps");
    // The first car has a number where a text belongs, and the second is valid, so one bad field
    // can be seen not to affect its neighbour.
    std::ofstream(assets.path() / "Resources/Datas/CarDatas.json")
        << R"({"cars": [{"name": 7, "model": "Cars/A"}, {"name": "b", "model": "Cars/B"}]})";
    std::ofstream(assets.path() / "Resources/Datas/Maps/CareerMaps.json")
        << R"({"mode": "Career", "mapList": [{"name": "Loop", "id": ["x"], "model": "Maps/Loop"}]})";
    engine::Resources::SetAssetsRoot(assets.path());
    // Both lists are kept after their first load; without a reset they could still hold content
    // read earlier and ignore the temporary folder.
    game::CarDatas::ResetForTests();
    game::MapDatas::ResetForTests();
    engine::LogCapture log;
    const auto& cars = game::CarDatas::GetInstance().datas();
    const auto* maps = game::MapDatas::GetListMap(game::MapDatas::Mode::Career);
    engine::Resources::SetAssetsRoot({});
    // Stops the test if the size is wrong, before the elements are indexed.
    ASSERT_EQ(cars.size(), 2u);
    // Only the bad field is left empty. The car stays in the list, with its model read as usual.
    EXPECT_EQ(cars[0].name, "");
    EXPECT_EQ(cars[0].model, "Cars/A");
    EXPECT_EQ(cars[1].name, "b");
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->size(), 1u);
    EXPECT_EQ((*maps)[0].name, "Loop");
    EXPECT_EQ((*maps)[0].id, "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Datas/CarDatas: field \"name\""));
    EXPECT_TRUE(log.Contains("CareerMaps: field \"id\""));
    // Drops the lists read from the temporary folder, so that later tests load their own. The cars
    // and maps references must not be used after this.
    game::CarDatas::ResetForTests();
    game::MapDatas::ResetForTests();
}

} // namespace

TEST_F(DataManagerTest, TheChosenLevelIsTheOnlySelectedOneAcrossRestartsAndStages) {
    // Choose, save, start again on the same folder: the level chosen last is
    // the current one, whichever stages the player moved between.
    const std::vector<std::pair<int, int>> choices = {{0, 1}, {1, 0}, {0, 2}, {2, 3}, {0, 2}};
    StartManager(1);
    for (const auto& [stageIndex, levelIndex] : choices) {
        auto stages = DataManager::StageDatas;
        stages->SetCurrentLevel(
            stages->list[static_cast<std::size_t>(stageIndex)]->levels[static_cast<std::size_t>(levelIndex)]);
        DataManager::Save();
        // A restart after each choice means the next one starts from what the save restored, not
        // from what was still in memory.
        Restart(1);
        auto reloaded = DataManager::StageDatas;
        const auto& expected =
            reloaded->list[static_cast<std::size_t>(stageIndex)]->levels[static_cast<std::size_t>(levelIndex)];
        // Compares pointers, so the expected level has to come from the reloaded list; the same
        // level in the old list is a different object.
        EXPECT_EQ(reloaded->currentLevel(), expected) << "after choosing " << expected->id;
        int selected = 0;
        for (const auto& stage : reloaded->list) {
            for (const auto& level : stage->levels) selected += level->isSelected ? 1 : 0;
        }
        // Counted over every stage: a flag left on an earlier choice would make it 2, even if
        // currentLevel() were right.
        EXPECT_EQ(selected, 1) << "after choosing " << expected->id;
    }
}
