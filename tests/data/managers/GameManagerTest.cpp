// The game manager's start-up and its scene switches, on small test scenes
// and start-up steps scripted by the tests.
#include "data/content/ContentLoader.h"
#include "data/managers/DataManager.h"
#include "data/managers/GameManager.h"
#include "data/profile/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Application.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Dropdown.h"
#include "framework/core/GameStateManager.h"
#include "framework/loading/SceneHelper.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using Base::GameState;
using Base::GameStateManager;
using game::GameFlowMode;
using game::GameManager;
using game::GameManagerSteps;

// Every test advances time in these frames. A 0.125 s wait therefore ends on the seventh frame, at
// 0.14 s, since six frames give only 0.12 s.
constexpr float kFrame = 0.02f;

engine::Routine Wait(float seconds) { co_await engine::WaitForSeconds{seconds}; }

/// A start scene with the state, data and scene managers; the menu scene and
/// two race scenes each hold one object named after the scene.
class GameManagerTest : public testing_support::EngineTest {
protected:
    // The order matters: the scenes are registered before Boot is loaded, and the authored profile
    // is reachable only once Boot has created the data manager behind DataManager::instance.
    void SetUp() override {
        EngineTest::SetUp();
        entered_.clear();
        // The wall clock is derived from the engine's unscaled time, so it moves only when a test
        // steps frames and does not depend on how fast the machine runs.
        engine::WallClock::SetUtcSource(
            [] { return static_cast<std::int64_t>(engine::Time::unscaledTime() * engine::DateTime::TicksPerSecond); });
        // With loadOnStart off, the authored data is only filled in here. A test can still change
        // it until the game manager's start-up loads it.
        engine::SceneManager::Register("Boot", 0, [](engine::Scene&) {
            engine::GameObject* managers = engine::GameObject::Create("Managers");
            managers->AddComponent<GameStateManager>();
            managers->AddComponent<game::SceneHelper>();
            auto* data = managers->AddComponent<game::DataManager>();
            data->loadOnStart = false;
            game::ContentLoader::FillAuthoredData(*data);
        });
        // The builder runs later, when the scene is loaded, so it captures the name by value; the
        // loop variable is gone by then.
        for (const char* name : {"Menu", "RaceA", "RaceB"}) {
            engine::SceneManager::Register(name, engine::SceneManager::sceneCountInBuildSettings(),
                                           [name](engine::Scene&) { engine::GameObject::Create(name); });
        }
        engine::SceneManager::LoadScene("Boot");
        // A known country: the start-up sends no lookup to the network.
        AuthoredProfile().countryCode = "US";
        // A state entered twice keeps only its latest time, because the entry is overwritten. The
        // handler writes through `this`, so the subscription must not outlive the fixture.
        stateSubscription_ = GameStateManager::OnGameStateChanged.Subscribe(
            [this](GameState current, GameState, const std::any&) { entered_[current] = engine::Time::unscaledTime(); });
    }
    // The subscription is dropped before the engine goes down, so no state change during the
    // teardown reaches the handler.
    void TearDown() override {
        stateSubscription_.Reset();
        EngineTest::TearDown();
    }

    /// A fresh engine and start scene on a data folder of its own, for the next row of a table.
    void Fresh() {
        // A teardown followed by a set-up keeps the pair balanced with the calls the test
        // framework makes around the test. Authored values changed before this call are lost, so
        // each row calls it first and sets its values afterwards. SetUp leaves row_ alone, so the
        // folders are row1, row2 and so on, and no row finds the save of the row before.
        TearDown();
        SetUp();
        engine::Application::SetPersistentDataPath(dataDir.path() / ("row" + std::to_string(++row_)));
    }

    /// The authored start of a new profile, changed before the start-up loads it.
    game::GameConfig& AuthoredConfig() { return *game::DataManager::instance->_gameData->gameConfig; }
    // Both accessors look the manager up on each call. A reference kept across Fresh would point
    // into the data of the scene that was torn down.
    game::UserData& AuthoredProfile() { return *game::DataManager::instance->_gameData->userData; }

    /// Places the game manager (its start-up begins with the next frame).
    GameManager* Place(GameManagerSteps steps, std::vector<std::string> playScenes = {"RaceA", "RaceB"}) {
        // The fields are set after AddComponent, which works only because the start-up waits for
        // the next frame. For the same reason a test may go on setting fields on the returned
        // manager until it steps the engine.
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->idleScene = "Menu";
        manager->playScenes = std::move(playScenes);
        manager->steps = std::move(steps);
        return manager;
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient slightly below a whole
        // number loses no frame: 3.1 s gives 155 steps.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine->Step(kFrame);
    }
    /// Unscaled seconds when `state` was last entered, or -1.
    float EnteredAt(GameState state) const {
        auto it = entered_.find(state);
        return it == entered_.end() ? -1.0f : it->second;
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }

