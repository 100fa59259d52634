// Vehicles, parts, stages and currencies: merge rules, generated prices and
// stats, suggestions, level order and lookups, balances and saves.
#include "DataFixture.h"

#include "data/vehicles/CarStatsData.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/widgets/Graphic.h"
#include "framework/particles/ParticleLockAt.h"
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

using game::CurrencyType;
using game::DataManager;
using game::VehicleBase;
using game::VehicleData;

// An upgrade with only its id and name set; levels, values and prices stay at their defaults until
// a test or ForceData fills them.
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
        // The order matters: an unknown stat id falls back to the first upgrade, which is
        // top_speed here.
        v->_upgradeList = {Upgrade("top_speed"), Upgrade("acceleration"), Upgrade("handling"), Upgrade("nitro")};
        datas->list.push_back(v);
    }
    // The index is refreshed once the list is complete, since the cars were pushed straight into
    // it.
    datas->UpdateIndex();
    return datas;
}

// Runs the mixed price scheme over 16 cars, then switches it off and looks at one car again.
TEST(VehicleDatasTest, ForceDataGivesThePricesAndStatRangesInSinglePrecision) {
    auto datas = Catalogue(16);
    datas->ForceData(1);
    struct Row {
        int i, star;
        CurrencyType currency;
        int price;
    };
    // In these rows, cars up to index 4 cost 2000 + 1000 * i unless they are paid by Ad, whose
    // price is i / 3: car 6 gives 2 and car 12 gives 4. Car 15 divides by both 3 and 5 and is
    // still Level, so the Ad rule does not win there.
    const Row rows[] = {{0, 2, CurrencyType::Level, 2000}, {1, 2, CurrencyType::Level, 3000},
                        {2, 2, CurrencyType::Soft, 4000},  {3, 2, CurrencyType::Ad, 1},
                        {4, 2, CurrencyType::Soft, 6000},  {5, 3, CurrencyType::Level, 8000},
                        {6, 3, CurrencyType::Ad, 2},       {12, 4, CurrencyType::Ad, 4},
                        {15, 5, CurrencyType::Level, 20000}};
    for (const Row& r : rows) {
        const auto& v = *datas->list[static_cast<std::size_t>(r.i)];
        EXPECT_EQ(v.star, r.star) << r.i;
        EXPECT_EQ(v.currencyType, r.currency) << r.i;
        EXPECT_EQ(v.price, r.price) << r.i;
    }
    auto& p3 = *datas->list[3];
    // Car 3 has whole-number ranges; its price step of 100 differs from the 5 that car 0 gets
    // below.
    const std::pair<const char*, std::pair<float, float>> ranges[] = {
        {"top_speed", {266, 298}}, {"acceleration", {42, 56}}, {"handling", {56, 71}}, {"nitro", {28, 42}}};
    for (const auto& [id, range] : ranges) {
        auto u = p3.GetUpgrade(id);
        EXPECT_EQ(u->valueBase, range.first) << id;
        EXPECT_EQ(u->valueMax, range.second) << id;
        EXPECT_EQ(u->maxLevel, 2);
        EXPECT_EQ(u->priceBase, 100);
        EXPECT_EQ(u->priceStep, 100);
    }
    auto& p0 = *datas->list[0];
    // Compared exactly with float literals, not within a tolerance, so a calculation that rounds
    // differently in the last bit fails.
    EXPECT_EQ(p0.GetUpgrade("top_speed")->valueBase, 186.2f);
    EXPECT_EQ(p0.GetUpgrade("top_speed")->valueMax, 226.0f);
    EXPECT_EQ(p0.GetUpgrade("acceleration")->valueBase, 30.6f);
    EXPECT_EQ(p0.GetUpgrade("acceleration")->valueMax, 44.0f);
    EXPECT_EQ(p0.GetUpgrade("top_speed")->priceBase, 100);
    EXPECT_EQ(p0.GetUpgrade("top_speed")->priceStep, 5);

    auto speed = p3.topSpeed();
    // Level 0 must give the lower end of the range and the highest level, 2 here, the upper end.
    speed->SetCurrentLevel(0);
    EXPECT_EQ(p3.topSpeedValue(), 266.0f);
    speed->SetCurrentLevel(speed->maxLevel);
    EXPECT_EQ(p3.topSpeedValue(), 298.0f);

    // With argument 0 the same car 3 turns from Ad to Level, so a second call must overwrite what
    // the first one set.
    datas->ForceData(0);
    EXPECT_EQ(datas->list[3]->currencyType, CurrencyType::Level);
}

