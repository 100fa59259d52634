/*
 * Drives the level list, the player level bar and a single level card through a running fake
 * scene, and checks what they show as well as what they write into the shared records. The level
 * tests edit records in DataManager, have the popup filled again, then read the cards back by
 * level id. Local time is a tick count held by the fixture, so trial periods pass by assigning a
 * number, and state changes are collected in a list to show whether a level was started. The bar
 * and card tests build their own small objects and need neither the popup nor the clock.
 */
#include "engine/io/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "framework/core/GameStateManager.h"
#include "scenes/prefabs/LevelPrefabs.h"
#include "scenes/prefabs/NoticePrefabs.h"
#include "ui/common/UILoading.h"
#include "ui/menus/PopupStageLevel.h"
#include "ui/menus/StageCards.h"
#include "ui/menus/UIPlayerLevel.h"
#include "ui/support/GarageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::GameMode;
using game::PopupStageLevel;
using game::UISelectStageLevel;

class LevelListTest : public testing_support::GarageTest {
protected:
    // The clock is set before the popup is built. With a local offset of 0, the ticks given to the
    // UTC source are also the local time, so a test can write local times directly.
    void SetUp() override {
        GarageTest::SetUp();
        SetLocalTime(engine::DateTime::FromParts(2026, 6, 1, 12, 0, 0));
        engine::WallClock::SetLocalOffset([](std::int64_t) { return 0; });
        engine::GameObject::Create("GameStateManager")->AddComponent<Base::GameStateManager>();
        popup = game::prefabs::BuildLevelPopup(canvas->transform());
        game::prefabs::BuildLoading(canvas->transform());
        // Only the new state is recorded. A test that expects no level to start checks that this
        // list stayed empty.
        stateToken_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
            [this](Base::GameState s, Base::GameState, const std::any&) { states.push_back(s); });
        Step();
    }
    // The clock source and the state handler both capture this fixture, so both are dropped here,
    // before the fixture's members go away.
    void TearDown() override {
        stateToken_.Reset();
        engine::WallClock::SetUtcSource({});
        engine::WallClock::SetLocalOffset({});
        GarageTest::TearDown();
    }
    // The source reads the member on each call rather than a copy, so a later assignment to now
    // moves the clock without setting the source again.
    void SetLocalTime(engine::DateTime local) {
        now = local.Ticks();
        engine::WallClock::SetUtcSource([this] { return now; });
    }
    void Open() {
        PopupStageLevel::Show();
        RunSeconds(1.5f);
    }
    // Searches every card, including those hidden by a tab, and returns null when no card carries
    // the id. Entries without a card or without data are skipped.
    UISelectStageLevel* Card(const std::string& id) const {
        for (auto& ref : popup->uiList) {
            if (ref && ref->data && ref->data->id == id) return ref.get();
        }
        return nullptr;
    }
    // Both indexes count from 0 while the ids count from 1: Level(0, 6) is track_1_7 and Level(1,
    // 0) is track_2_1. There is no range check.
    static std::shared_ptr<game::StageLevel> Level(int stage, int level) {
        return game::DataManager::StageDatas->list[static_cast<std::size_t>(stage)]
            ->levels[static_cast<std::size_t>(level)];
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

    PopupStageLevel* popup = nullptr;
    std::int64_t now = 0;
    std::vector<Base::GameState> states;
    engine::Subscription stateToken_;
};

// One expected card state. The lock and the trial button are separate columns because a locked
// level does not always offer a trial.
struct LockCase {
    std::string id;
    bool locked;
    bool trialButton;
};

// Two different predecessors matter here. The lock looks at the level just before, whatever its
// mode, while the trial button looks for an earlier level of the same mode in the stage. That is
// why track_1_2 is locked without a trial and track_1_7 is locked with one.
TEST_F(LevelListTest, LocksFollowThePreviousLevelOverAllModesAndTrialsTheOwnMode) {
    popup->showTab = false;
    Open();
    const std::vector<LockCase> before = {
        {"track_1_1", false, false}, // the first level is always playable
        {"track_1_7", true, true},   // its race before it is open
        {"track_1_2", true, false},  // no timed level before it in the stage
        {"track_2_1", false, false}, // the first level of a stage
        {"track_2_3", true, true},   // locked behind the race before it, which is open
    };
    for (const auto& c : before) {
        SCOPED_TRACE(c.id);
        UISelectStageLevel* card = Card(c.id);
        ASSERT_TRUE(card);
        EXPECT_EQ(Shown(card->lockObject), c.locked);
        EXPECT_EQ(card->buttonAdsTrial->gameObject()->activeSelf(), c.trialButton);
        EXPECT_EQ(card->data->isUnlocked, !c.locked) << "written back into the record";
    }
    // Finishing the first level opens just the next one: track_1_2 unlocks and track_1_3 stays
    // locked. The cards are filled again before they are read, since the rank is changed in the
    // record and not on a card.
    Level(0, 0)->SetCurrentRank(1);
    popup->FillData(GameMode::All);
    EXPECT_FALSE(Shown(Card("track_1_2")->lockObject));
    EXPECT_TRUE(Shown(Card("track_1_3")->lockObject));
}