    std::map<GameState, float> entered_;
    int row_ = 0;
    engine::Subscription stateSubscription_;
};

// Both rows time the first entry into Main from the consent step. With quick services the
// three-second minimum decides and is noticed at a poll, so up to two poll intervals are allowed
// on top. With a four-second ad service the minimum has already passed, and only three frames of
// delay are allowed.
TEST_F(GameManagerTest, FirstStateComesAtTheFirstSplashCheckAfterThreeSecondsOrRightAfterASlowService) {
    struct Case {
        float slowServiceSeconds;
        float earliest;
        float latest;
        const char* logLine;
    };
    // Polls are 0.125 s apart (seven 0.02 s frames); the line shows the last measurement.
    for (const Case& c : {Case{0.0f, 3.0f, 3.0f + 0.14f + 0.14f, "Load game in 3.1"},
                          Case{4.0f, 4.0f, 4.0f + 0.06f, "Load game in 4.0"}}) {
        SCOPED_TRACE(c.slowServiceSeconds);
        Fresh();
        engine::LogCapture log;
        float startedAt = -1;
        GameManagerSteps steps;
        // The start is taken inside a start-up step rather than at Place, so the frames before the
        // start-up do not count towards the measured time.
        steps.checkConsent = [&startedAt] {
            startedAt = engine::Time::unscaledTime();
            return Wait(0);
        };
        const float slow = c.slowServiceSeconds;
        steps.initAds = [slow] { return Wait(slow); };
        // The stage list flow without a first-time race leads to Main, the state whose entry is
        // measured here; the quick flow would go to Init instead.
        AuthoredConfig().SetGameFlowMode(GameFlowMode::StageList);
        AuthoredConfig().FTUEPlay = false;
        Place(steps);
        Seconds(c.earliest - 0.1f);
        EXPECT_EQ(EnteredAt(GameState::Main), -1.0f) << "before the minimum splash time";
        // This reaches 3.9 s or 4.9 s in all, beyond the latest time of either row. If Main was
        // never entered, EnteredAt gives -1 and the lower bound below fails.
        Seconds(1.0f);
        const float after = EnteredAt(GameState::Main) - startedAt;
        EXPECT_GE(after, c.earliest);
        EXPECT_LE(after, c.latest);
        EXPECT_TRUE(log.Contains(c.logLine));
    }
}

TEST_F(GameManagerTest, FirstStateIsARaceForAFirstPlayOrTheQuickFlowAndTheMenuOtherwise) {
    struct Case {
        bool ftuePlay;
        bool firstTime;
        GameFlowMode flow;
        GameState expected;
    };
    // These are all eight combinations of the three inputs. Quick leads to Init in each of its
    // four rows; StageList does so only when FTUEPlay and the first run are both true.
    const Case cases[] = {
        {true, true, GameFlowMode::StageList, GameState::Init},  {true, false, GameFlowMode::StageList, GameState::Main},
        {false, true, GameFlowMode::StageList, GameState::Main}, {false, false, GameFlowMode::StageList, GameState::Main},
        {true, true, GameFlowMode::Quick, GameState::Init},      {true, false, GameFlowMode::Quick, GameState::Init},
        {false, true, GameFlowMode::Quick, GameState::Init},     {false, false, GameFlowMode::Quick, GameState::Init},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "FTUEPlay " << c.ftuePlay << ", first time " << c.firstTime << ", flow "
                                        << static_cast<int>(c.flow));
        Fresh();
        AuthoredConfig().FTUEPlay = c.ftuePlay;
        AuthoredConfig().SetGameFlowMode(c.flow);
        AuthoredProfile().SetVersionInstall(c.firstTime ? 0 : 1); // installed before: not a first run
        Place({});
        // Four seconds cover the three-second splash minimum, the polling after it and the scene
        // load.
        Seconds(4.0f);
        EXPECT_EQ(GameStateManager::CurrentState(), c.expected);
        // The state decides the scene: Init loads the first entry of playScenes, while Main loads
        // idleScene.
        EXPECT_EQ(ActiveScene(), c.expected == GameState::Init ? "RaceA" : "Menu");
    }
}

