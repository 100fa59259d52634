// The race order views in a player-versus-bots race on TestRing: the order
// list's rows built once from the first announcement and then following their
// cars, the list enabled again, the name cards and place labels on the cars;
// and the name card's place in both card styles.
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/opponents/FakePlayerData.h"
#include "engine/camera/Camera.h"
#include "engine/camera/RotationConstraint.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/RacingManager.h"
#include "scenes/prefabs/RaceOrderPrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "support/EngineFixture.h"
#include "support/game/RaceWorld.h"
#include "ui/race/UICarOrder.h"
#include "ui/race/UIFakePlayer.h"
#include "ui/race/UIRaceOrderController.h"
#include "ui/race/UIRaceOrderItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using game::RacingManager;
using game::Statistics;
using game::UIRaceOrderItem;

/// What a row showed right after the list built it.
struct RowState {
    // Copies of what the row showed, because the row itself changes and moves as the race goes on.
    std::string place;
    std::string name;
    engine::Vector2 position;
    bool active;
};

// Fixture that starts a race against bots and keeps the first order announcement with the rows it
// produced. The list is created before the fixture's handler subscribes, and both exist before the
// race starts. When a test begins, the race is in Play, the player is driving, and `announced` and
// `built` belong to the same announcement.
class RaceOrderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = std::make_unique<testing_support::RaceWorld>(*engine);
        // Selects the card style in which a place shows in the order content; the multi style is
        // covered by NameCardTest.
        game::DataManager::GameConfig->SetFakeMulti(false);
        {
            engine::ActivationScope scope;
            engine::GameObject* canvas = game::ui_parts::Rect("Canvas", nullptr, {1080, 1920});
            canvas->AddComponent<engine::Canvas>();
            list = game::prefabs::BuildRaceOrder(canvas->transform());
        }
        // Handlers run in subscription order: this one sees the rows just built.
        firstOrder_ = RacingManager::OnOrderChanged.Subscribe([this](const std::vector<Statistics*>& order) {
            // Only the first announcement that finds rows is kept; later ones leave both lists
            // alone.
            if (!built.empty()) return;
            announced = order;
            for (const auto& item : list->items) {
                const UIRaceOrderItem* row = item.get();
                built.push_back({row->textOrder->text(), row->textName->text(), row->rectTransform->anchoredPosition(),
                                 row->gameObject()->activeSelf()});
            }
        });
        world->UseLevel(game::GameMode::Pvp, {0, 1, 2});
        ASSERT_NE(world->StartRace(), nullptr);
        ASSERT_TRUE(world->RunUntil(Base::GameState::Play, 10));
        world->DriveRacingLine();
        world->Seconds(1);
        // The tests use cars[0], cars[1] and a third car or a bot behind them, so fewer than three
        // would not do.
        ASSERT_GE(announced.size(), 3u) << "the player and at least two bots";
    }
    void TearDown() override {
        // The handler captures this fixture and reads `list`, so it is unsubscribed before
        // anything goes away. The world was built on the engine and is released before the base
        // class tears down.
        firstOrder_.Reset();
        world.reset();
        EngineTest::TearDown();
    }

    /// Stops the racing manager's own ordering, so the test sets the orders.
    static void FreezeOrder() { RacingManager::instance->isRun = false; }
    // Finds the row by the record it follows and not by its position, and finds hidden rows too.
    // The row of a destroyed car yields a null record, so pass only a live one. Gives null if no
    // row follows it.
    UIRaceOrderItem* RowOf(const Statistics* record) const {
        for (const auto& item : list->items) {
            if (item && item->playerStatistic.lock().get() == record) return item.get();
        }
        return nullptr;
    }
    // Rows are stacked downwards from 0, so order 2 lies at minus two row heights.
    static engine::Vector2 Slot(int order) { return {0, -UIRaceOrderItem::kRowHeight * static_cast<float>(order)}; }
    // Compares with a small tolerance, and on failure reports both positions. The row must not be
    // null.
    static testing::AssertionResult At(const UIRaceOrderItem* row, engine::Vector2 expected) {
        const engine::Vector2 at = row->rectTransform->anchoredPosition();
        if (std::abs(at.x - expected.x) < 1e-3f && std::abs(at.y - expected.y) < 1e-3f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "row at (" << at.x << ", " << at.y << "), expected (" << expected.x << ", " << expected.y << ")";
    }

    std::unique_ptr<testing_support::RaceWorld> world;
    game::UIRaceOrderController* list = nullptr;
    // Plain pointers that own nothing: usable only while the cars of the race exist.
    std::vector<Statistics*> announced;
    std::vector<RowState> built;

private:
    engine::Subscription firstOrder_;
};

