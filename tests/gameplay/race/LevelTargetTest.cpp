// Level targets and how a stage level's missions become the level's targets.
#include "gameplay/race/LevelTarget.h"

#include "data/stages/StageDatas.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"

#include <gtest/gtest.h>

namespace {

using game::GameMode;
using game::LevelTarget;
using game::LevelTargetType;
using game::ModeData;

// Checks how a value becomes a threshold index, stars and a pass on a LevelTarget, and how
// ModeData turns a level's missions into such targets. Thresholds and stars are parallel lists,
// best first, and some types count downwards, so that a smaller value is better. SetupTarget puts
// the lap target before the mission target, and IsPass then asks them in that order. The helpers
// build targets, missions and levels in memory, so no engine or level file is needed.
LevelTarget Target(LevelTargetType type, std::vector<float> values, std::vector<int> stars, bool optional = false) {
    LevelTarget target;
    target.SetTarget(type);
    target.values = std::move(values);
    target.stars = std::move(stars);
    target.optional = optional;
    return target;
}

// UpdateTarget settles on the first threshold the value meets. 25 boxes miss 30 but meet 20, so
// the index is 1 and the stars are 2; order 1 is not at most 0 but is at most 1, which also gives
// index 1. With none met the index is -1 and there are no stars. Completed means index 0.
TEST(LevelTarget, ThresholdsAreMatchedBestFirstAndReversedOnesWithAtMost) {
    struct Case {
        const char* what;
        LevelTargetType type;
        float value;
        int currentTarget;
        int stars;
        bool completed;
    };
    const Case cases[] = {
        // Race orders count from 0: thresholds 0, 1, 2 give 3, 2, 1 stars.
        {"leader", LevelTargetType::RaceOrder, 0, 0, 3, true},
        {"second place", LevelTargetType::RaceOrder, 1, 1, 2, false},
        {"third place", LevelTargetType::RaceOrder, 2, 2, 1, false},
        {"fourth place", LevelTargetType::RaceOrder, 3, -1, 0, false},
        // Boxes 30, 20, 10.
        {"25 boxes", LevelTargetType::Destroy, 25, 1, 2, false},
        {"30 boxes", LevelTargetType::Destroy, 30, 0, 3, true},
        {"9 boxes", LevelTargetType::Destroy, 9, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool reversed = c.type == LevelTargetType::RaceOrder;
        LevelTarget target = reversed ? Target(c.type, {0, 1, 2}, {3, 2, 1}) : Target(c.type, {30, 20, 10}, {3, 2, 1});
        EXPECT_EQ(target.isUpdateRevese(), reversed);
        target.UpdateTarget(c.value);
        EXPECT_EQ(target.currentTarget, c.currentTarget);
        EXPECT_EQ(target.GetStar(), c.stars);
        EXPECT_EQ(target.IsCompleted(), c.completed);
        EXPECT_EQ(target.IsPass(), c.currentTarget >= 0) << "a required target passes at any threshold";
    }
}

TEST(LevelTarget, BeforeAnyValueAReversedTargetStandsAtItsLastThreshold) {
    LevelTarget order = Target(LevelTargetType::RaceOrder, {0, 1, 2}, {3, 2, 1});
    // No UpdateTarget has run. A reversed target begins at its weakest threshold, index 2 with 1
    // star, and so already passes; one that counts upwards begins with nothing met.
    EXPECT_TRUE(order.IsPass());
    EXPECT_EQ(order.currentTarget, 2);
    EXPECT_EQ(order.GetStar(), 1);
    LevelTarget boxes = Target(LevelTargetType::Destroy, {30, 20, 10}, {3, 2, 1});
    EXPECT_FALSE(boxes.IsPass());
    EXPECT_EQ(boxes.GetStar(), 0);
    LevelTarget empty = Target(LevelTargetType::Distance, {}, {});
    EXPECT_FALSE(empty.IsCompleted()) << "no threshold, nothing to complete (and no read past the list)";
    EXPECT_EQ(empty.GetStar(), 0);
}

std::shared_ptr<game::Mission> MissionOf(const std::string& id, int target) {
    auto mission = std::make_shared<game::Mission>();
    mission->id = id;
    mission->target = target;
    return mission;
}

game::StageLevel LevelOf(GameMode mode, std::vector<std::pair<std::string, int>> missions) {
    game::StageLevel level;
    level.mode = mode;
    for (const auto& [id, target] : missions) level.missions.push_back(MissionOf(id, target));
    return level;
}

// Tests here may change the static pvpLap. The reset keeps a count of 3 from reaching a later test
// that relies on the default.
class SetupTargetTest : public testing::Test {
protected:
    void TearDown() override { game::GameplayController::ResetStatics(); }
};

TEST_F(SetupTargetTest, EachModeShapesItsMissionTarget) {
    struct Case {
        GameMode mode;
        LevelTargetType type;
        bool reversed;
        bool missionOptional;
        bool lapOptional;
        bool lapSummary;
    };
    const Case cases[] = {
        {GameMode::Time, LevelTargetType::Time, true, true, true, false},
        {GameMode::Trial, LevelTargetType::Time, true, true, true, false},
        {GameMode::Destroy, LevelTargetType::Destroy, false, false, true, false},
        {GameMode::Jump, LevelTargetType::Fly, false, false, true, false},
        {GameMode::Pvp, LevelTargetType::RaceOrder, true, true, false, true},
        {GameMode::Free, LevelTargetType::Distance, false, false, true, false},
    };
    // Read by SetupTarget, so it is set before the loop. Just the Pvp row takes it over; the other
    // modes stay at one lap.
    game::GameplayController::pvpLap = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(game::GameModeName(c.mode));
        ModeData mode;
        mode.mode = c.mode;
        // "other" sits between the ranks on purpose: its 5 must not become a threshold or shift
        // the stars. "complete" makes the lap target, and the three ranks make 30, 60, 90 with 3,
        // 2, 1 stars.
        mode.SetupTarget(
            LevelOf(c.mode, {{"complete", 0}, {"rank_1", 30}, {"rank_2", 60}, {"other", 5}, {"rank_3", 90}}));
        // An ASSERT, because the lines below index both targets.
        ASSERT_EQ(mode.targets.size(), 2u);
        const LevelTarget& lap = *mode.targets[0];
        const LevelTarget& mission = *mode.targets[1];
        EXPECT_EQ(lap.target(), LevelTargetType::CompleteTrack);
        EXPECT_EQ(lap.values, std::vector<float>({c.mode == GameMode::Pvp ? 3.0f : 1.0f}));
        EXPECT_EQ(mode.lap, c.mode == GameMode::Pvp ? 3 : 1);
        EXPECT_EQ(lap.optional, c.lapOptional);
        EXPECT_EQ(lap.isSummary, c.lapSummary);
        EXPECT_EQ(mission.target(), c.type);
        EXPECT_EQ(mission.isUpdateRevese(), c.reversed);
        EXPECT_EQ(mission.optional, c.missionOptional);
        EXPECT_EQ(mission.values, std::vector<float>({30, 60, 90}));
        EXPECT_EQ(mission.stars, std::vector<int>({3, 2, 1}));
        // Levels measured in time take their last and weakest threshold, 90, as this limit; the
        // others leave it at 0.
        EXPECT_EQ(mode.reveseRaceTime, c.type == LevelTargetType::Time ? 90.0f : 0.0f);
    }
}

TEST_F(SetupTargetTest, LevelsWithoutLapOrRankMissions) {
    ModeData noLap;
    noLap.SetupTarget(LevelOf(GameMode::Pvp, {{"rank_1", 0}}));
    ASSERT_EQ(noLap.targets.size(), 1u) << "no \"complete\" mission, no lap target";
    EXPECT_EQ(noLap.targets[0]->target(), LevelTargetType::RaceOrder);

    ModeData noRank;
    noRank.SetupTarget(LevelOf(GameMode::Destroy, {{"complete", 0}}));
    ASSERT_EQ(noRank.targets.size(), 2u);
    const LevelTarget& mission = *noRank.targets[1];
    // Without rank missions the second target is still made, but it has no thresholds and its type
    // is CompleteTrack instead of Destroy.
    EXPECT_EQ(mission.target(), LevelTargetType::CompleteTrack);
    EXPECT_TRUE(mission.values.empty());
    EXPECT_EQ(noRank.IsPass(false), 1) << "an empty optional mission target passes";
    EXPECT_EQ(noRank.GetStar(), 0);

    ModeData free;
    free.SetupFreeTarget(LevelOf(GameMode::Free, {}));
    EXPECT_TRUE(free.targets.empty()) << "no missions, no distance target";
    // Same ModeData as above: the first call left the list empty, so the one target found now
    // comes from this call.
    free.SetupFreeTarget(LevelOf(GameMode::Free, {{"rank_1", 400}}));
    ASSERT_EQ(free.targets.size(), 1u);
    EXPECT_EQ(free.targets[0]->values, std::vector<float>({400}));
    EXPECT_FALSE(free.targets[0]->optional);
}

// The result is 0 to play on, 1 for won and -1 for lost. In a race the required lap target is
// asked first, so lap 0 gives 0 whatever the place. In Destroy the lap target is optional and
// passes, so 5 boxes against a lowest threshold of 10 give -1.
TEST_F(SetupTargetTest, TheResultFollowsTheFirstTargetThatDoesNotPass) {
    struct Case {
        const char* what;
        GameMode mode;
        float lap;
        float mission;
        bool onlyWinLoss;
        int result;
        int stars;
    };
    const Case cases[] = {
        {"race on lap 0", GameMode::Pvp, 0, 1, false, 0, 2}, // plays on
        {"race done second", GameMode::Pvp, 1, 1, false, 1, 2},
        {"race done fourth", GameMode::Pvp, 1, 3, false, 1, 0}, // the order target is optional
        {"boxes short", GameMode::Destroy, 0, 5, false, -1, 0}, // the optional lap target passed
        {"boxes short, win-or-loss", GameMode::Destroy, 0, 5, true, -1, 0},
        {"boxes enough", GameMode::Destroy, 0, 25, false, 1, 2},
        {"free short", GameMode::Free, 0, 5, false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModeData mode;
        mode.mode = c.mode;
        const bool race = c.mode == GameMode::Pvp;
        // Races get the orders 0, 1, 2 and the other modes 30, 20, 10, so a mission value of 1 in
        // a race and 25 boxes both meet the second threshold and earn 2 stars.
        mode.SetupTarget(LevelOf(
            c.mode,
            {{"complete", 0}, {"rank_1", race ? 0 : 30}, {"rank_2", race ? 1 : 20}, {"rank_3", race ? 2 : 10}}));
        // pvpLap is not set in this test, so the race rows that are done at lap 1 need its default
        // to be a single lap.
        mode.targets[0]->UpdateTarget(c.lap);
        mode.targets[1]->UpdateTarget(c.mission);
        EXPECT_EQ(mode.IsPass(c.onlyWinLoss), c.result);
        // Stars are independent of the result: the race on lap 0 already shows 2 though it plays
        // on, and the one done fourth is won with 0.
        EXPECT_EQ(mode.GetStar(), c.stars);
    }
}

} // namespace
