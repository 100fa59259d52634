// Vehicles: merge rules, generated prices and stats, suggestions and lookups.
#include "../DataFixture.h"
#include "data/vehicles/CarStatsData.h"
#include "engine/base/Log.h"
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

using game::CurrencyType;
using game::DataManager;
using game::VehicleBase;
using game::VehicleData;

// Sets just the id and name, to the same text; the other fields keep their defaults.
std::shared_ptr<game::UpgradeItem> Upgrade(const std::string& id) {
    auto u = std::make_shared<game::UpgradeItem>();
    u->id = id;
    u->name = id;
    return u;
}

/// A catalogue of `n` vehicles with the four stat upgrades and default fields.
std::shared_ptr<game::VehicleDatas> Catalogue(int n) {
    auto datas = std::make_shared<game::VehicleDatas>();
    for (int i = 0; i < n; ++i) {
        auto v = std::make_shared<VehicleBase>();
        v->name = "Car " + std::to_string(i);
        v->id = "car_" + std::to_string(i);
        // Every vehicle gets upgrade objects of its own, so levelling one car leaves the others
        // alone.
        v->_upgradeList = {Upgrade("top_speed"), Upgrade("acceleration"), Upgrade("handling"), Upgrade("nitro")};
        datas->list.push_back(v);
    }
    datas->UpdateIndex();
    return datas;
}

TEST(VehicleDatasTest, ForceDataGivesThePricesAndStatRangesInSinglePrecision) {
    // Sixteen vehicles, so that index 15, the last row of the table below, exists.
    auto datas = Catalogue(16);
    datas->ForceData(1);
    struct Row {
        int i, star;
        CurrencyType currency;
        int price;
    };
    // For the Level and Soft cars with 2 stars the price is (i + 2) * 1000, so car 4 costs 6000.
    // Car 5 has 3 stars and leaves that line at 8000. Ad cars have small prices, from 1 to 4 in
    // these rows.
    const Row rows[] = {
        {0, 2, CurrencyType::Level, 2000}, {1, 2, CurrencyType::Level, 3000}, {2, 2, CurrencyType::Soft, 4000},
        {3, 2, CurrencyType::Ad, 1},       {4, 2, CurrencyType::Soft, 6000},  {5, 3, CurrencyType::Level, 8000},
        {6, 3, CurrencyType::Ad, 2},       {12, 4, CurrencyType::Ad, 4},      {15, 5, CurrencyType::Level, 20000}};
    for (const Row& r : rows) {
        const auto& v = *datas->list[static_cast<std::size_t>(r.i)];
        EXPECT_EQ(v.star, r.star) << r.i;
        EXPECT_EQ(v.currencyType, r.currency) << r.i;
        EXPECT_EQ(v.price, r.price) << r.i;
    }
    auto& p3 = *datas->list[3];
    const std::pair<const char*, std::pair<float, float>> ranges[] = {
        {"top_speed", {266, 298}}, {"acceleration", {42, 56}}, {"handling", {56, 71}}, {"nitro", {28, 42}}};
    for (const auto& [id, range] : ranges) {
        auto u = p3.GetUpgrade(id);
        EXPECT_EQ(u->valueBase, range.first) << id;
        // Compared exactly, not within a tolerance. The arithmetic has to stay in float, since a
        // change of precision or order can shift the last bit of values such as 186.2f.
        EXPECT_EQ(u->valueMax, range.second) << id;
        EXPECT_EQ(u->maxLevel, 2);
        EXPECT_EQ(u->priceBase, 100);
        EXPECT_EQ(u->priceStep, 100);
    }
    auto& p0 = *datas->list[0];
    EXPECT_EQ(p0.GetUpgrade("top_speed")->valueBase, 186.2f);
    EXPECT_EQ(p0.GetUpgrade("top_speed")->valueMax, 226.0f);
    EXPECT_EQ(p0.GetUpgrade("acceleration")->valueBase, 30.6f);
    EXPECT_EQ(p0.GetUpgrade("acceleration")->valueMax, 44.0f);
    EXPECT_EQ(p0.GetUpgrade("top_speed")->priceBase, 100);
    // Car 0 raises its upgrade price in steps of 5, where car 3 uses 100.
    EXPECT_EQ(p0.GetUpgrade("top_speed")->priceStep, 5);

    auto speed = p3.topSpeed();
    // Level 0 gives the base of the range and the highest level its maximum, here 266 and 298.
    speed->SetCurrentLevel(0);
    EXPECT_EQ(p3.topSpeedValue(), 266.0f);
    speed->SetCurrentLevel(speed->maxLevel);
    EXPECT_EQ(p3.topSpeedValue(), 298.0f);

    // The argument affects how currencies are assigned: car 3 is an Ad car with 1 and a Level car
    // with 0.
    datas->ForceData(0);
    EXPECT_EQ(datas->list[3]->currencyType, CurrencyType::Level);
}

