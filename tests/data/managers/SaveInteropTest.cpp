// The save file against the reference serializer: mono's BinaryFormatter
// writes a played save with the game's classes, the data manager loads it,
// plays on, saves, and the reference program reads our file back.
#include "../DataFixture.h"
#include "engine/io/Application.h"
#include "framework/save/FileData.h"
#include "support/ReferenceProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using game::DataManager;

/// Runs the reference program; its standard output, the exit status in `status`.
std::string RunReference(const std::string& exe, const std::string& args, int& status) {
    // The runtime is fixed here, so callers pass only the program and its arguments.
    return testing_support::RunReferenceProgram(RACER_MONO, exe, args, status);
}

using SaveInteropTest = data_tests::DataTest;

// One file makes the whole round trip: the reference writes it, the game loads it, changes it and
// saves over it, and the reference prints it. The steps depend on one another, so a failed
// reference run ends the test at once.
TEST_F(SaveInteropTest, PlayedSaveOfTheReferenceLoadsAndOurSaveReadsBack) {
    REQUIRE_REFERENCE_PROGRAM(exe, RACER_SAVE_INTEROP_EXE);
    // This is the path the data manager loads from, so the reference must have written the file
    // before StartManager runs.
    const auto save = game::FileData::PathOf(engine::Application::identifier());
    int status = 0;
    RunReference(exe, "write " + save.string(), status);
    ASSERT_EQ(status, 0);

    // The version given here becomes the current version, while the install version stays at the 3
    // from the save. That difference makes the profile an existing one.
    StartManager(5);
    auto user = DataManager::UserData;
    EXPECT_EQ(user->name, "Racer");
    EXPECT_EQ(user->totalSoftCurrency(), 1234);
    EXPECT_EQ(user->totalSoftEarn(), 2000);
    EXPECT_EQ(user->totalHardCurrency(), 17);
    EXPECT_EQ(user->winStreak(), 3);
    EXPECT_FLOAT_EQ(user->levelPoint(), 2.5f);
    EXPECT_EQ(user->totalPlay(), 40);
    // Five billion does not fit in 32 bits, so this also checks that the play time is kept at 64
    // bits on the way through the file.
    EXPECT_EQ(user->totalTimePlay(), 5000000000LL);
    EXPECT_EQ(user->user_id, "u-1");
    EXPECT_EQ(user->levelData.level(), 4);
    EXPECT_EQ(user->versionInstall(), 3);
    EXPECT_EQ(user->versionCurrent(), 5);
    EXPECT_FALSE(user->isNew());
    EXPECT_EQ(DataManager::GameConfig->carCount(), 4);
    EXPECT_EQ(DataManager::GameConfig->gameFlowMode(), game::GameFlowMode::StageList);
    EXPECT_EQ(DataManager::GameConfig->reviceType, Base::GameState::ReviceContinue);

    auto vehicles = DataManager::VehicleDatas;
    EXPECT_EQ(vehicles->current()->id, "street_hawk");
    std::shared_ptr<game::VehicleBase> rookie, hawk, comet;
    // These stop the test on failure, because the pointers they fill are dereferenced below.
    ASSERT_TRUE(vehicles->TryGetById("rookie", rookie));
    ASSERT_TRUE(vehicles->TryGetById("street_hawk", hawk));
    ASSERT_TRUE(vehicles->TryGetById("blue_comet", comet));
    EXPECT_EQ(rookie->topSpeed()->currentLevel(), 2);
    EXPECT_FLOAT_EQ(rookie->topSpeed()->valueBase, 186.2f);
    EXPECT_EQ(rookie->wheel()->modelName, "Sport Five");
    EXPECT_EQ(hawk->upgrade().size(), 4u) << "an empty saved upgrade list keeps the authored one";
    EXPECT_EQ(hawk->specialList().size(), 3u);
    EXPECT_EQ(comet->isOwnerPay, 1);
    EXPECT_FALSE(comet->isOwner);

    auto stage = DataManager::StageDatas->list[0];
    EXPECT_EQ(stage->levels[0]->currentRank(), 1);
    EXPECT_FLOAT_EQ(stage->levels[0]->bestRecord, 41.5f);
    EXPECT_EQ(stage->levels[0]->totalPlay, 6);
    EXPECT_EQ(stage->levels[3]->_timeTrial, 639000000000000000LL);
    EXPECT_EQ(DataManager::WheelDatas->current()->id, "sport_five");

    // Play on and save; the reference reads our file.
    game::CurrencyManager::AddSoft(100);
    // levels[3] is the level printed as track_1_4. Its rank and record change here, while its
    // trial time must come back untouched.
    stage->levels[3]->SetCurrentRank(3);
    stage->levels[3]->bestRecord = 2.0f;
    rookie->UpdateById("acceleration");
    DataManager::Save();
    // Another process opens the file next, so the save has to be completely on disk first.
    game::FileData::Flush();
    const std::string printed = RunReference(exe, "read " + save.string(), status);
    ASSERT_EQ(status, 0) << printed;
    // The whole text is compared, so a value that changed by accident fails too. Adding 100 soft
    // currency turns 1234 into 1334 and the earned 2000 into 2100; the spent amount stays 2100 -
    // 1334 = 766, the same as 2000 - 1234 before. Hard currency, play counts and the selected
    // vehicle keep their loaded values. The street_hawk line still lists four upgrades, although
    // its saved list was empty.
    EXPECT_EQ(printed,
              "name=Racer\n"
              "soft=1334 earn=2100 spend=766\n"
              "hard=17\n"
              "version=3/5 firstTime=False new=False\n"
              "streak=3/0 point=2.5\n"
              "plays=40 time=5000000000 user_id=u-1 level=4\n"
              "config carCount=4 flow=StageList revice=ReviceContinue\n"
              "level track_1_1 rank=1 best=41.5 trial=0\n"
              "level track_1_2 rank=2 best=2 trial=0\n"
              "level track_1_4 rank=3 best=2 trial=639000000000000000\n"
              "vehicle rookie owner=True selected=False upgrades=top_speed:2,acceleration:2,handling:0,nitro:0,\n"
              "vehicle street_hawk owner=True selected=True upgrades=top_speed:0,acceleration:0,handling:0,nitro:0,\n"
              "vehicle dune_runner owner=False selected=False upgrades=top_speed:0,acceleration:0,handling:0,nitro:0,\n"
              "vehicle blue_comet owner=False selected=False upgrades=top_speed:0,acceleration:0,handling:0,nitro:0,\n"
              "vehicle iron_bull owner=False selected=False upgrades=top_speed:0,acceleration:0,handling:0,nitro:0,\n"
              "vehicle solar_flare owner=False selected=False upgrades=top_speed:0,acceleration:0,handling:0,nitro:0,\n"
              "vehicle thunder_gt owner=False selected=False upgrades=top_speed:0,acceleration:0,handling:0,nitro:0,\n"
              "vehicle phantom_x owner=False selected=False upgrades=top_speed:0,acceleration:0,handling:0,nitro:0,\n"
              // the authored first paint is owned too; items sold for Cash, Token or videos ship unlocked
              "wheels=5 paints=5 characters=0\n");
}

} // namespace
