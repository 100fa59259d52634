// The racing manager's bot vehicles, its orders and its car lists.
#include "gameplay/race/RacingManager.h"

#include "data/managers/DataManager.h"
#include "data/stages/StageDatas.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/testing/FakeVehicleController.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayRaceHooks.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::AILevelData;
using game::RacingManager;
using game::Statistics;
using game::VehicleBase;

// Gives each test an empty vehicle list to fill by hand. The list is static, so it is replaced in
// SetUp and dropped in TearDown.
class RacingManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ProcessState::ResetAll();
        game::DataManager::VehicleDatas = std::make_shared<game::VehicleDatas>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::ProcessState::ResetAll();
        game::DataManager::VehicleDatas.reset();
    }
    // Name and id are the same text, so a failed comparison of ids reads directly as the vehicles
    // of the test. The star is the class the bot choice works with.
    std::shared_ptr<VehicleBase> AddVehicle(const std::string& id, int star) {
        auto vehicle = std::make_shared<VehicleBase>();
        vehicle->id = id;
        vehicle->name = id;
        vehicle->star = star;
        game::DataManager::VehicleDatas->list.push_back(vehicle);
        return vehicle;
    }
    // Makes one slot per scale, in the given order. Only the scale is set; the other slot fields
    // keep their defaults.
    static std::vector<AILevelData> Slots(std::initializer_list<float> scales) {
        std::vector<AILevelData> slots;
        for (float scale : scales) {
            AILevelData slot;
            slot.scaleValue = scale;
            slots.push_back(slot);
        }
        return slots;
    }
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<VehicleBase>>& vehicles) {
        std::vector<std::string> ids;
        for (const auto& v : vehicles) ids.push_back(v->id);
        return ids;
    }
};

TEST_F(RacingManagerTest, BotsGetTheNextClassWhenStrongerThePlayersOtherwiseNeverThePlayersCar) {
    auto player = AddVehicle("player", 2);
    for (auto [id, star] :
         std::vector<std::pair<std::string, int>>{{"d1", 1}, {"c1", 2}, {"c2", 2}, {"b1", 3}, {"a1", 4}})
        AddVehicle(id, star);
    // The choice draws on the global random generator, so it is seeded right before the call, and
    // again with the same seed before the repeat.
    engine::Random::InitState(7);
    const auto picked = Ids(RacingManager::PickBotVehicles(Slots({1.1f, 0.95f, 0.95f}), *player));
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[0], "b1") << "the stronger slot takes the next class";
    // Which of the two comes first is up to the seed, so only the set is compared. This form of
    // is_permutation takes the second range to be as long as the first, which the size check above
    // ensures.
    EXPECT_TRUE(std::is_permutation(picked.begin() + 1, picked.end(), std::vector<std::string>{"c1", "c2"}.begin()));

    engine::Random::InitState(7);
    EXPECT_EQ(Ids(RacingManager::PickBotVehicles(Slots({1.1f, 0.95f, 0.95f}), *player)), picked) << "the seed decides";
}

// With the player at star 2, only stars 1 to 3 are near enough. In the first row d1 and b1 qualify
// while e1, two classes down, does not, so three slots get two bots. In the second row stars 5 and
// 0 are three and two classes away, and the result is empty.
TEST_F(RacingManagerTest, ShortListsFillFromTheNearestClassesAndMayStayShort) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> vehicles;
        std::vector<float> scales;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"filled from one class below and one above, lowest first",
         {{"d1", 1}, {"e1", 0}, {"b1", 3}},
         {1.0f, 1.0f, 1.0f},
         {"d1", "b1"}},
        {"no class within one", {{"x", 5}, {"y", 0}}, {1.1f, 0.9f}, {}},
        {"only the player's own vehicle", {}, {1.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is shared by the rows, so it is emptied and the player's vehicle added anew for
        // each.
        game::DataManager::VehicleDatas->list.clear();
        auto player = AddVehicle("player", 2);
        for (const auto& [id, star] : c.vehicles) AddVehicle(id, star);
        std::vector<AILevelData> slots;
        // Slots takes an initializer list, whose length is fixed in the source, so a vector of
        // scales is turned into slots one at a time.
        for (float scale : c.scales) slots.push_back(Slots({scale}).front());
        EXPECT_EQ(Ids(RacingManager::PickBotVehicles(slots, *player)), c.expected);
    }
}