// Merges a save into three cars: one already owned, one raised by the save and one the save does
// not mention.
TEST(VehicleDatasTest, MergeTurnsFlagsOnOnlyAndKeepsAuthoredListsWhenSavedOnesAreEmpty) {
    auto datas = Catalogue(3);
    datas->list[0]->isUnlocked = datas->list[0]->isOwner = true;
    auto lower = std::make_shared<VehicleData>();
    lower->id = "car_0"; // saved as not owned: never taken away
    // The count is taken over even though the record's ownership flags are not.
    lower->count = 4;
    auto upgraded = std::make_shared<VehicleData>();
    upgraded->id = "car_1";
    upgraded->isOwner = upgraded->isUnlocked = true;
    auto saved = Upgrade("top_speed");
    saved->SetCurrentLevel(3);
    // A saved list that is not empty replaces the authored one whole, so car_1 goes from four
    // upgrades to one.
    upgraded->_upgradeList = {saved};
    auto unknown = std::make_shared<VehicleData>();
    unknown->id = "gone";
    unknown->isOwner = true;
    // The record with an unknown id and the null entry must be skipped without harm to the others.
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
    // Only car_0 and car_1 get a record; car_2 is neither owned nor unlocked.
    ASSERT_EQ(records->size(), 2u);
    // Pointers are compared here: the record shares its upgrades with the car, so a level raised
    // later shows in both.
    EXPECT_EQ((*records)[1]->_upgradeList[0], datas->list[1]->upgrade()[0]) << "the same upgrade records";
    // An empty catalogue gives no list at all instead of an empty list, so callers must test the
    // result before using it.
    EXPECT_FALSE(game::VehicleDatas().saveDataList());
}

// A vehicle without upgrades still totals 1, for the current as well as the highest level.
TEST(VehicleDatasTest, TotalsAndLookupFallbacks) {
    VehicleBase bare;
    EXPECT_EQ(bare.totalUpgradeLevel(), 1);
    EXPECT_EQ(bare.totalMaxUpgradeLevel(), 1);
    // The capture has to exist before the lookup, or the logged message would be missed.
    engine::LogCapture log;
    EXPECT_FALSE(bare.topSpeed());
    EXPECT_TRUE(log.Contains("top_speed NULL or EMPTY"));
    auto v = Catalogue(1)->list[0];
    v->UpdateById("no_such_stat");
    EXPECT_EQ(v->upgrade()[0]->currentLevel(), 1) << "an unknown id raises the first upgrade";
    EXPECT_EQ(v->rank(), "C");
}

class SuggestionTest : public testing_support::EngineTest {};

TEST_F(SuggestionTest, SuggestionsSkipOwnedAndUnknownIdsAndClearWithoutCandidates) {
    auto datas = Catalogue(4);
    // Cars 0 and 1 get 2 stars, cars 2 and 3 get 3. With car 0 owned, the expected pair is the
    // first car left of each star count.
    for (int i = 0; i < 4; ++i) datas->list[static_cast<std::size_t>(i)]->star = i < 2 ? 2 : 3;
    datas->list[0]->isOwner = true;
    datas->SetSuggestionUnlock();
    ASSERT_TRUE(datas->IsShowSuggestion());
    EXPECT_EQ(datas->newVehicleUnlocked_00()->id, "car_1");
    EXPECT_EQ(datas->newVehicleUnlocked_01()->id, "car_2");
    EXPECT_EQ(engine::PlayerPrefs::GetString("newVehicleUnlocked_00"), "car_1");

    // The suggestions are not chosen again here, so the getter itself must drop a car that was
    // bought after it was suggested.
    datas->list[1]->isOwner = true;
    EXPECT_FALSE(datas->newVehicleUnlocked_00()) << "owned since";
    // Written straight to the preferences, as if the stored id came from a catalogue that has
    // since changed.
    engine::PlayerPrefs::SetString("newVehicleUnlocked_01", "gone");
    EXPECT_FALSE(datas->newVehicleUnlocked_01()) << "unknown id";

    // With no car left to suggest, the stored id must be emptied too, or the old suggestion would
    // come back from the preferences.
    for (auto& v : datas->list) v->isOwner = true;
    datas->SetSuggestionUnlock();
    EXPECT_FALSE(datas->IsShowSuggestion());
    EXPECT_EQ(engine::PlayerPrefs::GetString("newVehicleUnlocked_00"), "");
}

