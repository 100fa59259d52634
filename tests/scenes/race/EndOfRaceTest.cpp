// Whole levels on TestRing through the end-of-race screens, with the ads on
// the fake networks: a won race paid once and moved on, a lost race revived
// by a video and finished, and a lost race whose revive is declined.
#include "data/config/GameConfig.h"
#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/SaveSchema.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/GameStateManager.h"
#include "framework/save/DataManagerBase.h"
#include "framework/save/FileData.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "scenes/prefabs/EndGamePrefabs.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "support/EngineFixture.h"
#include "support/game/FakeAds.h"
#include "support/game/RaceWorld.h"
#include "ui/results/UIEndGame.h"

#include <algorithm>
#include <memory>

namespace {

using Base::GameState;
using game::GameMode;
using namespace game::names;

// Plays one race per test in a RaceWorld with the end-of-game canvas above it, then reads the
// animation status of the panels, the currency and the list of game states passed through. The
// fixture makes the world, the ads, the canvas and the level in that order. A test sets its config
// values, calls Race, and either lets the car win or calls Wreck and presses a revive button by
// name. Screens need time to move, so presses and checks are separated by stretches of stepped
// time, and this constant is the longest a race may take to reach Complete.
constexpr float kLevelSeconds = 150;

class EndOfRaceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = std::make_unique<testing_support::RaceWorld>(*engine);
        // The fake ads are built on the world's fakes, so they are made after the world and
        // dropped before it.
        ads = std::make_unique<testing_support::FakeAds>(*engine, world->fakes);
        game::ui_parts::MenuCanvas("UIRoot"); // the start scene's UI root
        canvas = engine::Prefabs::Instantiate(game::prefabs::kEndGameCanvasPrefab);
        panel = canvas->GetComponentInChildren<game::UIEndGame>(true);
        game::DataManager::GameConfig->SetTeleportCount(0);
        // Kept so the won race can tell that the current level is no longer the one that was
        // raced.
        level = world->UseLevel(GameMode::Pvp, {0, 1, 2});
        world->FinishGround({testing_support::RaceWorld::kRingStraightX, 0, 10}, {14, 1, 60});
    }
    void TearDown() override {
        ads.reset();
        world.reset();
        EngineTest::TearDown();
        // Comes after the base tear-down, so nothing that is still shutting down works on process
        // state that has already been reset.
        engine::ProcessState::ResetAll();
    }

    // Race and Wreck return void because a failed ASSERT returns from the function it stands in.
    // It ends the helper and marks the test as failed, but does not leave the test body.
    void Race() {
        ASSERT_NE(world->StartRace(), nullptr);
        ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
        world->DriveRacingLine();
    }
    // Lets the car drive for three seconds and then takes it out with one large hit. Waiting for
    // GameOver here means the caller can look for the revive buttons straight away.
    void Wreck() {
        world->Seconds(3);
        world->Car()->DoTakeDamage(100000, 0, 0, 0);
        ASSERT_TRUE(world->RunUntil(GameState::GameOver, 10));
    }
    /// Presses `name` once it shows, within `seconds`.
    bool PressWhenShown(const char* name, float seconds) {
        // Looks every tenth of a second, so 2.0 seconds gives about twenty looks. Once the object
        // is found the result is that of the press itself: a button that shows but refuses the
        // press gives false at once, without another try.
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            if (engine::UiQuery::FindObject(name)) {
                const bool pressed = engine::UiQuery::Press(name);
                // Steps the world after the press so that its effect has begun when the caller
                // goes on.
                world->Seconds(0.1f);
                return pressed;
            }
            world->Seconds(0.1f);
        }
        return false;
    }
    Base::UIAnimStatus StatusOf(const engine::Ref<Base::UIAnim>& anim) const { return anim->status(); }
    long Count(GameState state) const {
        // Held in a local so that begin and end belong to the same list.
        const auto list = world->StateList();
        return std::count(list.begin(), list.end(), state);
    }

    std::unique_ptr<testing_support::RaceWorld> world;
    std::unique_ptr<testing_support::FakeAds> ads;
    engine::GameObject* canvas = nullptr;
    game::UIEndGame* panel = nullptr;
    std::shared_ptr<game::StageLevel> level;
};

/// The saved form of the level with `id`, or nothing.
std::shared_ptr<game::StageLevelData> SavedLevel(const game::GameData& saved, const std::string& id) {
    for (const auto& stage : saved.stageDatas) {
        for (const auto& level : stage->saveLevels) {
            // Returns the shared pointer, so the record stays valid for the caller whatever
            // happens to the loaded save.
            if (level->id == id) return level;
        }
    }
    return nullptr;
}