// Covers the rows as first built, then a second announcement, then two cars that swap places.
TEST_F(RaceOrderTest, RowsAreBuiltOnceThenFollowTheirCarsOrder) {
    ASSERT_EQ(built.size(), announced.size()) << "one row per car";
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(built[i].active);
        EXPECT_EQ(built[i].place, std::to_string(i + 1));
        EXPECT_EQ(built[i].name, announced[i]->name);
        // The position in the announcement decides the slot: entry 0 is at the top with label "1",
        // entry 1 one row lower with label "2".
        EXPECT_NEAR(built[i].position.y, Slot(static_cast<int>(i)).y, 1e-3f);
        EXPECT_NEAR(built[i].position.x, 0, 1e-3f);
    }

    // The cars drive on while time runs below. Without this the manager could reorder them and
    // overwrite the orders set here.
    FreezeOrder();
    const std::vector<Statistics*> cars = RacingManager::vehicleStatistics();
    // A later announcement builds nothing and moves nothing.
    std::vector<Statistics*> reversed(cars.rbegin(), cars.rend());
    // This reaches the fixture's handler as well, which returns at once because `built` is already
    // filled.
    RacingManager::OnOrderChanged.Invoke(reversed);
    EXPECT_EQ(list->items.size(), built.size());
    for (Statistics* record : cars) {
        // The expected slot comes from the car's own order, not from its place in the reversed
        // list. Rows that followed the announcement would fail here.
        EXPECT_TRUE(At(RowOf(record), Slot(record->order())));
        EXPECT_EQ(RowOf(record)->textOrder->text(), std::to_string(record->order() + 1));
    }

    Statistics* first = cars[0];
    Statistics* second = cars[1];
    Statistics* third = cars[2];
    UIRaceOrderItem* firstRow = RowOf(first);
    UIRaceOrderItem* secondRow = RowOf(second);
    UIRaceOrderItem* thirdRow = RowOf(third);
    ASSERT_TRUE(firstRow && secondRow && thirdRow);
    // Noted before the swap, to prove that it leaves the third row alone.
    const engine::Vector2 thirdAt = thirdRow->rectTransform->anchoredPosition();
    const std::string thirdPlace = thirdRow->textOrder->text();

    // Between these two calls both cars hold order 1. Each row reacts to its own car, so the
    // shared place does no harm.
    first->SetOrder(1);
    second->SetOrder(0);
    EXPECT_EQ(firstRow->textOrder->text(), "2") << "labels change at once";
    EXPECT_EQ(secondRow->textOrder->text(), "1");
    world->Seconds(0.26f);
    // Positions go negative downwards, so "between the slots" means less than slot 0 and greater
    // than slot 1.
    const float halfway = firstRow->rectTransform->anchoredPosition().y;
    EXPECT_LT(halfway, Slot(0).y);
    EXPECT_GT(halfway, Slot(1).y) << "still sliding after a quarter second";
    // Together 0.52 s, just past the half second of the slide.
    world->Seconds(0.26f);
    EXPECT_TRUE(At(firstRow, Slot(1))) << "there after half a second";
    EXPECT_TRUE(At(secondRow, Slot(0)));
    EXPECT_TRUE(At(thirdRow, thirdAt)) << "a car whose order stays keeps its row";
    EXPECT_EQ(thirdRow->textOrder->text(), thirdPlace);
}

// Orders change and a car leaves while the list is off. Enabling it must then show the current
// state at once, with the rows it already has.
TEST_F(RaceOrderTest, ListEnabledAgainShowsTheLiveCarsAtTheirCurrentOrder) {
    FreezeOrder();
    const std::vector<Statistics*> cars = RacingManager::vehicleStatistics();
    const std::size_t rows = list->items.size();
    list->gameObject()->SetActive(false);
    cars[0]->SetOrder(1);
    cars[1]->SetOrder(0);
    // A bot behind the first two leaves the race while the list is hidden.
    const auto& registered = RacingManager::vehicles();
    // Picks a bot other than the two cars whose orders were swapped, so that its leaving does not
    // touch the swap being tested.
    auto leaving = std::find_if(registered.begin(), registered.end(), [&](const auto& car) {
        return car && car->isBot() && car->statistics.get() != cars[0] && car->statistics.get() != cars[1];
    });
    ASSERT_NE(leaving, registered.end());
    // The reference is taken out of the list before the bot is switched off, since that takes the
    // bot out of the race. The bot is only deactivated, so its record can still be used to look up
    // its row.
    const engine::Ref<game::PlayerControllerBase> bot = *leaving;
    Statistics* gone = bot->statistics.get();
    bot->gameObject()->SetActive(false);

    list->gameObject()->SetActive(true);
    EXPECT_EQ(list->items.size(), rows) << "no new rows";
    // The row still exists and still refers to the bot; it is just inactive.
    EXPECT_FALSE(RowOf(gone)->gameObject()->activeSelf()) << "the bot that left has no row";
    // Asked for again here, after the bot has left, so only cars still racing are compared.
    for (Statistics* record : RacingManager::vehicleStatistics()) {
        SCOPED_TRACE(record->name);
        UIRaceOrderItem* row = RowOf(record);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->gameObject()->activeSelf());
        // No frame has run since the list was enabled, so a row that slid to its slot would still
        // be on its way and fail.
        EXPECT_TRUE(At(row, Slot(record->order()))) << "placed at once";
        EXPECT_EQ(row->textOrder->text(), std::to_string(record->order() + 1));
    }
    // The rows follow their cars again.
    cars[0]->SetOrder(0);
    cars[1]->SetOrder(1);
    // Longer than the half second a slide takes, so the rows have arrived.
    world->Seconds(0.6f);
    EXPECT_TRUE(At(RowOf(cars[0]), Slot(0)));
    EXPECT_EQ(RowOf(cars[1])->textOrder->text(), "2");
}

