/*
 * Checks how a level hands out start places and how it picks the strength of the bots. The map
 * tests build a row of slots 10 m apart and ask for one start after another; each call may take a
 * slot out of the shared list, so the order of the calls decides the result. The strength test
 * compares lists and scale values for several level points, first with the default table and then
 * with a replaced one.
 */
#include "gameplay/track/LevelMap.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "gameplay/track/AIGameLevel.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vector3;
using game::AIGameLevel;
using game::AILevelType;

namespace {

class LevelMapTest : public testing_support::EngineTest {
protected:
    /// A map with `slots` start slots at x = 10 × index, facing +z.
    game::LevelMap* MakeMap(int slots) {
        auto* root = engine::GameObject::Create("Level");
        auto* map = root->AddComponent<game::LevelMap>();
        for (int i = 0; i < slots; ++i) {
            auto* slot = engine::GameObject::Create("Slot", root->transform());
            slot->transform()->SetPosition({10.0f * static_cast<float>(i), 0, 0});
            map->startPositions.emplace_back(slot->transform());
        }
        map->centerPosition = engine::GameObject::Create("Center", root->transform())->transform();
        return map;
    }
    /// x / 10 of every start the cars get: the slot index, or a fraction between two.
    static std::vector<float> Starts(game::LevelMap* map, int cars) {
        std::vector<float> out;
        engine::Quaternion rotation;
        // The player asks first, because the bots are given what is left of the slots. Dividing x
        // by the 10 m spacing turns a position back into a slot index.
        out.push_back(map->GetStartPosition(rotation, cars, true).x / 10);
        for (int i = 1; i < cars; ++i) out.push_back(map->GetStartPosition(rotation, cars, false).x / 10);
        return out;
    }
};

TEST_F(LevelMapTest, StartPositions) {
    struct Case {
        int slots, cars;
        std::vector<float> starts;
    };
    const std::vector<Case> cases = {
        {6, 5, {3, 0, 1, 2, 4}}, // the player on slot 3, the bots in order around it
        {6, 4, {3, 0, 1, 2}},
        {6, 2, {0, 1}},
        {6, 3, {0, 1, 2}},
        {6, 1, {0.5f}}, // alone: between slots 0 and 1, both left free
        {1, 1, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slots) + " slots, " + std::to_string(c.cars) + " cars");
        auto* map = MakeMap(c.slots);
        EXPECT_EQ(Starts(map, c.cars), c.starts);
        // Normally each car removes one slot: 6 slots and 5 cars leave 1. A lone car with two or
        // more slots stands between them and removes none, so 6 stay, while a single slot is used
        // up and leaves 0.
        EXPECT_EQ(static_cast<int>(map->startPositions.size()),
                  c.slots - c.cars + (c.cars == 1 && c.slots >= 2 ? 1 : 0));
    }
}

TEST_F(LevelMapTest, NoSlotLeftGivesTheCentrePoseAndInitCentresTheGrid) {
    auto* map = MakeMap(3);
    map->Init();
    // The slots stand at x = 0, 10 and 20, so the centre of the grid is at 10.
    EXPECT_EQ(map->centerPosition->position(), Vector3(10, 0, 0));
    engine::LogCapture log;
    engine::Quaternion rotation;
    // Three bots empty the three slots, so the fourth request below has to fall back to the centre
    // pose and log it.
    for (int i = 0; i < 3; ++i) map->GetStartPosition(rotation, 4, false);
    EXPECT_EQ(map->GetStartPosition(rotation, 4, false), Vector3(10, 0, 0));
    EXPECT_TRUE(log.Contains("no start slot left"));
}

struct AIListCase {
    float point;
    int take;
    std::vector<AILevelType> types;
};

TEST_F(LevelMapTest, AIListByLevelPoint) {
    EXPECT_TRUE(AIGameLevel::GetAIList(1, 3).empty()) << "no table, no bots' strengths";
    engine::GameObject::Create("AI")->AddComponent<AIGameLevel>();
    using T = AILevelType;
    // In each row the list has `take` entries, ordered from the strongest type to the weakest.
    const std::vector<AIListCase> cases = {
        {0.5f, 3, {T::MEDIUM, T::MEDIUM, T::LOW}},
        {2, 5, {T::HIGH, T::HIGH, T::MEDIUM, T::MEDIUM, T::MEDIUM}},
        {0.1f, 2, {T::LOW, T::LOW}},
        {1.2f, 3, {T::HIGH, T::HIGH, T::MEDIUM}},   // 1.5 rounds to even: 2
        {1.0f, 3, {T::HIGH, T::MEDIUM, T::MEDIUM}}, // 1.25 rounds to 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        std::vector<AILevelType> types;
        for (const auto& entry : AIGameLevel::GetAIList(c.point, c.take)) types.push_back(entry.type);
        EXPECT_EQ(types, c.types);
    }
    const auto one = AIGameLevel::GetAIList(0.5f, 1).front();
    // At level point 0.5 this is 1.1 - 0.075 = 1.025, and the booster rate below is 0.075 + 0.5 =
    // 0.575.
    EXPECT_NEAR(one.scaleValue, 0.1f + 1 - 0.15f * (1 - 0.5f), 1e-6f);
    EXPECT_NEAR(one.boosterRate, 0.15f * 0.5f + 0.5f, 1e-6f);
    EXPECT_NEAR(AIGameLevel::GetScaleValue(0), 0.95f, 1e-6f);
    // 1.175 is what the formula above gives for level point 1.5 (1.1 + 0.15 × 0.5), so 9 is
    // treated as 1.5.
    EXPECT_NEAR(AIGameLevel::GetScaleValue(9), 1.175f, 1e-6f) << "clamped to the top level point";

    // Level point 0.1 gave only LOW with the default table, so the HIGH entries below come from
    // the new rates.
    AIGameLevel::SetAILevel({0, 0.5f, 0.2f});
    EXPECT_EQ(AIGameLevel::GetAIList(0.1f, 3).front().type, AILevelType::HIGH) << "a rate of 0 takes two highs";
    EXPECT_EQ(AIGameLevel::GetAIList(0.1f, 3)[1].type, AILevelType::HIGH);
    // The curve's 0 lies below the range 0.9 to 1.1, so the lower bound is returned.
    EXPECT_EQ(AIGameLevel::GetScaleValueRealTime(0.5f, 0.9f, 1.1f), 0.9f) << "an empty curve reads 0, clamped";
}

} // namespace