TEST_F(EndOfRaceTest, AWonRaceGoesThroughTheRewardToTheResultPaysOnceAndMovesOn) {
    // The quick flow: the result screen moves the current level on.
    game::DataManager::GameConfig->SetGameFlowMode(game::GameFlowMode::Quick);
    Race();
    ASSERT_TRUE(world->RunUntil(GameState::Complete, kLevelSeconds));
    world->Seconds(1.0f);
    EXPECT_EQ(StatusOf(panel->anim), Base::UIAnimStatus::IsShow);
    EXPECT_EQ(StatusOf(panel->uiReward->anim), Base::UIAnimStatus::IsShow) << "the reward comes first";
    EXPECT_NE(StatusOf(panel->uiResult->anim), Base::UIAnimStatus::IsShow);
    // Waits at most 150 steps of 0.1, or 15 seconds, for the result screen's button. Running out
    // of steps is not an error here; the ASSERT that follows reports it.
    for (int i = 0; i < 150 && !engine::UiQuery::FindObject(kResultNoScale); ++i) {
        world->Seconds(0.1f);
    }
    ASSERT_EQ(StatusOf(panel->uiResult->anim), Base::UIAnimStatus::IsShow);
    ASSERT_NE(game::DataManager::StageDatas->currentLevel(), level) << "the level moved on";
    const int total = panel->uiResult->totalRewardValue;
    ASSERT_GT(total, 0);
    // Read before the press, as is the total. With 500 before and a total of 120 the balance must
    // end at 620; a second payment from the second tap would make it 740 and fail.
    const int before = game::CurrencyManager::TotalSoft();
    // Starts false, so the test also fails if Next is never reported. The status is read inside
    // the callback because by the end of the wait the panel would be hidden whichever came first.
    bool hiddenFirst = false;
    auto watch = Base::GameStateManager::OnGameStateChanged.Subscribe([&](GameState s, GameState, const std::any&) {
        if (s == GameState::Next) hiddenFirst = StatusOf(panel->uiResult->anim) == Base::UIAnimStatus::IsHide;
    });
    ASSERT_TRUE(engine::UiQuery::Press(kResultNext));
    EXPECT_FALSE(engine::UiQuery::Press(kResultNext)) << "a second tap";
    world->Seconds(2.0f);
    EXPECT_EQ(game::CurrencyManager::TotalSoft(), before + total);
    EXPECT_EQ(Count(GameState::Next), 1);
    EXPECT_TRUE(hiddenFirst) << "Next comes after the hide";

    // Loaded back from the save file, so the checks show that the payment and the new level were
    // stored and do not merely exist in memory.
    const auto saved = game::FileData::Load<game::GameData>(Base::DataManagerBase::SAVEFILE);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->userData->totalSoftCurrency(), game::CurrencyManager::TotalSoft());
    const auto current = SavedLevel(*saved, game::DataManager::StageDatas->currentLevel()->id);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->isSelected) << "the next level is the saved current one";
}

TEST_F(EndOfRaceTest, ALostRaceRevivedByAVideoPlaysOnAndFinishes) {
    // The state a revive goes through. The test later counts it once, between GameOver and the
    // return to Play.
    game::DataManager::GameConfig->reviceType = GameState::ReviceContinue;
    game::DataManager::GameConfig->reviceFree = 0;
    Race();
    Wreck();
    ASSERT_TRUE(PressWhenShown(kReviveByAds, 2.0f));
    ASSERT_TRUE(world->RunUntil(GameState::Play, 5));
    EXPECT_EQ(Count(GameState::ReviceContinue), 1);
    EXPECT_TRUE(world->Car()->isRun) << "the car was reborn";
    world->Seconds(1.0f);
    EXPECT_EQ(StatusOf(panel->anim), Base::UIAnimStatus::IsHide);
    EXPECT_EQ(StatusOf(panel->uiReward->anim), Base::UIAnimStatus::IsHide) << "no reward before the end";
    ASSERT_TRUE(world->RunUntil(GameState::Complete, kLevelSeconds));
    // The first GameOver is the one from Wreck, so a count of one means the revived car reached
    // the end without failing again.
    EXPECT_EQ(Count(GameState::GameOver), 1);
}

TEST_F(EndOfRaceTest, ALostRaceWhoseReviveIsDeclinedGoesToTheRewardAndTheResult) {
    game::DataManager::GameConfig->reviceType = GameState::ReviceContinue;
    Race();
    Wreck();
    // The decline button is given up to six seconds to show, against two for the video button in
    // the test above.
    ASSERT_TRUE(PressWhenShown(kReviveNoThanks, 6.0f));
    world->Seconds(1.0f);
    EXPECT_EQ(StatusOf(panel->uiReward->anim), Base::UIAnimStatus::IsShow);
    // Nothing is pressed in this stretch: the reward has to give way to the result by itself.
    world->Seconds(7.0f);
    EXPECT_EQ(StatusOf(panel->uiResult->anim), Base::UIAnimStatus::IsShow);
    EXPECT_EQ(panel->uiResult->playerRank, 9);
    // Declining must not pass through the revive state even briefly, which the recorded list would
    // show.
    EXPECT_EQ(Count(GameState::ReviceContinue), 0);
}

} // namespace