/// Start-up steps whose fetch answers `succeeded` and whose reader answers
/// every key with `values`, failing on `failingKey`.
GameManagerSteps FetchSteps(bool succeeded, std::map<std::string, std::string> values, std::string failingKey) {
    GameManagerSteps steps;
    // The result is reported while the step is being called, before the returned routine has run
    // at all. The two unnamed arguments are ignored, so no timeout or retry is imitated.
    steps.fetchRemote = [succeeded](GameManagerSteps::FetchResult result, int, float) {
        result(succeeded);
        return Wait(0);
    };
    // The captures are copies because the steps outlive this function's arguments. A failing key
    // and an unlisted key both come back as no value, so a test must list each key it does not
    // want to fail.
    auto answer = [values, failingKey](const std::string& key) -> std::optional<std::string> {
        if (key == failingKey) return std::nullopt;
        auto it = values.find(key);
        return it == values.end() ? std::optional<std::string>() : it->second;
    };
    steps.remoteReader.getString = answer;
    // Numbers pass through their text, so "42" becomes 42. std::stoi throws on text that is not a
    // number, so a key read as an integer needs a numeric entry in the map.
    steps.remoteReader.getInt = [answer](const std::string& key) -> std::optional<std::int32_t> {
        auto text = answer(key);
        return text ? std::optional<std::int32_t>(std::stoi(*text)) : std::nullopt;
    };
    // Only the exact text "true" gives true, and other text gives false. A key that cannot be read
    // stays without a value and does not turn into false.
    steps.remoteReader.getBool = [answer](const std::string& key) -> std::optional<bool> {
        auto text = answer(key);
        return text ? std::optional<bool>(*text == "true") : std::nullopt;
    };
    return steps;
}

// The copy works key by key and takes nothing back. When one key fails, the values copied before
// it stay, and the failing key and those after it keep their authored values.
TEST_F(GameManagerTest, RemoteCopyRunsOnlyAfterASuccessfulFetchAndStopsAtTheFirstKeyThatCannotBeRead) {
    // Every key answered; "timePlayToShowOpenAd" cannot be read in the second row.
    const std::map<std::string, std::string> remote = {
        {"buildVersion", "77"},     {"FTUEPlay", "false"},       {"FTUECharacter", "car_9"}, {"FTUELevel", "lv_9"},
        {"FTUECharacterSelect", "false"}, {"levelVarial", "A"},  {"timePlayToShowAd", "41"},
        {"timePlayToShowAdReduce", "42"}, {"timePlayToShowOpenAd", "43"}, {"timeToWaitOpenAd", "8"},
        {"timeToWaitOpenInter", "9"}, {"adUseOpenBackup", "true"}, {"adUseBackup", "true"}, {"adUseNative", "true"},
        {"adUseInPlay", "true"},    {"adShowFromLevel", "6"},     {"forceInterToReward", "true"},
        {"forceRewardToInter", "true"}, {"forceInterEverywhere", "true"}, {"forceOpenToInter", "true"},
        {"gameFlowMode", "1"},      {"carCount", "5"},            {"carTrialCount", "4"},   {"teleportCount", "7"},
        {"cityCarCount", "11"},     {"healthPlayer", "12"},       {"healthBot", "13"}};
    struct Case {
        bool fetched;
        std::string failingKey;
        // Expected for keys copied ahead of timePlayToShowOpenAd, checked through
        // timePlayToShowAdReduce and levelVarial.
        bool expectBeforeCopied;
        // Expected for timePlayToShowOpenAd itself and the keys copied after it, checked also
        // through healthBot and timeToWaitOpenAd.
        bool expectAfterCopied;
    };
    for (const Case& c : {Case{true, "", true, true}, Case{true, "timePlayToShowOpenAd", true, false},
                          Case{false, "", false, false}}) {
        SCOPED_TRACE(testing::Message() << "fetched " << c.fetched << ", failing " << c.failingKey);
        Fresh();
        engine::LogCapture log;
        AuthoredConfig().SetGameFlowMode(GameFlowMode::Quick);
        Place(FetchSteps(c.fetched, remote, c.failingKey));
        // The scripted fetch answers at once, so half a second is enough for the copy and ends
        // long before the splash minimum.
        Seconds(0.5f);
        game::GameConfig& live = *game::DataManager::GameConfig;
        // Comparing a comparison with a flag checks both directions. Where no copy is expected the
        // value must differ from the remote one, so the authored defaults must not equal the
        // values in the map.
        EXPECT_EQ(live.timePlayToShowAdReduce == 42, c.expectBeforeCopied);
        EXPECT_EQ(live.levelVarial == "A", c.expectBeforeCopied);
        EXPECT_EQ(live.timePlayToShowOpenAd == 43, c.expectAfterCopied);
        EXPECT_EQ(live.healthBot() == 13, c.expectAfterCopied);
        EXPECT_EQ(live.timeToWaitOpenAd == 8.0f, c.expectAfterCopied);
        EXPECT_EQ(log.Count(engine::LogLevel::Exception, "timePlayToShowOpenAd"), c.failingKey.empty() ? 0 : 1);
    }
}