TEST(PartDatasTest, WheelPricesFollowTheMixedScheme) {
    game::WheelDatas wheels;
    for (int i = 0; i < 16; ++i) {
        auto w = std::make_shared<game::WheelBase>();
        w->name = "W" + std::to_string(i);
        w->id = "w" + std::to_string(i);
        wheels.list.push_back(w);
    }
    wheels.ForceData(1);
    // Prices grow by 500 from 250, so wheel 4 costs 250 + 4 * 500 = 2250. The Ad rows use i / 3
    // instead, giving 1 for wheel 3 and 2 for wheel 6.
    const std::tuple<int, int, CurrencyType> rows[] = {{0, 250, CurrencyType::Level}, {1, 750, CurrencyType::Level},
                                                       {2, 1250, CurrencyType::Soft}, {3, 1, CurrencyType::Ad},
                                                       {4, 2250, CurrencyType::Soft}, {6, 2, CurrencyType::Ad},
                                                       {15, 7750, CurrencyType::Level}};
    for (const auto& [i, price, currency] : rows) {
        EXPECT_EQ(wheels.list[static_cast<std::size_t>(i)]->price, price) << i;
        EXPECT_EQ(wheels.list[static_cast<std::size_t>(i)]->currencyType, currency) << i;
    }
    wheels.ForceData(0);
    EXPECT_EQ(wheels.list[3]->currencyType, CurrencyType::Level);
    // Starts out null and must still be null after the failed lookup.
    std::shared_ptr<game::WheelBase> found;
    EXPECT_FALSE(wheels.TryGetById("nope", found));
    EXPECT_FALSE(found);
}

// Builds stages from a table of modes, one inner list per stage. Ids follow the position, so
// level_1_2 is the third level of the second stage.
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
    // Gives the levels their running index across stages; after a first stage of three levels,
    // level_1_0 has index 3.
    datas->UpdateIndex();
    return datas;
}

// Going forward and going back follow different rules, and both are checked on two stages of mixed
// modes.
TEST(StageDatasTest, GlobalOrderWrapsAndLookupsOnEmptyDataGiveNothing) {
    using M = game::GameMode;
    auto datas = Stages({{M::Pvp, M::Pvp, M::Time}, {M::Pvp, M::Time, M::Pvp, M::Pvp}});
    EXPECT_EQ(datas->totalLevel(), 7);
    EXPECT_EQ(datas->list[1]->levels[0]->index, 3);
    auto last = datas->list[1]->levels[3];
    // The last level of the last stage goes on to the very first level.
    EXPECT_EQ(datas->GetNextLevel(last, M::All)->id, "level_0_0");
    // Going back stops at the stage border: index 3 has no previous level, although index 2 exists
    // in the stage before.
    EXPECT_FALSE(datas->GetPrevLevel(datas->list[1]->levels[0], M::All)) << "first of its stage";
    // The mode filter skips level_1_1, a Time level, and reaches the Pvp level before it.
    EXPECT_EQ(datas->GetPrevLevel(datas->list[1]->levels[2], M::Pvp)->id, "level_1_0");
    // An unknown id falls back to the first level, so a caller cannot tell it from a hit without
    // comparing ids.
    EXPECT_EQ(datas->GetLevelById("nope", M::All)->id, "level_0_0");

    game::StageDatas empty;
    EXPECT_FALSE(empty.GetNextLevel(nullptr, M::All));
    EXPECT_FALSE(empty.GetLevelById("x", M::All));
    // Nothing to compare: the call only has to return on an empty list.
    empty.UpdateThumb();
}

// Unlock flags in a save are not believed; they are worked out again from the ranks, which the
// save does decide.
TEST(StageDatasTest, MergeRecomputesUnlocksFromRanks) {
    using M = game::GameMode;
    auto datas = Stages({{M::Pvp, M::Pvp, M::Pvp}, {M::Pvp, M::Pvp}});
    // Copies the list of pointers, not the records behind them, so the edits below change the very
    // records that the list holds.
    auto saved = *datas->saveDataList();
    saved[0]->saveLevels[0]->SetCurrentRank(0);
    for (auto& stage : saved) {
        for (auto& level : stage->saveLevels) level->isUnlocked = true; // a save that claims everything
    }
    // Rank 2 on the second level opens the third. The second itself stays locked, because the
    // level before it has rank 0.
    saved[0]->saveLevels[1]->SetCurrentRank(2);
    saved.push_back(std::make_shared<game::StageData>()); // unknown id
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
    // Setting the level that is already current must not raise the event.
    datas->SetCurrentLevel(current);
    EXPECT_EQ(changes, 0);
    // This level is locked, yet it becomes current: the call does not check the unlock flag. It
    // lies in the other stage, so the current stage moves along with it.
    datas->SetCurrentLevel(b[1]);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(datas->current()->id, "stage_1");
    EXPECT_EQ(datas->currentLevel(), b[1]);
    // The event is static and the handler refers to a local counter, so it must be removed before
    // the test returns.
    game::ItemDatas<game::Stage>::OnChanged.Unsubscribe(token);
}

