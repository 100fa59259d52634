/*
 * Tests a collection of items and the records around it: choosing the current item, filtered
 * lookups, saving and merging, timed trials, and the level and upgrade formulas. Reading the
 * current item is not passive: it picks an item by rules, marks it selected and owned, and keeps
 * returning it, so the order of reads and flag changes matters. Copies of a collection hold their
 * own items, which lets a test play on one copy and compare it with the authored one. The change
 * event, clock and preferences are shared state.
 */
#include "framework/items/ItemDatas.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "framework/items/LevelData.h"
#include "framework/items/UpgradeItem.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

struct Flags {
    bool selected = false;
    bool owned = false;
    bool unlocked = false;
    CurrencyType unlock = CurrencyType::Level;
};

/// A collection of items "a", "b", "c"... with the given flags.
ItemDatas<ItemData> Collection(const std::vector<Flags>& flags) {
    ItemDatas<ItemData> c;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        auto item = std::make_shared<ItemData>();
        item->name = std::string(1, static_cast<char>('A' + i));
        item->id = std::string(1, static_cast<char>('a' + i));
        item->isSelected = flags[i].selected;
        item->isOwner = flags[i].owned;
        item->isUnlocked = flags[i].unlocked;
        item->unlock = flags[i].unlock;
        c.list.push_back(item);
    }
    return c;
}

// Turns a null result into text, so a missing item fails a comparison with a readable message
// instead of crashing.
std::string IdOf(const std::shared_ptr<ItemData>& item) { return item ? item->id : "<none>"; }

std::vector<std::string> Ids(const std::vector<std::shared_ptr<ItemData>>& items) {
    std::vector<std::string> ids;
    for (const auto& i : items) ids.push_back(IdOf(i));
    return ids;
}

class ItemDatasTest : public testing_support::EngineTest {};

} // namespace

TEST_F(ItemDatasTest, CurrentIsTheFirstSelectedAndOwnedThenOwnedThenFirstAndTheReadMarksIt) {
    struct Case {
        const char* name;
        std::vector<Flags> flags;
        std::string expected;
    };
    // In the first case a is only owned and b only selected, so c wins as the first with both.
    const std::vector<Case> cases = {
        {"selected and owned", {{false, true}, {true, false}, {true, true}}, "c"},
        {"owned only", {{true, false}, {false, true}, {false, true}}, "b"},
        {"none owned", {{true, false}, {false, false}}, "a"},
    };
    for (const auto& c : cases) {
        auto items = Collection(c.flags);
        auto current = items.current();
        ASSERT_EQ(IdOf(current), c.expected) << c.name;
        // The read itself sets the missing flag: b gains its selection in the second case, a its
        // ownership in the third.
        EXPECT_TRUE(current->isOwner && current->isSelected) << c.name;
        EXPECT_EQ(items.current(), current) << c.name << ": kept once found";
    }
    ItemDatas<ItemData> empty;
    EXPECT_EQ(empty.current(), nullptr);
}

TEST_F(ItemDatasTest, SettingCurrentMovesTheSelectionLogsAndAnnouncesOnce) {
    auto items = Collection({{true, true}, {}});
    auto first = items.current();
    auto second = items.list[1];
    std::vector<std::string> announced;
    // The event is static, so the token is reset before the local list its handler writes to goes
    // away.
    auto token = ItemDatas<ItemData>::OnChanged.Subscribe(
        [&](const std::shared_ptr<ItemData>& i) { announced.push_back(i->id); });
    engine::LogCapture capture;
    items.SetCurrent(second);
    // Setting the same item again must neither log nor announce.
    items.SetCurrent(second);
    token.Reset();
    EXPECT_FALSE(first->isSelected);
    EXPECT_TRUE(second->isSelected);
    EXPECT_FALSE(second->isOwner); // owned by the next read
    EXPECT_EQ(capture.Count("game.ItemData Current OnChanged b"), 1);
    EXPECT_EQ(announced, std::vector<std::string>{"b"});
    EXPECT_TRUE(items.current()->isOwner);
}

