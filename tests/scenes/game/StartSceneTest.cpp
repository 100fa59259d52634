// The game from its start scene, on the fake services and the simulated clock.
#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/managers/GameManager.h"
#include "data/managers/RaceStart.h"
#include "data/stages/StageDatas.h"
#include "engine/core/GameObject.h"
#include "engine/testing/FakeRemoteConfig.h"
#include "engine/widgets/UiQuery.h"
#include "framework/uianim/UIAnim.h"
#include "framework/core/GameStateManager.h"
#include "scenes/Scenes.h"
#include "scenes/StartScene.h"
#include "scenes/prefabs/PressableNames.h"
#include "services/analytics/FirebaseManager.h"
#include "ui/common/UILoading.h"
#include "ui/race/UIPerfectToast.h"
#include "engine/widgets/Graphic.h"
#include "support/game/GameBoot.h"

#include <gtest/gtest.h>

namespace {

using Base::GameState;
using testing_support::GameBoot;

// Waits for the menu by the simulated clock, then looks at what the start left behind. The first
// recorded state must be Main, and it may not come before the minimum splash time even when every
// service answers sooner.
TEST(StartSceneTest, BootsToTheMenuWithThePersistentManagersAndTheSharedScreens) {
    GameBoot game;
    ASSERT_TRUE(game.BootToMenu());
    EXPECT_EQ(game.StateList().front(), GameState::Main);
    EXPECT_GE(game.EnteredAt(GameState::Main), game::GameManager::kMinimumSplashSeconds);
    ASSERT_TRUE(game::GameManager::instance);
    EXPECT_EQ(game::GameManager::instance->idleScene, game::kMenuScene);
    EXPECT_TRUE(game::DataManager::IsLoaded);
    EXPECT_EQ(game::DataManager::GameConfig->gameFlowMode(), game::GameFlowMode::StageList) << "the shipped flow";
    for (const char* name : {game::kUiRoot, "GameStateManager", "FirebaseManager", "SceneHelper"}) {
        EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
    }
}

/// A level ended and its result screen left by Next, in each flow.
struct NextCase {
    const char* name;
    game::GameFlowMode flow;
    // The state that must directly follow Next, with nothing recorded in between.
    GameState after;
    // The active scene two seconds after that state, once the scene change has had time to finish.
    const char* scene;
    /// Race scenes loaded once the next state is reached.
    int raceLoads;
};

// Plays one whole race per row in a fresh game: Init, run to Play, Complete, wait for the result
// screen, press its Next button. The flow mode alone decides whether the press leads to another
// Init or to Main.
TEST(StartSceneTest, ResultScreensNextLeadsToTheNextRaceOrBackToTheMenuByTheFlow) {
    const NextCase cases[] = {
        {"quick", game::GameFlowMode::Quick, GameState::Init, game::kGamePlayScene, 2},
        {"stage list", game::GameFlowMode::StageList, GameState::Main, game::kMenuScene, 1},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameBoot game;
        ASSERT_TRUE(game.BootToMenu());
        // Set after the boot, so the row's mode replaces the shipped stage list in the loaded
        // config before the race starts.
        game::DataManager::GameConfig->SetGameFlowMode(c.flow);
        Base::GameStateManager::Init();
        ASSERT_TRUE(game.RunUntil(GameState::Play, 30.0f));
        Base::GameStateManager::Complete();
        ASSERT_TRUE(game.RunUntilShown(game::names::kResultNext, 30.0f));
        game.Seconds(0.5f);
        // Marks the end of the state list just before the press. If it holds n states here, entry
        // n must be Next and entry n + 1 the row's own state.
        const std::size_t before = game.states.size();
        ASSERT_TRUE(engine::UiQuery::Press(game::names::kResultNext));
        // Goes frame by frame and stops as soon as two more states are recorded, so later states
        // stay out of the comparison. After 100 frames it gives up, and the shorter list then
        // fails the check below.
        for (int frame = 0; frame < 100 && game.states.size() < before + 2; ++frame) game.Frames(1);
        const std::vector<GameState> after = game.StateList();
        EXPECT_EQ(std::vector<GameState>(after.begin() + static_cast<long>(before), after.end()),
                  (std::vector<GameState>{GameState::Next, c.after}))
            << "every listener hears Next first";
        game.Seconds(2.0f);
        EXPECT_EQ(GameBoot::ActiveScene(), c.scene);
        // Counts the races loaded since the boot: the first race makes 1, and only the quick
        // flow's second Init makes it 2.
        EXPECT_EQ(game::GameManager::instance->playSceneIndex, c.raceLoads);
        // Only the stage list row ends in the menu. Its panel must be there and its show animation
        // finished, not merely begun.
        if (c.after == GameState::Main) {
            ASSERT_TRUE(game.RunUntilShown(game::names::kMainMenu, 3.0f));
            auto* menu = engine::GameObject::Find(game::names::kMainMenu)->GetComponent<Base::UIAnim>();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->status(), Base::UIAnimStatus::IsShow);
        }
    }
}