TEST(StageDatasTest, MissionsRewardsAndAchievements) {
    game::StageLevel level;
    for (int target : {1, 2, 3}) {
        auto m = std::make_shared<game::Mission>();
        m->target = target;
        level.missions.push_back(m);
    }
    // Missions are found by target, not by position; target 9 has no match and gives the first
    // mission.
    EXPECT_EQ(level.GetMission(9), level.missions[0]);
    EXPECT_EQ(level.GetMission(2), level.missions[1]);
    EXPECT_EQ(level.GetRewardValue(CurrencyType::Soft), 1000.0f);
    EXPECT_EQ(level.GetRewardValue(CurrencyType::Hard), 0.0f);

    game::AchievementData a;
    // At level 3 the goal is 1000 + 3 * 500 = 2500 with a scale of 1, so 2000 cannot be claimed
    // and 2600 can.
    a._level = 3;
    a.processBase = 1000;
    a.processStep = 500;
    a.processScale = 1;
    EXPECT_EQ(a.processComplete(), 2500);
    a.SetProcess(2000);
    EXPECT_FALSE(a.Claim());
    a.SetProcess(2600);
    auto reward = a.Claim();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->value, 1000.0f * 2.0f * 3.0f);
    // The surplus is carried over: 2600 - 2500 leaves 100 towards the next level.
    EXPECT_FLOAT_EQ(a.process(), 100.0f);
    EXPECT_EQ(a._level, 4);
}

TEST(CarStatsDataTest, EmptyFieldsKeepTheirColumn) {
    game::CarStatsData table;
    // Four kinds of line in one table: a plain row, a blank line that gives no entry, a row with
    // an empty field and a Windows line ending, and a row with padded text and a field that is not
    // a number.
    table.fileData = "B,Rookie,209,33,44,22,235,44,56,33\n\nA,Gap,300,,60,30,340,60,80,45\r\nC, Broken ,x,1,2,3,4,5,6,7\n";
    engine::LogCapture log;
    table.GetData();
    ASSERT_EQ(table.list.size(), 3u);
    const auto* gap = table.GetDataByName("Gap");
    ASSERT_TRUE(gap);
    // The empty field reads as 0 and keeps its place; if it were dropped, the 60 meant for
    // handling would land here.
    EXPECT_EQ(gap->minAccacceleration, 0.0f);
    EXPECT_EQ(gap->minHandling, 60.0f);
    EXPECT_EQ(gap->maxNitro, 45.0f);
    // The name is found without its spaces, and the bad number costs one logged error but not the
    // row.
    EXPECT_TRUE(table.GetDataByName("Broken"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    ASSERT_TRUE(game::CarStatsData::Load());
    EXPECT_GE(game::CarStatsData::Load()->list.size(), 8u);
}

class CurrencyTest : public data_tests::DataTest {
protected:
    // Counts every save logged since the fixture was built, so the expected figures in a test are
    // running totals.
    int Saves() const { return log.Count("[FileData] Save Done"); }
    engine::LogCapture log;
};

TEST_F(CurrencyTest, AddAndSpendUpdateBalanceTotalsEventsAndSaveOnce) {
    StartManager(1);
    auto user = DataManager::UserData; // starts with 500
    // Pairs of amount and new balance. The amount has no sign: the spend arrives as 750 with
    // balance 0.
    std::vector<std::pair<int, int>> events;
    auto token = game::UserData::OnSoftCurrencyChanged.Subscribe([&](int c, int b) { events.emplace_back(c, b); });

    game::CurrencyManager::AddSoft(250);
    EXPECT_EQ(user->totalSoftCurrency(), 750);
    EXPECT_EQ(Saves(), 1) << "saved without a currency component";

    // Only the 750 at hand can be spent; the spend total and the event carry this cut amount, not
    // the 1000 asked for.
    game::CurrencyManager::AddSoft(-1000); // more than the balance
    EXPECT_EQ(user->totalSoftCurrency(), 0);
    EXPECT_EQ(user->totalSoftSpend(), 750);
    EXPECT_EQ(user->totalSoftEarn(), 250) << "nothing counted as earned";
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{250, 750}, {750, 0}}));

    // With nothing left to take, the call must neither save nor raise the event.
    game::CurrencyManager::AddSoft(-5); // already at 0: nothing changes
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(events.size(), 2u);
    game::CurrencyManager::AddHard(3);
    EXPECT_EQ(user->totalHardCurrency(), 8);
    game::UserData::OnSoftCurrencyChanged.Unsubscribe(token);

    EXPECT_EQ(game::CurrencyManager::SoftName(), "Cash");
    // The two conversions mirror each other: the sign is kept and the size is the same.
    EXPECT_EQ(game::CurrencyManager::ConvertSortToHard(19), 1);
    EXPECT_EQ(game::CurrencyManager::ConvertSortToHard(-19), -1);
}