TEST_F(LevelListTest, ALockedLevelRaisesTheNoticeAndChangesNothing) {
    // With the tabs off the list is not cut down to races, so track_1_3, which is not a race, can
    // be pressed.
    popup->showTab = false;
    Open();
    const auto current = game::DataManager::StageDatas->currentLevel();
    ASSERT_TRUE(engine::UiQuery::Press(Card("track_1_3")->gameObject()->name()));
    RunSeconds(0.5f);
    EXPECT_EQ(Toast(), "Complete previous level to play");
    EXPECT_EQ(game::DataManager::StageDatas->currentLevel(), current);
    EXPECT_TRUE(states.empty());
}

// Starting at 23:30 tells a 24-hour trial from one that ends with the calendar day: the 3600 s row
// falls at 00:30 the next day and must still be on trial.
TEST_F(LevelListTest, ATrialWatchedBeforeMidnightHoldsForADayAndSurvivesARestart) {
    SetLocalTime(engine::DateTime::FromParts(2026, 6, 1, 23, 30, 0));
    Open(); // on the races: the stage's second race is the second card, in view
    auto level = Level(0, 6);
    // The path starts with the card's own name because the trial button has the same name on other
    // cards.
    const std::string trialButton = Card(level->id)->gameObject()->name() + "/contentTransform/buttonAdsTrial";
    Press(kVideoFails + trialButton);
    EXPECT_FALSE(level->isTrial()) << "a video that did not play grants nothing";
    EXPECT_TRUE(states.empty());

    ASSERT_TRUE(engine::UiQuery::Press(trialButton));
    RunSeconds(0.2f);
    // The failed video counts as a show too, so one failure and one success give 2.
    EXPECT_EQ(ads->RewardedShows(), 2);
    EXPECT_EQ(Toast(), "Trial end in 24h...");
    EXPECT_EQ(game::DataManager::StageDatas->currentLevel(), level) << "the trial plays at once";
    RunSeconds(0.5f);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), Base::GameState::Init) << "after the 0.1 bar";

    // Running frames does not move this clock, so now is still the moment at which the trial was
    // granted.
    const std::int64_t bought = now;
    const struct {
        std::int64_t seconds;
        // The rows stand one second either side of 86400 s, the full day. The exact end is left
        // untested.
        bool onTrial;
    } table[] = {{3600, true}, {86399, true}, {86401, false}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.seconds);
        now = bought + row.seconds * engine::DateTime::TicksPerSecond;
        EXPECT_EQ(level->isTrial(), row.onTrial);
    }
    // The last row left the clock past the end, so it goes back to one hour after the start before
    // the restart. The level is then looked up again instead of reusing the earlier pointer.
    now = bought + 3600 * engine::DateTime::TicksPerSecond;
    Restart(1);
    EXPECT_TRUE(Level(0, 6)->isTrial()) << "the end is stored under the level's id";
}

// The stored tab and the tab used on reopening differ on purpose: "all" is written as 999, yet
// gameMode() answers Pvp for it, as it does for a value it does not know.
TEST_F(LevelListTest, TabsFilterWithTheValueJustWrittenAndReopenOnRaces) {
    Open();
    EXPECT_TRUE(popup->pvpToggle->isOn());
    for (auto& card : popup->uiList) {
        if (card->gameObject()->activeSelf()) {
            EXPECT_EQ(card->mode(), GameMode::Pvp);
        }
    }
    ASSERT_TRUE(engine::UiQuery::Press("allToggle"));
    RunSeconds(0.2f);
    int shown = 0;
    for (auto& card : popup->uiList) shown += card->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(popup->uiList.size()));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("gameMode", 0), 999);
    EXPECT_EQ(popup->gameMode(), GameMode::Pvp) << "the stored 999 reopens on the races";

    engine::PlayerPrefs::SetInt("gameMode", 77);
    // The capture has to exist before gameMode() is called, or the logged message would be missed.
    engine::LogCapture log;
    EXPECT_EQ(popup->gameMode(), GameMode::Pvp) << "an unknown stored tab reads as missing";
    EXPECT_TRUE(log.Contains("gameMode"));
}

TEST_F(LevelListTest, TheScrollGoesToTheCurrentCardAmongTheShownCards) {
    // The races before it are track_1_1 and track_1_7, so this card has index 2 among the shown
    // ones and the content moves left by two card widths.
    game::DataManager::StageDatas->SetCurrentLevel(Level(1, 0)); // the third race of the list
    Open();
    const float w = popup->gridItemWidth;
    EXPECT_NEAR(popup->contentView->localPosition().x, -2.0f * w, 0.01f);
    EXPECT_TRUE(Card("track_2_1")->contentTransform->gameObject()->activeSelf()) << "the current card is in view";

    game::DataManager::StageDatas->SetCurrentLevel(Level(0, 2)); // a jump: filtered out of the races
    const float before = popup->contentView->localPosition().x;
    popup->FillData(GameMode::Pvp);
    // Gives a scroll time to play out, so an unchanged position means that none was started.
    RunSeconds(1.2f);
    EXPECT_EQ(popup->contentView->localPosition().x, before) << "no scroll to a hidden card";
}