// With two laps to drive, a car at lap 2 has finished. The cars still racing have time 0, so a
// plain sort by time would wrongly put them ahead of 80 and 95. Among the unfinished, distance 480
// beats 300.
TEST_F(RacingManagerTest, TheTimeOrderRanksFinishedCarsFirstByTimeThenTheRestByDistance) {
    auto* manager = engine::GameObject::Create("Racing")->AddComponent<RacingManager>();
    manager->lapCount = 2;
    struct Car {
        const char* name;
        int lap;
        float time;
        float distance;
    };
    const Car cars[] = {{"still racing, far", 1, 0, 480},
                        {"finished late", 2, 95, 500},
                        {"still racing, near", 1, 0, 300},
                        {"finished first", 2, 80, 500}};
    // Owns the records; `order` below holds bare pointers into it, so it must live until the names
    // are read.
    std::vector<std::unique_ptr<Statistics>> records;
    for (const Car& car : cars) {
        auto record = std::make_unique<Statistics>();
        record->name = car.name;
        record->SetLap(car.lap);
        record->SetRaceTime(car.time);
        record->SetDistance(car.distance);
        records.push_back(std::move(record));
    }
    std::vector<Statistics*> order;
    for (const auto& r : records) order.push_back(r.get());
    // SortByTime answers whether the first record ranks ahead of the second, which lets it serve
    // as the sort's comparison.
    std::stable_sort(order.begin(), order.end(),
                     [manager](const Statistics* a, const Statistics* b) { return manager->SortByTime(*a, *b); });
    std::vector<std::string> names;
    for (const Statistics* r : order) names.push_back(r->name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"finished first", "finished late", "still racing, far", "still racing, near"}));
}

// Orders are handed out as bare Statistics pointers, so a destroyed car has to leave the lists at
// once or a later update would read a dead record.
TEST_F(RacingManagerTest, TheOrderNeverHoldsTheRecordOfACarThatIsGone) {
    auto* race = engine::GameObject::Create("Race")->AddComponent<game::GameplayRaceHooks>();
    game::RaceHooks::Register(race);
    auto* manager = engine::GameObject::Create("Racing")->AddComponent<RacingManager>();
    std::vector<game::PlayerControllerBase*> cars;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Car" + std::to_string(i));
        object->AddComponent<engine::FakeVehicleController>();
        auto* car = object->AddComponent<game::PlayerControllerBase>();
        car->SetIsBot(true);
        car->statistics->name = object->name();
        // Distances are 0, 10 and 20, so the last car made leads and the expected order is the
        // reverse of creation.
        car->statistics->SetDistance(static_cast<float>(10 * i));
        cars.push_back(car);
    }
    Step();
    // The checks on places below mean something only if all three cars have joined.
    ASSERT_EQ(RacingManager::vehiclesCount(), 3);
    int announced = 0;
    // Subscribed after the step, so the count covers only the explicit updates below.
    auto subscription =
        RacingManager::OnOrderChanged.Subscribe([&announced](const std::vector<Statistics*>&) { ++announced; });
    manager->UpdatePositonsOrder(false, true);
    EXPECT_EQ(cars[2]->statistics->order(), 0) << "the farthest leads";
    EXPECT_EQ(announced, 1);
    manager->UpdatePositonsOrder(false, true);
    EXPECT_EQ(announced, 1) << "no change, no announcement";

    // The leader goes, which forces a change of places. From here on cars[2] is a dangling pointer
    // and must not be read.
    engine::DestroyImmediate(cars[2]->gameObject());
    // The count drops without a further step, so leaving the list is part of the destruction
    // itself.
    EXPECT_EQ(RacingManager::vehiclesCount(), 2);
    manager->UpdatePositonsOrder(false, true);
    // Places count from 0, so the car at distance 10 moves up from 1 to 0.
    EXPECT_EQ(cars[1]->statistics->order(), 0);
    EXPECT_EQ(RacingManager::vehicleStatistics().size(), 2u);
    manager->GetResult();
    EXPECT_EQ(RacingManager::vehicleStatisticsResult().size(), 2u);
    // Names are compared because the result holds clones, whose addresses differ from the cars'
    // own records.
    EXPECT_EQ(RacingManager::vehicleStatisticsResult()[0]->name, cars[1]->statistics->name) << "clones in race order";
}

} // namespace