TEST_F(CurrencyTest, ManagerClearsRaceEarningsAndUnsubscribesWhenDestroyed) {
    StartManager(1);
    auto* object = engine::GameObject::Create("Currency");
    object->AddComponent<game::CurrencyManager>();
    // Read after the component is added, so the count already includes its subscription and must
    // drop by one later.
    const int before = Base::GameStateManager::OnGameStateChanged.count();
    game::CurrencyManager::SoftEarned = 40;
    // The event is raised directly, so the handler is tested without taking the state manager
    // through a real change.
    Base::GameStateManager::OnGameStateChanged.Invoke(Base::GameState::Main, Base::GameState::Complete, std::any{});
    EXPECT_EQ(game::CurrencyManager::SoftEarned, 0);
    // Destroyed on the spot, so the next lines can check at once that the subscription and the
    // static instance are gone.
    engine::DestroyImmediate(object);
    EXPECT_EQ(Base::GameStateManager::OnGameStateChanged.count(), before - 1);
    EXPECT_FALSE(game::CurrencyManager::instance);
}

} // namespace

namespace {

class CurrencyViewTest : public data_tests::DataTest {
protected:
    /// A manager with a soft label and a coin effect flying to `softFXPos`.
    game::CurrencyManager* Manager() {
        // The scope lasts until the return and so covers the wiring of the label, the effect and
        // its target.
        engine::ActivationScope scope;
        auto* object = engine::GameObject::Create("CurrencyManager");
        auto* manager = object->AddComponent<game::CurrencyManager>();
        manager->softLabel = engine::GameObject::Create("softLabel", object->transform())->AddComponent<engine::Text>();
        auto* fx = engine::GameObject::Create("softParticle", object->transform());
        auto* effect = fx->AddComponent<engine::ParticleSystem>();
        effect->maxParticles = 10;
        // One coin at time zero with a lifetime of 2 s: the waits in the test are chosen around
        // that lifetime.
        effect->bursts = {{0.0f, 1}};
        manager->softParticle = fx->AddComponent<Base::ParticleLockAt>();
        effect->startLifetime = 2.0f;
        manager->softFXPos = engine::GameObject::Create("softFXPos", object->transform())->transform();
        manager->softFXPos->SetPosition({3, 4, 0});
        return manager;
    }
    // Goes through the static instance, so Manager() must have been called first.
    std::string soft() const { return game::CurrencyManager::instance->softLabel->text(); }
};

TEST_F(CurrencyViewTest, LabelsCountUpOnLoadDownOnSpendAndUpWhenTheCoinsArrive) {
    // The component is created before the profile is loaded, so that its label can follow the
    // load.
    Manager();
    StartManager(1);  // the profile starts with 500
    engine->RunSeconds(1.0f);
    EXPECT_EQ(soft(), "500");

    game::CurrencyManager::AddSoft(-300);
    engine->RunSeconds(1.0f);
    EXPECT_EQ(soft(), "200") << "a spend counts down without coins";

    // From 200 the balance goes to 450 at once, while the 250 is held in SoftChanged until the
    // coin has landed.
    game::CurrencyManager::AddSoft(250);
    EXPECT_EQ(game::CurrencyManager::TotalSoft(), 450) << "the balance changes at once";
    EXPECT_EQ(game::CurrencyManager::SoftChanged, 250);
    // Half a second is well inside the coin's 2 s lifetime; the further 3 s below run past it and
    // leave time for the count.
    engine->RunSeconds(0.5f);
    EXPECT_EQ(soft(), "200") << "the label waits for the coins";
    engine->RunSeconds(3.0f);
    EXPECT_EQ(soft(), "450");
    EXPECT_EQ(game::CurrencyManager::SoftChanged, 0);
}

} // namespace