TEST_F(ItemDatasTest, LookupsFallBackToTheCurrentItemAndNothingOnAnEmptyCollection) {
    auto items = Collection({{false, true}, {}});
    EXPECT_EQ(IdOf(items.GetById("b")), "b");
    // An unknown id or name gives the current item, here a, the only owned one; the empty
    // collection below gives null.
    EXPECT_EQ(IdOf(items.GetById("zzz")), "a");
    EXPECT_EQ(IdOf(items.GetByname("B")), "b");
    EXPECT_EQ(IdOf(items.GetByname("zzz")), "a");
    EXPECT_EQ(IdOf(items.GetDiffirentBy(nullptr, true)), "a"); // none unlocked: the current item
    EXPECT_EQ(IdOf(items.GetDiffirentBy(items.list[0].get(), false)), "b");

    ItemDatas<ItemData> empty;
    ItemData probe;
    EXPECT_EQ(empty.GetById("a"), nullptr);
    EXPECT_EQ(empty.GetByname("A"), nullptr);
    EXPECT_EQ(empty.GetDiffirentBy(&probe, true), nullptr);
    EXPECT_TRUE(empty.GetAllDiffirentBy(&probe).empty());
    EXPECT_EQ(empty.GetNotUnlocked(true), nullptr);
    EXPECT_EQ(empty.GetOwnerBy(CurrencyType::Ad, false), nullptr);
    EXPECT_EQ(empty.favorite(), nullptr);
}

