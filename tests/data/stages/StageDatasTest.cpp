// Stages: level order and lookups, merges, missions and rewards.
#include "../DataFixture.h"

#include <gtest/gtest.h>

namespace {

using game::CurrencyType;

// Builds stages from a table of modes. Ids follow the position, so the second level of the first
// stage is "level_0_1".
std::shared_ptr<game::StageDatas> Stages(std::vector<std::vector<game::GameMode>> layout) {
    auto datas = std::make_shared<game::StageDatas>();
    for (std::size_t s = 0; s < layout.size(); ++s) {
        auto stage = std::make_shared<game::Stage>();
        stage->name = stage->id = "stage_" + std::to_string(s);
        for (std::size_t p = 0; p < layout[s].size(); ++p) {
            auto level = std::make_shared<game::StageLevel>();
            level->name = level->id = "level_" + std::to_string(s) + "_" + std::to_string(p);
            level->mode = layout[s][p];
            stage->levels.push_back(level);
        }
        datas->list.push_back(stage);
    }
    // Must run once the whole list is filled, because level indexes run on across stages.
    datas->UpdateIndex();
    return datas;
}

TEST(StageDatasTest, GlobalOrderWrapsAndLookupsOnEmptyDataGiveNothing) {
    using M = game::GameMode;
    // Stage 0 holds the global indexes 0 to 2 and stage 1 holds 3 to 6.
    auto datas = Stages({{M::Pvp, M::Pvp, M::Time}, {M::Pvp, M::Time, M::Pvp, M::Pvp}});
    EXPECT_EQ(datas->totalLevel(), 7);
    EXPECT_EQ(datas->list[1]->levels[0]->index, 3);
    auto last = datas->list[1]->levels[3];
    // The last level, index 6, wraps round to index 0, whereas going back does not cross into the
    // stage before.
    EXPECT_EQ(datas->GetNextLevel(last, M::All)->id, "level_0_0");
    EXPECT_FALSE(datas->GetPrevLevel(datas->list[1]->levels[0], M::All)) << "first of its stage";
    // Steps back over the Time level at position 1, since only Pvp is asked for.
    EXPECT_EQ(datas->GetPrevLevel(datas->list[1]->levels[2], M::Pvp)->id, "level_1_0");
    // An unknown id falls back to the first level; the empty catalogue below has none, so there
    // the result is null.
    EXPECT_EQ(datas->GetLevelById("nope", M::All)->id, "level_0_0");

    game::StageDatas empty;
    EXPECT_FALSE(empty.GetNextLevel(nullptr, M::All));
    EXPECT_FALSE(empty.GetLevelById("x", M::All));
    empty.UpdateThumb();
}

TEST(StageDatasTest, MergeRecomputesUnlocksFromRanks) {
    using M = game::GameMode;
    auto datas = Stages({{M::Pvp, M::Pvp, M::Pvp}, {M::Pvp, M::Pvp}});
    // Copies the list, so the extra record added below goes into this copy.
    auto saved = *datas->saveDataList();
    // Rank 0 does not count as passed, so the next level has to end up locked although its record
    // claims to be unlocked.
    saved[0]->saveLevels[0]->SetCurrentRank(0);
    for (auto& stage : saved) {
        for (auto& level : stage->saveLevels) level->isUnlocked = true; // a save that claims everything
    }
    saved[0]->saveLevels[1]->SetCurrentRank(2);
    saved.push_back(std::make_shared<game::StageData>()); // unknown id
    // Unlocks come from position and ranks, not from the saved flags. b[0] opens as the first of
    // its stage, but b[1] stays shut because b[0] has no passing rank.
    datas->UpdateFromSaveData(saved);
    const auto& a = datas->list[0]->levels;
    const auto& b = datas->list[1]->levels;
    EXPECT_TRUE(a[0]->isUnlocked) << "global index 0";
    EXPECT_FALSE(a[1]->isUnlocked) << "previous race not passed";
    EXPECT_TRUE(a[2]->isUnlocked) << "previous race passed at rank 2";
    EXPECT_TRUE(b[0]->isUnlocked) << "first level of a stage";
    EXPECT_FALSE(b[1]->isUnlocked);

    auto current = datas->currentLevel();
    int changes = 0;
    auto token = game::ItemDatas<game::Stage>::OnChanged.Subscribe([&](const auto&) { ++changes; });
    // Choosing the level that is already current must not notify anyone.
    datas->SetCurrentLevel(current);
    EXPECT_EQ(changes, 0);
    // This level is still locked, yet it can be made current; its stage becomes current with it,
    // in a single event.
    datas->SetCurrentLevel(b[1]);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(datas->current()->id, "stage_1");
    EXPECT_EQ(datas->currentLevel(), b[1]);
    // The callback refers to the local counter, so it is dropped before the test ends.
    token.Reset();
}

TEST(StageDatasTest, MissionsRewardsAndAchievements) {
    game::StageLevel level;
    for (int target : {1, 2, 3}) {
        auto m = std::make_shared<game::Mission>();
        m->target = target;
        level.missions.push_back(m);
    }
    // No mission has target 9, so the first one is returned; 2 finds the mission whose target is
    // 2.
    EXPECT_EQ(level.GetMission(9), level.missions[0]);
    EXPECT_EQ(level.GetMission(2), level.missions[1]);
    EXPECT_EQ(level.GetRewardValue(CurrencyType::Soft), 1000.0f);
    EXPECT_EQ(level.GetRewardValue(CurrencyType::Hard), 0.0f);

    game::AchievementData a;
    // With these fields the goal works out as 1000 + 3 * 500 * 1 = 2500, so a progress of 2000
    // cannot be claimed.
    a._level = 3;
    a.processBase = 1000;
    a.processStep = 500;
    a.processScale = 1;
    EXPECT_EQ(a.processComplete(), 2500);
    a.SetProcess(2000);
    EXPECT_FALSE(a.Claim());
    a.SetProcess(2600);
    // A claim takes the goal off the progress, 2600 - 2500 = 100, and raises the level from 3 to
    // 4. The factor 3 in the reward matches the level before that raise.
    auto reward = a.Claim();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->value, 1000.0f * 2.0f * 3.0f);
    EXPECT_FLOAT_EQ(a.process(), 100.0f);
    EXPECT_EQ(a._level, 4);
}

} // namespace
