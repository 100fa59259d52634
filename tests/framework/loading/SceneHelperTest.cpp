/*
 * Tests scene switching on top of a Base scene that stays loaded. SetUp registers three scenes,
 * loads Base with its helper objects and records the progress values the presenter receives. A
 * switch is asked for through a static call and answered through a callback, so tests run frames
 * until the answer arrives and then check the loaded scenes, the active scene and the recorded
 * progress. The last test drives switches from game states instead of direct calls.
 */
#include "framework/loading/SceneHelper.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/core/GameStateManager.h"
#include "framework/loading/LoadScene.h"
#include "framework/notices/LoadingProgress.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using game::SceneHelper;
using namespace engine;

namespace {

class SceneHelperTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("Base", 0, [](Scene&) {
            GameObject::Create("SceneHelper")->AddComponent<SceneHelper>();
            GameObject::Create("GameStateManager")->AddComponent<Base::GameStateManager>();
        });
        SceneManager::Register("Menu", 1, [](Scene&) { GameObject::Create("menu"); });
        SceneManager::Register("GamePlay", 2, [](Scene&) { GameObject::Create("race"); });
        SceneManager::LoadScene("Base");
        // The presenter is global and writes to this fixture, so the earlier one is kept for
        // TearDown to restore.
        previous_ = game::LoadingProgress::SetPresenter([this](float p) { progress.push_back(p); });
    }
    void TearDown() override {
        game::LoadingProgress::SetPresenter(std::move(previous_));
        EngineTest::TearDown();
    }

    /// Requests a switch and runs frames until its result arrives.
    std::optional<bool> Switch(const std::string& scene, int maxFrames = 600) {
        // Stays empty if no answer comes within maxFrames, which a comparison can tell apart from
        // false.
        std::optional<bool> result;
        SceneHelper::LoadScene(scene, [&](bool ok) { result = ok; });
        engine->RunUntil([&] { return result.has_value(); }, maxFrames);
        return result;
    }
    std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i)->name());
        return names;
    }

    std::vector<float> progress;

private:
    game::LoadingProgress::Presenter previous_;
};

} // namespace

TEST_F(SceneHelperTest, SwitchesReplaceTheContentSceneAndReportProgressInOrder) {
    EXPECT_EQ(Switch("Menu"), true);
    // 1.0 marks a switch that succeeded; the failing ones below stop at 0.75.
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    progress.clear();
    EXPECT_EQ(Switch("GamePlay"), true);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Base", "GamePlay"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GamePlay");
}

TEST_F(SceneHelperTest, AnUnknownSceneOrNoSwitcherEndsInFalse) {
    EXPECT_EQ(Switch("Nowhere"), false);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.75f}));
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Base"});

    // With the helper gone there is nothing to run the switch, so the callback gets false before
    // LoadScene returns.
    DestroyImmediate(SceneHelper::instance()->gameObject());
    std::optional<bool> result;
    SceneHelper::LoadScene("Menu", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, false); // at once
}

TEST_F(SceneHelperTest, ASceneThatGoesAwayBeforeActivationTimesOutAfterThreeSeconds) {
    // The loaded scene is unloaded again at once, so it never reports itself loaded.
    auto token = SceneManager::sceneLoaded.Subscribe([](Scene* s, LoadSceneMode) {
        if (s->name() == "Menu") SceneManager::UnloadSceneAsync(s);
    });
    float loadedAt = -1.0f;
    // Marks when the scene went away, so the three seconds are measured from there in unscaled
    // time.
    auto stamp = SceneManager::sceneUnloaded.Subscribe([&](Scene*) { loadedAt = Time::unscaledTime(); });
    EXPECT_EQ(Switch("Menu"), false);
    token.Reset();
    stamp.Reset();
    EXPECT_GE(Time::unscaledTime() - loadedAt, 3.0f);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.75f}));
}

TEST_F(SceneHelperTest, RequestsRunOneAtATimeInOrderEvenAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    std::vector<std::string> results;
    SceneHelper::LoadScene("Menu", [&](bool ok) { results.push_back(std::string("Menu ") + (ok ? "ok" : "failed")); });
    SceneHelper::LoadScene("GamePlay",
                           [&](bool ok) { results.push_back(std::string("GamePlay ") + (ok ? "ok" : "failed")); });
    // No scaled time passes, so the switches can finish only if their waits do not depend on it.
    engine->RunUntil([&] { return results.size() == 2; }, 600);
    EXPECT_EQ(results, (std::vector<std::string>{"Menu ok", "GamePlay ok"}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Base", "GamePlay"}));
    // The second request waits in line: its 0.5 comes after the first one's 1.0, with no mixing.
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.75f, 1.0f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(SceneHelperTest, IsLoadedTurnsTrueOneFrameAfterALoadAndUnloadBeyondTheScenesReactivatesTheBase) {
    // Lets the Base load from SetUp settle, since the flag turns true a frame after a load.
    Frames(2);
    EXPECT_TRUE(SceneHelper::isLoaded());
    LogCapture capture;
    // Loaded directly through SceneManager, so the helper must react to the scene events and not
    // just to its own requests.
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    EXPECT_FALSE(SceneHelper::isLoaded());
    EXPECT_EQ(capture.Count("OnSceneLoaded: Menu"), 1);
    Step();
    EXPECT_TRUE(SceneHelper::isLoaded());

    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Menu"));
    // Index 5 matches no loaded scene: nothing is unloaded, but Base becomes the active scene
    // again.
    SceneHelper::Unload(5);
    engine->RunSeconds(0.5f);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Base", "Menu"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Base");
    SceneHelper::Unload(1);
    engine->RunSeconds(0.5f);
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Base"});
    EXPECT_EQ(capture.Count("OnSceneUnloaded: Menu"), 1);
    EXPECT_FALSE(SceneHelper::isLoaded());
}

TEST_F(SceneHelperTest, LoadSceneFollowsTheGameStateAndIgnoresALoadWhileOneRuns) {
    auto* switcher = GameObject::Create("LoadScene")->AddComponent<game::LoadScene>();
    switcher->gameplayScene = "GamePlay";
    switcher->showRoomName = "Menu";
    switcher->OnDataLoaded();              // requests Main: the menu
    // Unlike SceneHelper, which queues requests, this one drops them; a queued request could
    // replace Menu with GamePlay in the frames below.
    switcher->LoadSceneByName("GamePlay"); // ignored: a load runs
    Frames(10);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Base", "Menu"}));
    Base::GameStateManager::Init();
    Frames(10);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Base", "GamePlay"}));
    // The second value is the position among the loaded scenes, not the registered index 2. It is
    // 0 for Menu, which is no longer loaded, the same number as the position of Base.
    EXPECT_EQ(game::LoadScene::GetSceneByName("GamePlay").second, 1);
    EXPECT_EQ(game::LoadScene::GetSceneByName("Menu").second, 0);
    // The name is the same after a restart, so the handle is what shows that a new scene was
    // loaded.
    const int raceHandle = SceneManager::GetSceneByName("GamePlay")->handle();
    Base::GameStateManager::Restart();
    Frames(10);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Base", "GamePlay"}));
    EXPECT_NE(SceneManager::GetSceneByName("GamePlay")->handle(), raceHandle); // loaded again
}