TEST_F(GameManagerTest, RacesTakeThePlayScenesInTurnRestartReloadsTheSameOneAndAFailedLoadShowsTheMenu) {
    AuthoredConfig().SetGameFlowMode(GameFlowMode::Quick);
    GameManager* manager = Place({});
    Seconds(4.0f);
    EXPECT_EQ(ActiveScene(), "RaceA");
    // The manager is still in Init from the start-up. Play leaves that state first, so the
    // following Init is a real change of state and takes the next scene.
    GameStateManager::Play();
    GameStateManager::Init();
    Seconds(2.0f);
    EXPECT_EQ(ActiveScene(), "RaceB");
    // The scene builder names its object RaceB, so a rebuilt scene would look just like the old
    // one. Renaming the old object tells them apart: after a true reload the renamed object is
    // gone and a new RaceB exists.
    engine::GameObject::Find("RaceB")->SetName("RaceBBefore");
    GameStateManager::Restart();
    Seconds(2.0f);
    EXPECT_EQ(ActiveScene(), "RaceB");
    EXPECT_EQ(engine::GameObject::Find("RaceBBefore"), nullptr) << "the scene is built again";
    EXPECT_NE(engine::GameObject::Find("RaceB"), nullptr);
    // RaceA and RaceB have each moved the index on by one, and the restart has not. At 2 it stands
    // past the end of the two-entry list, and the next Init starts over with RaceA.
    EXPECT_EQ(manager->playSceneIndex, 2);
    GameStateManager::Init();
    Seconds(2.0f);
    EXPECT_EQ(ActiveScene(), "RaceA");
    EXPECT_EQ(manager->currentPlayScene, "RaceA");

    // This name was never registered, so the load fails and the manager falls back to idleScene.
    manager->playScenes = {"NoSuchScene"};
    GameStateManager::Play();
    GameStateManager::Init();
    Seconds(2.0f);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(GameManagerTest, WaitStatesLeadToTheirEndStatesAfterThreeUnscaledSeconds) {
    AuthoredConfig().SetGameFlowMode(GameFlowMode::Quick);
    GameManager* manager = Place({});
    Seconds(4.0f);
    // With the time scale at zero a wait in scaled time would never end, so reaching GameOver
    // below proves that the wait uses unscaled time.
    engine::Time::SetTimeScale(0);
    const float start = engine::Time::unscaledTime();
    manager->GameOver();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
    // The state carries a bool as its data; any_cast throws if another type was stored.
    EXPECT_TRUE(std::any_cast<bool>(GameStateManager::instance()->data));
    Seconds(3.1f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::GameOver);
    // The tolerance of 0.03 s is one and a half frames, which leaves room for the wait to end on
    // the next frame boundary.
    EXPECT_NEAR(EnteredAt(GameState::GameOver) - start, 3.0f, 0.03f);
    engine::Time::SetTimeScale(1);
}

TEST_F(GameManagerTest, TheDebugDropdownShowsTheFlowModeAfterStartUpAndChoosesIt) {
    AuthoredConfig().SetGameFlowMode(GameFlowMode::StageList);
    AuthoredConfig().FTUEPlay = false;
    auto* dropdown = engine::GameObject::Create("FlowMode")->AddComponent<engine::Dropdown>();
    // The order of the options is part of the contract: index 0 selects Quick and index 1
    // StageList.
    dropdown->AddOptions(std::vector<std::string>{"Quick", "StageList"});
    GameManager* manager = Place({});
    // The dropdown is attached after Place but before the first frame, so the start-up already
    // finds it.
    manager->dropdown = engine::Ref<engine::Dropdown>(dropdown);
    Seconds(4.0f);
    EXPECT_EQ(dropdown->value(), 1);
    // Setting the value from code has to reach the live config through the dropdown's change
    // handling, just as a choice on screen would.
    dropdown->SetValue(0);
    EXPECT_EQ(game::DataManager::GameConfig->gameFlowMode(), GameFlowMode::Quick);
}

} // namespace