// Joins the places shown on a car: the card and the label among its children must both show the
// order plus one.
TEST_F(RaceOrderTest, EveryCarShowsItsCardAndPlace) {
    world->Seconds(1);
    for (const auto& ref : RacingManager::vehicles()) {
        const game::PlayerControllerBase* car = ref.get();
        ASSERT_NE(car, nullptr);
        SCOPED_TRACE(car->statistics->name);
        const game::UIFakePlayer* card = car->fakePlayer.get();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->gameObject()->activeSelf()) << "shown by the intro";
        // The card shows the name in capitals, while the profile keeps it as written.
        EXPECT_EQ(card->displayName->text(), engine::TextFormat::ToUpperAscii(card->fakePlayerData->name));
        EXPECT_EQ(card->fakePlayerData->isPlayer, car->IsPlayer());
        const std::string place = std::to_string(car->statistics->order() + 1);
        EXPECT_EQ(card->rankLabelOrder->text(), place);
        const auto* label = car->GetComponentInChildren<game::UICarOrder>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textValue->text(), place) << "a running car in a race against bots";
    }
}

/// One row of the name card table: the card style, the place given, and what shows.
struct CardRow {
    bool fakeMulti;
    int rank;
    const char* orderLabel; // the order content's label
    bool groupShown;        // the multi content's rank group
    const char* groupLabel;
    // The order found in the profile afterwards: the place in the multi style from place 1 on, -1
    // in the other rows.
    int profileOrder;
};

// Tests the card on its own, without a race. Each row brings its own config, so the style does not
// depend on the other tests.
class NameCardTest : public testing_support::EngineTest, public testing::WithParamInterface<CardRow> {};

TEST_P(NameCardTest, ShowsThePlaceInItsStyle) {
    const CardRow& row = GetParam();
    // Installed before the card is built, so the card finds the row's style from the start.
    auto config = std::make_shared<game::GameConfig>();
    config->SetFakeMulti(row.fakeMulti);
    game::DataManager::GameConfig = config;
    // The camera is created first: the card is checked right after it is built, with no frame in
    // between, and must already hold this camera for its canvas and as the source of its rotation.
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    game::UIFakePlayer* card = nullptr;
    {
        engine::ActivationScope scope;
        card = game::prefabs::BuildNameCard(*engine::GameObject::Create("Car"));
    }
    EXPECT_FALSE(card->gameObject()->activeSelf()) << "hidden when created";
    EXPECT_EQ(card->canvas->worldCamera.get(), camera);
    ASSERT_EQ(card->rotationConstraint->sourceCount(), 1);
    EXPECT_EQ(card->rotationConstraint->GetSource(0).sourceTransform.get(), eye->transform());
    EXPECT_TRUE(card->rotationConstraint->constraintActive) << "the card turns with the camera";
    // A null profile is accepted and leaves the name empty; the real one is filled in afterwards.
    card->FillData(nullptr);
    EXPECT_EQ(card->displayName->text(), "") << "an empty profile changes nothing";

    auto profile = std::make_shared<game::FakePlayerBase>();
    profile->name = "Rex Mora";
    profile->avatar = "flag_es";
    card->FillData(profile);
    EXPECT_EQ(card->displayName->text(), "REX MORA");
    EXPECT_EQ(card->avatar->sprite()->name, "flag_es");
    // Exactly one of the two contents shows, chosen by the config.
    EXPECT_EQ(card->contentMulti->activeSelf(), row.fakeMulti);
    EXPECT_EQ(card->contentOrder->activeSelf(), !row.fakeMulti);

    card->SetRank(row.rank);
    // The card keeps the given place in either style, even when the visible labels do not change.
    EXPECT_EQ(card->rank(), row.rank);
    EXPECT_EQ(card->rankLabelOrder->text(), row.orderLabel);
    EXPECT_EQ(card->rankGroup->activeSelf(), row.groupShown);
    EXPECT_EQ(card->rankLabel->text(), row.groupLabel);
    EXPECT_EQ(profile->order, row.profileOrder);
}

// In the order style the order label shows any number, and the group keeps its empty label. In the
// multi style the order label stays at "-2" whatever is given, and the group shows only from place
// 1 on: 0 hides it, 3 shows "3" and reaches the profile.
INSTANTIATE_TEST_SUITE_P(RankByStyle, NameCardTest,
                         testing::Values(CardRow{false, -2, "-2", true, "", -1}, CardRow{false, 0, "0", true, "", -1},
                                         CardRow{false, 1, "1", true, "", -1}, CardRow{false, 3, "3", true, "", -1},
                                         CardRow{true, -2, "-2", false, "", -1}, CardRow{true, 0, "-2", false, "", -1},
                                         CardRow{true, 1, "-2", true, "1", 1}, CardRow{true, 3, "-2", true, "3", 3}));

} // namespace