TEST_F(ItemDatasTest, FiltersTreatSoftAsAnyUnlockTypeAndRandomPicksLeaveTheListInOrder) {
    auto items = Collection({{false, false, true, CurrencyType::Level},
                             {false, false, false, CurrencyType::Ad},
                             {false, true, true, CurrencyType::Hard},
                             {false, false, false, CurrencyType::Hard}});
    struct Case {
        const char* name;
        std::shared_ptr<ItemData> got;
        std::string expected;
    };
    // Soft works as a wildcard, so b matches although its type is Ad. With false as the last
    // argument the first match in list order is returned. No match gives null here, not the
    // current item: a has type Level but is not owned.
    const std::vector<Case> cases = {
        {"not unlocked", items.GetNotUnlocked(false), "b"},
        {"not unlocked, soft", items.GetNotUnlockedBy(CurrencyType::Soft, false), "b"},
        {"not unlocked, hard", items.GetNotUnlockedBy(CurrencyType::Hard, false), "d"},
        {"unlocked, soft", items.GetUnlockedBy(CurrencyType::Soft, false), "a"},
        {"unlocked, hard", items.GetUnlockedBy(CurrencyType::Hard, false), "c"},
        {"unlocked, ad", items.GetUnlockedBy(CurrencyType::Ad, false), "<none>"},
        {"owner, soft", items.GetOwnerBy(CurrencyType::Soft, false), "c"},
        {"owner, level", items.GetOwnerBy(CurrencyType::Level, false), "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(IdOf(c.got), c.expected) << c.name;

    engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        const std::string picked = IdOf(items.GetNotUnlockedBy(CurrencyType::Soft, true));
        EXPECT_TRUE(picked == "b" || picked == "d");
        auto others = items.GetAllDiffirentBy(items.list[0].get());
        EXPECT_EQ(others.size(), 3u);
    }
    // Picking at random must not shuffle the list itself, since its order decides the first match
    // and the current item.
    EXPECT_EQ(Ids(items.list), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(ItemDatasTest, SavedFormRoundTripsIntoAFreshWorkingCopy) {
    ItemDatas<ItemData> authored = Collection({{true, true}, {}, {}, {}});
    ItemDatas<ItemData> played(authored);
    // b, c and d each get a different reason to be saved: an unlock, a payment count and
    // ownership.
    played.list[1]->isUnlocked = true;
    played.list[1]->count = 4;
    played.list[2]->isOwnerPay = 2;
    played.list[2]->isOwnerBy = CurrencyType::Ad;
    played.list[2]->_timeTrial = 99;
    played.list[3]->isOwner = true;
    played.SetCurrent(played.list[3]);
    // Without ownership a has none of the three reasons left, so the saved list starts at b.
    played.list[0]->isOwner = false;

    std::vector<ItemData> saved = played.saveList();
    ASSERT_EQ(saved.size(), 3u); // "a" was never unlocked, paid or owned
    EXPECT_EQ(saved[1].id, "c");
    EXPECT_EQ(saved[1]._timeTrial, 0); // the trial is not carried
    EXPECT_EQ(saved[1].name, "");      // nor anything but the saved fields

    // Saved entries are merged into a second copy of the authored items. The loop starts at 1
    // because a has no saved entry.
    ItemDatas<ItemData> reloaded(authored);
    reloaded.UpdateFromSaveData(saved);
    for (std::size_t i = 1; i < 4; ++i) {
        const ItemData& want = *played.list[i];
        const ItemData& got = *reloaded.list[i];
        EXPECT_EQ(got.isUnlocked, want.isUnlocked) << i;
        EXPECT_EQ(got.isOwner, want.isOwner) << i;
        EXPECT_EQ(got.isSelected, want.isSelected) << i;
        EXPECT_EQ(got.count, want.count) << i;
        EXPECT_EQ(got.isOwnerBy, want.isOwnerBy) << i;
        EXPECT_EQ(got.isOwnerPay, want.isOwnerPay) << i;
    }
    // The saved selection wins over the authored one.
    EXPECT_EQ(IdOf(reloaded.current()), "d");
    // a was selected in the authored data and has no saved entry, yet it ends up deselected.
    EXPECT_FALSE(reloaded.list[0]->isSelected);
    EXPECT_TRUE(ItemDatas<ItemData>().saveList().empty());
}

TEST_F(ItemDatasTest, MergingTwoSelectedEntriesKeepsBothAndTheFirstOwnedIsCurrent) {
    ItemDatas<ItemData> authored = Collection({{}, {}, {}});
    ItemData b, c;
    b.id = "b";
    b.isSelected = true;
    c.id = "c";
    c.isSelected = c.isOwner = true;
    // An entry whose id is not in the collection adds nothing and must not disturb the selection.
    ItemData ghost;
    ghost.id = "gone";
    ghost.isSelected = true;
    authored.UpdateFromSaveData({ghost, b, c});
    // b comes first but is not owned, so c is picked as the first with both flags; b still keeps
    // its selection.
    EXPECT_EQ(IdOf(authored.current()), "c");
    EXPECT_TRUE(authored.list[1]->isSelected);
    EXPECT_TRUE(authored.list[2]->isSelected);
}

TEST_F(ItemDatasTest, AWorkingCopyHasItsOwnItemsAndNoAuthoredCurrent) {
    ItemDatas<ItemData> authored = Collection({{true, true}, {false, true}});
    // Read before copying, so that the authored collection already has a settled current item
    // which the copy must not share.
    auto authoredCurrent = authored.current();
    ItemDatas<ItemData> working(authored);
    working.list[0]->isSelected = false;
    working.list[0]->isOwner = false;
    EXPECT_EQ(IdOf(working.current()), "b");
    EXPECT_NE(working.current(), authoredCurrent);
    EXPECT_TRUE(authored.list[0]->isSelected);
    // Assignment brings new item copies and drops the b that working had settled on, so the next
    // read chooses again and finds a.
    working = authored;
    EXPECT_NE(working.current(), authoredCurrent);
    EXPECT_EQ(IdOf(working.current()), "a");
}

TEST_F(ItemDatasTest, IdsIndexesResetAndFavourite) {
    ItemDatas<ItemData> items = Collection({{true, true, true}, {}, {}});
    // The trailing space becomes an underscore, while the tab and line break in the next name
    // vanish.
    items.list[0]->name = "Big Car-X ";
    items.list[1]->name = "\tSport\n";
    items.list[1]->count = 5;
    items.list[2]->count = 5;
    items.list[0]->isOwnerPay = 3;
    items.UpdateIdByName();
    items.UpdateIndex();
    EXPECT_EQ(items.list[0]->id, "big_car_x_");
    EXPECT_EQ(items.list[1]->id, "sport");
    EXPECT_EQ(items.list[2]->index, 2);
    // Items 1 and 2 tie at a count of 5, and the earlier one is the favourite.
    EXPECT_EQ(items.favorite(), items.list[1]);
    items.ResetData();
    const ItemData& reset = *items.list[0];
    EXPECT_EQ(reset.count, 0);
    EXPECT_FALSE(reset.isUnlocked || reset.isOwner);
    EXPECT_EQ(reset.isOwnerPay, 0);
    EXPECT_TRUE(reset.isSelected); // untouched
}

TEST_F(ItemDatasTest, ATrialOf24HoursSurvivesARestartOfThePreferenceStore) {
    const std::int64_t start = engine::DateTime::FromParts(2024, 5, 1, 12).Ticks();
    std::int64_t now = start;
    // Captures now by reference, so assigning to it moves the clock; with the zero offset below,
    // local time equals UTC.
    engine::WallClock::SetUtcSource([&] { return now; });
    engine::WallClock::SetLocalOffset([](std::int64_t) { return 0; });

    ItemData granted;
    granted.id = "level_3";
    granted.SetTimeTrial(engine::DateTime::Now().AddHours(24));
    engine::PlayerPrefs::Reload();

    // A new item with the same id finds the trial in the preferences; the check fills its
    // _timeTrial, which is compared next.
    ItemData afterRestart;
    afterRestart.id = "level_3";
    EXPECT_TRUE(afterRestart.isTrial());
    EXPECT_EQ(afterRestart._timeTrial, granted._timeTrial);
    now = start + 25 * 3600 * engine::DateTime::TicksPerSecond;
    EXPECT_FALSE(afterRestart.isTrial());

    // Stored text that is not a number reads as 0 ticks.
    engine::PlayerPrefs::SetString("broken", "soon");
    ItemData broken;
    broken.id = "broken";
    EXPECT_EQ(broken.timeTrial().Ticks(), 0);
    engine::WallClock::SetUtcSource({});
    engine::WallClock::SetLocalOffset({});
}

TEST(TrialTicks, ParsingAcceptsBlanksSignAndGroupSeparatorsOnly) {
    // Commas are dropped between digits but refused at the front. The smallest value must parse
    // although its magnitude is one more than INT64_MAX, and one past the largest gives nullopt
    // instead of wrapping.
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases = {
        {"638500000000000000", 638500000000000000},
        {"  +1,234 ", 1234},
        {"-5", -5},
        {"0", 0},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {",1", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseTicks(text), expected) << "'" << text << "'";
}

TEST(LevelAndUpgradeRecords, FormulasWithTheDefaultFigures) {
    LevelData level;
    level._process = 2500;
    EXPECT_EQ(level.processComplete(), 1000);
    // LevelUp takes the 1000 needed for level 1 off the 2500 collected and leaves 1500.
    level.LevelUp();
    EXPECT_FLOAT_EQ(level.process(), 1500.0f);
    EXPECT_EQ(level.level(), 2);
    level._level = 12;
    EXPECT_EQ(level.level(), 10); // capped on read
    level.processStep = 50;
    // Equals 1000 + 10 × 50, so the capped level of 10 counts and not the stored 12.
    EXPECT_EQ(level.processComplete(), 1500);

    struct Case {
        int level;
        int price;
        float value;
        bool isMax;
    };
    // Price is 1000 + 100 × level, value 250 + 2 × level and reward 50 × level: level 3 gives
    // 1300, 256 and 150. Level 10 is the maximum.
    for (const Case& c : {Case{0, 1000, 250.0f, false}, Case{3, 1300, 256.0f, false}, Case{10, 2000, 270.0f, true}}) {
        UpgradeItem item;
        item.SetCurrentLevel(c.level);
        EXPECT_EQ(item.price(), c.price) << c.level;
        EXPECT_EQ(item._price, c.price) << c.level;
        EXPECT_FLOAT_EQ(item.currentValue(), c.value) << c.level;
        EXPECT_FLOAT_EQ(item.changedValue(), 2.0f) << c.level;
        EXPECT_EQ(item.rewardPoint(), c.level * 50) << c.level;
        EXPECT_EQ(item.isMax(), c.isMax) << c.level;
    }
    EXPECT_FLOAT_EQ(UpgradeItem().maxValue(), 270.0f);
}
