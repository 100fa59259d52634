/*
 * Checks scene loading through registered builder callbacks: the asynchronous path with its
 * progress and event order, a nested load from an unload handler, unknown names, and objects that
 * persist across loads. A scene must be registered before it is loaded, and LoadScene() takes
 * effect before it returns, so the synchronous tests step no frames.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {
class SceneManagerTest : public testing_support::EngineTest {};
} // namespace

TEST_F(SceneManagerTest, AsyncSceneLoadReportsProgressInOrder) {
    std::vector<std::string> notes;
    SceneManager::Register("Menu", 1, [](Scene&) { GameObject::Create("menu-root"); });
    auto loadedToken =
        SceneManager::sceneLoaded.Subscribe([&](Scene* s, LoadSceneMode) { notes.push_back("loaded " + s->name()); });
    auto op = SceneManager::LoadSceneAsync("Menu");
    ASSERT_TRUE(op);
    // Holds the load back before activation: through the six frames below progress gets no further
    // than 0.9, and the operation is not done until the flag is set again.
    op->allowSceneActivation = false;
    auto completedSubscription = op->completed.Subscribe([&](AsyncOperation&) { notes.push_back("completed"); });
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Step();
        progress.push_back(op->progress());
    }
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    // sceneLoaded is raised before the operation's own completed event.
    EXPECT_EQ(notes, (std::vector<std::string>{"loaded Menu", "completed"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    loadedToken.Reset();
}

TEST_F(SceneManagerTest, AnUnloadHandlerMayLoadASingleScene) {
    SceneManager::Register("A", 0, [](Scene&) {});
    SceneManager::Register("B", 1, [](Scene&) { GameObject::Create("in B"); });
    SceneManager::LoadScene("A");
    bool loadedFromHandler = false;
    Subscription token = SceneManager::sceneUnloaded.Subscribe([&](Scene*) {
        // The nested load can raise an unload event of its own; the flag, set before that load,
        // stops the handler from recursing.
        if (loadedFromHandler) return;
        loadedFromHandler = true;
        SceneManager::LoadScene("B");
    });
    SceneManager::LoadScene("B");
    token.Reset();
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    // Each object carries a Transform, so a count of one shows that B's content exists once
    // although two loads of B were asked for.
    EXPECT_EQ(GameObject::FindObjectsOfType<Transform>().size(), 1u);
}

TEST_F(SceneManagerTest, UnknownSceneIsReportedAsFailure) {
    LogCapture capture;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Nowhere"), 2);
}

TEST_F(SceneManagerTest, SingleLoadKeepsPersistentObjects) {
    SceneManager::Register("A", 0, [](Scene&) {
        GameObject::Create("temp");
        DontDestroyOnLoad(GameObject::Create("keeper"));
    });
    SceneManager::Register("B", 1, [](Scene&) {});
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B");
    EXPECT_EQ(GameObject::Find("temp"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    // The persistent object survives without keeping A counted as a loaded scene.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}