TEST(StartSceneTest, AFetchThatAnswersAfterItsTimeOutChangesNothing) {
    GameBoot game;
    // The answer is a valid one that would change both values, but it comes only after three
    // simulated seconds, when the fetch has already been given up.
    game.fakes.remoteConfig->fetchScript = engine::FetchScript::Success(
        {{"carCount", "6"}, {"gameFlowMode", "0"}}, engine::AnswerTiming::After(3.0));
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil(GameState::Init, 10.0f)) << "the shipped first play stays in force";
    // Runs past the three second delay, so the late answer has come in before the values are
    // checked. Checking earlier would pass without testing anything.
    game.Seconds(5.0f);
    EXPECT_EQ(Base::FirebaseManager::RemoteStatus, Base::FirebaseStatus::TimeOut);
    EXPECT_EQ(game::DataManager::GameConfig->carCount(), 4) << "the shipped value";
    EXPECT_EQ(game::DataManager::GameConfig->gameFlowMode(), game::GameFlowMode::StageList);
}

TEST(StartSceneTest, TheMenusRaceStartInTheQuickFlowShowsTheLoadingScreenThenStartsARace) {
    GameBoot game;
    ASSERT_TRUE(game.BootToMenu());
    game::DataManager::GameConfig->SetGameFlowMode(game::GameFlowMode::Quick);
    // Does not change the state by itself: the loading screen is up at once while the state is
    // still Main, and Init follows within three seconds.
    game::RaceStart::StartRace();
    ASSERT_NE(game::UILoading::instance(), nullptr);
    EXPECT_TRUE(game::UILoading::instance()->gameObject()->activeInHierarchy()) << "the loading screen comes up";
    EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::Main) << "the race waits for the loading screen";
    ASSERT_TRUE(game.RunUntil(GameState::Init, 3.0f));
    game.Seconds(1.0f);
    EXPECT_EQ(GameBoot::ActiveScene(), game::kGamePlayScene);
}

TEST(StartSceneTest, ReadyShowsTheChallengeBannerOfTheCurrentLevelsMode) {
    GameBoot game;
    ASSERT_TRUE(game.BootToRace());
    engine::GameObject* banner = engine::GameObject::Create("Banner");
    auto* text = banner->AddComponent<engine::Text>();
    banner->AddComponent<game::UIPerfectToast>();
    for (const auto& [mode, expected] : {std::pair{game::GameMode::Jump, "FLY CHALLENGE"},
                                         std::pair{game::GameMode::Pvp, "RACE CHALLENGE"}}) {
        // The mode has to be written before Ready, because the banner text is picked when Ready is
        // raised.
        game::DataManager::StageDatas->currentLevel()->mode = mode;
        Base::GameStateManager::Ready();
        game.Frames(1);
        EXPECT_EQ(text->text(), expected);
        // Leaves Ready again, so that the second row's Ready is a real change of state and not a
        // repeat of the current one.
        Base::GameStateManager::Play();
    }
}

} // namespace