TEST_F(LevelListTest, CardTextsShowTheRecordNumberAndPlays) {
    popup->showTab = false;
    Open();
    auto timed = Level(0, 1);
    // 83.456 s is 1 minute, 23 seconds and 456 milliseconds, shown as 01:23:456.
    timed->bestRecord = 83.456f;
    // The fourth level of the second stage reads 012, so the number on a card runs on across
    // stages.
    auto twelfth = Level(1, 3);
    twelfth->totalComplete = 3;
    twelfth->totalPlay = 12;
    popup->FillData(GameMode::All);
    EXPECT_EQ(Card("track_1_2")->bestScore->text(), "BEST TIME: 01:23:456");
    EXPECT_EQ(Card("track_2_4")->levelName->text(), "TRACK 012");
    EXPECT_EQ(Card("track_2_4")->winRate->text(), "WIN/PLAY: 03/12");
    EXPECT_EQ(Card("track_1_1")->bestScore->text(), "LET'S CREATE NEW RECORD!");
    EXPECT_EQ(Card("track_1_1")->modeName->text(), "RACE");
}

} // namespace

namespace {

class PlayerLevelTest : public testing_support::GarageTest {};

// 2500 points at 1000 a level pay for two levels and leave 500. Each fill takes about a second and
// raises the level once, so checks 1.05 s apart see 2, then 3, then no further change.
TEST_F(PlayerLevelTest, TwoLevelUpsEarnedAtOncePlayAsTwoFills) {
    game::UIPlayerLevel* bar = nullptr;
    {
        engine::ActivationScope scope;
        engine::GameObject* object = game::ui_parts::Rect("UIPlayerLevel", canvas->transform(), {400, 40});
        bar = object->AddComponent<game::UIPlayerLevel>();
        bar->processTransform = game::ui_parts::Rect("processTransform", object->transform(), {400, 40})
                                    ->GetComponent<engine::RectTransform>();
    }
    Step();
    game::LevelData& record = game::DataManager::UserData->levelData;
    record._level = 1;
    record.processStep = 0;
    record.processBase = 1000;
    record._process = 2500; // two levels and a half
    bar->OnPlayerDataChanged(&record);
    RunSeconds(1.05f);
    EXPECT_EQ(record.level(), 2) << "the first fill ends with one level-up";
    RunSeconds(1.05f);
    EXPECT_EQ(record.level(), 3);
    RunSeconds(1.05f);
    EXPECT_EQ(record.level(), 3) << "half a level is not a level-up";
    EXPECT_FLOAT_EQ(record.process(), 500.0f);

    // With a level cost of 0, any progress could look like a finished level again and again. The
    // bar must leave the level at 3.
    record.processBase = 0; // a damaged record that can never complete
    record._process = 10;
    bar->OnPlayerDataChanged(&record);
    RunSeconds(2.0f);
    EXPECT_EQ(record.level(), 3);
}

} // namespace

namespace {

class StageCardsTest : public testing_support::GarageTest {};

TEST_F(StageCardsTest, AClickOpensTheItemAndMakesItCurrent) {
    game::UILevel* card = nullptr;
    {
        engine::ActivationScope scope;
        engine::GameObject* object = game::ui_parts::Rect("levelCard", canvas->transform(), {200, 200});
        object->AddComponent<engine::Button>();
        card = object->AddComponent<game::UILevel>();
        card->iconNotice = game::ui_parts::Rect("iconNotice", object->transform(), {10, 10});
        card->iconLock = game::ui_parts::Rect("iconLock", object->transform(), {10, 10});
    }
    Step();
    auto level = game::DataManager::StageDatas->list[1]->levels[0];
    // A count of -1 goes with a visible notice icon, and the click below brings the count to 0.
    level->count = -1;
    card->FillData(level);
    // Filling renames the object after its level, which is why the press below finds it by the
    // level's name.
    EXPECT_EQ(card->gameObject()->name(), level->name);
    EXPECT_TRUE(card->iconNotice->activeSelf());
    int selected = 0;
    // The token is held to the end of the test so that the handler is still subscribed when the
    // card is pressed.
    auto token = card->OnSelected.Subscribe([&](auto*) { ++selected; });
    ASSERT_TRUE(engine::UiQuery::Press(level->name));
    EXPECT_EQ(level->count, 0);
    EXPECT_EQ(game::DataManager::StageDatas->currentLevel(), level);
    EXPECT_EQ(selected, 1);
}

} // namespace