TEST(VehicleDatasTest, MergeTurnsFlagsOnOnlyAndKeepsAuthoredListsWhenSavedOnesAreEmpty) {
    auto datas = Catalogue(3);
    datas->list[0]->isUnlocked = datas->list[0]->isOwner = true;
    // This record has no upgrades and its ownership flag is off. Neither may overwrite the
    // catalogue, but its count of 4 is taken over.
    auto lower = std::make_shared<VehicleData>();
    lower->id = "car_0"; // saved as not owned: never taken away
    lower->count = 4;
    auto upgraded = std::make_shared<VehicleData>();
    upgraded->id = "car_1";
    upgraded->isOwner = upgraded->isUnlocked = true;
    auto saved = Upgrade("top_speed");
    saved->SetCurrentLevel(3);
    // A saved list that is not empty replaces the authored one whole, so car 1 goes from four
    // upgrades to one.
    upgraded->_upgradeList = {saved};
    auto unknown = std::make_shared<VehicleData>();
    unknown->id = "gone";
    unknown->isOwner = true;
    // The record with an unknown id and the null entry must be passed over without disturbing the
    // other two.
    datas->UpdateFromSaveData({lower, upgraded, unknown, nullptr});
    EXPECT_TRUE(datas->list[0]->isOwner);
    EXPECT_EQ(datas->list[0]->count, 4);
    EXPECT_EQ(datas->list[0]->upgrade().size(), 4u) << "empty saved list keeps the authored one";
    EXPECT_TRUE(datas->list[1]->isOwner);
    ASSERT_EQ(datas->list[1]->upgrade().size(), 1u);
    EXPECT_EQ(datas->list[1]->topSpeed()->currentLevel(), 3);
    EXPECT_FALSE(datas->list[2]->isOwner);

    auto records = datas->saveDataList();
    ASSERT_TRUE(records);
    // Cars 0 and 1 are owned and get a record; car 2 is neither owned nor unlocked and gets none.
    ASSERT_EQ(records->size(), 2u);
    // Record and vehicle point at the same upgrade objects, so a level raised on one shows in the
    // other.
    EXPECT_EQ((*records)[1]->_upgradeList[0], datas->list[1]->upgrade()[0]) << "the same upgrade records";
    // An empty catalogue gives null, not an empty list, so callers have to check the pointer.
    EXPECT_FALSE(game::VehicleDatas().saveDataList());
}

TEST(VehicleDatasTest, TotalsAndLookupFallbacks) {
    VehicleBase bare;
    // A vehicle without upgrades counts as level 1, not 0.
    EXPECT_EQ(bare.totalUpgradeLevel(), 1);
    EXPECT_EQ(bare.totalMaxUpgradeLevel(), 1);
    engine::LogCapture log;
    EXPECT_FALSE(bare.topSpeed());
    EXPECT_TRUE(log.Contains("top_speed NULL or EMPTY"));
    // The catalogue is a temporary that goes away after this statement; the copied shared pointer
    // keeps its vehicle alive.
    auto v = Catalogue(1)->list[0];
    v->UpdateById("no_such_stat");
    EXPECT_EQ(v->upgrade()[0]->currentLevel(), 1) << "an unknown id raises the first upgrade";
    EXPECT_EQ(v->rank(), "C");
}

// Suggestions are stored in the player preferences, so these tests run on the engine fixture.
class SuggestionTest : public testing_support::EngineTest {};

TEST_F(SuggestionTest, SuggestionsSkipOwnedAndUnknownIdsAndClearWithoutCandidates) {
    auto datas = Catalogue(4);
    // Cars 0 and 1 get 2 stars, cars 2 and 3 get 3. With car 0 owned, the first slot goes to car_1
    // and the second to car_2.
    for (int i = 0; i < 4; ++i) datas->list[static_cast<std::size_t>(i)]->star = i < 2 ? 2 : 3;
    datas->list[0]->isOwner = true;
    datas->SetSuggestionUnlock();
    ASSERT_TRUE(datas->IsShowSuggestion());
    EXPECT_EQ(datas->newVehicleUnlocked_00()->id, "car_1");
    EXPECT_EQ(datas->newVehicleUnlocked_01()->id, "car_2");
    EXPECT_EQ(engine::PlayerPrefs::GetString("newVehicleUnlocked_00"), "car_1");

    // No new suggestion is made here: the getter checks ownership at each read, so a stored id
    // stops counting once its car is owned.
    datas->list[1]->isOwner = true;
    EXPECT_FALSE(datas->newVehicleUnlocked_00()) << "owned since";
    engine::PlayerPrefs::SetString("newVehicleUnlocked_01", "gone");
    EXPECT_FALSE(datas->newVehicleUnlocked_01()) << "unknown id";

    for (auto& v : datas->list) v->isOwner = true;
    // With every car owned there is nothing to suggest, and the stored ids must be cleared too, or
    // old ones would linger.
    datas->SetSuggestionUnlock();
    EXPECT_FALSE(datas->IsShowSuggestion());
    EXPECT_EQ(engine::PlayerPrefs::GetString("newVehicleUnlocked_00"), "");
}

TEST(CarStatsDataTest, EmptyFieldsKeepTheirColumn) {
    game::CarStatsData table;
    // The columns are a letter, the name, then minimum speed, acceleration, handling and nitro,
    // then the four maximums. The text also holds a blank line, a Windows line end, a padded name
    // and a field that is no number.
    table.fileData =
        "B,Rookie,209,33,44,22,235,44,56,33\n\nA,Gap,300,,60,30,340,60,80,45\r\nC, Broken ,x,1,2,3,4,5,6,7\n";
    engine::LogCapture log;
    table.GetData();
    ASSERT_EQ(table.list.size(), 3u);
    const auto* gap = table.GetDataByName("Gap");
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->minAccacceleration, 0.0f);
    // If the empty field were dropped, the later values would slide left and 60 would be read as
    // the acceleration.
    EXPECT_EQ(gap->minHandling, 60.0f);
    EXPECT_EQ(gap->maxNitro, 45.0f);
    // The bad speed does not cost the row its place, and the spaces around its name are trimmed.
    // One error in total means that the gap and the bad number are not both reported.
    EXPECT_TRUE(table.GetDataByName("Broken"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    ASSERT_TRUE(game::CarStatsData::Load());
    EXPECT_GE(game::CarStatsData::Load()->list.size(), 8u);
}

} // namespace
