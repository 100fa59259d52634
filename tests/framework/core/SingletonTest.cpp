#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/Singletons.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace probe {
class Simple final : public Base::SimpleSingleton<Simple> {
    ENGINE_COMPONENT(Simple)
};
class Lazy final : public Base::LazySingleton<Lazy> {
    ENGINE_COMPONENT(Lazy)
};
class Persistent final : public Base::PersistentLazySingleton<Persistent> {
    ENGINE_COMPONENT(Persistent)
};
} // namespace probe

namespace {

class SingletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("Start", 0, [](Scene&) {});
        SceneManager::Register("Menu", 1, [](Scene&) {});
        SceneManager::LoadScene("Start");
    }
};

} // namespace

TEST_F(SingletonTest, InstanceIsCreatedOnDemandNamedAfterItsFullType) {
    probe::Lazy* lazy = probe::Lazy::Instance();
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->gameObject()->name(), "probe.Lazy");
    EXPECT_EQ(probe::Lazy::Instance(), lazy);
    EXPECT_EQ(probe::Simple::Instance()->gameObject()->name(), "probe.Simple");
}

TEST_F(SingletonTest, AcrossASceneChangeOnlyTheLazyOnesSurvive) {
    Ref<probe::Simple> simple(probe::Simple::Instance());
    Ref<probe::Lazy> lazy(probe::Lazy::Instance());
    Ref<probe::Persistent> persistent(probe::Persistent::Instance());
    SceneManager::LoadScene("Menu");
    EXPECT_FALSE(simple);
    EXPECT_TRUE(lazy);
    EXPECT_TRUE(persistent);
    EXPECT_EQ(probe::Lazy::Instance(), lazy.get());
    EXPECT_EQ(probe::Persistent::Instance(), persistent.get());
    probe::Simple* fresh = probe::Simple::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(Ref<probe::Simple>(fresh), simple);
}

TEST_F(SingletonTest, DuplicatesFollowTheirBase) {
    auto* firstSimple = GameObject::Create("s1")->AddComponent<probe::Simple>();
    auto* lastSimple = GameObject::Create("s2")->AddComponent<probe::Simple>();
    EXPECT_NE(firstSimple, lastSimple);
    EXPECT_EQ(probe::Simple::Instance(), lastSimple);

    probe::Lazy* lazy = probe::Lazy::Instance();
    auto* lazyCopy = GameObject::Create("lazy copy")->AddComponent<probe::Lazy>();
    (void)lazyCopy;
    probe::Persistent* persistent = probe::Persistent::Instance();
    GameObject* host = GameObject::Create("host");
    host->AddComponent<probe::Persistent>();
    Step();
    EXPECT_EQ(probe::Lazy::Instance(), lazy);
    EXPECT_EQ(GameObject::Find("lazy copy"), nullptr); // the whole object went
    EXPECT_EQ(probe::Persistent::Instance(), persistent);
    ASSERT_NE(GameObject::Find("host"), nullptr); // only the component went
    EXPECT_EQ(host->GetComponent<probe::Persistent>(), nullptr);
}

TEST_F(SingletonTest, LazyBasesReturnNothingAfterQuitForTheRestOfTheRun) {
    ASSERT_NE(probe::Lazy::Instance(), nullptr);
    ASSERT_NE(probe::Persistent::Instance(), nullptr);
    engine->Quit();
    EXPECT_TRUE(probe::Lazy::singletonDestroyed());
    LogCapture capture;
    EXPECT_EQ(probe::Lazy::Instance(), nullptr);
    EXPECT_EQ(probe::Persistent::Instance(), nullptr);
    EXPECT_EQ(
        capture.Count(LogLevel::Warning, "[Singleton] Singleton was already destroyed by quiting game. Returning null"),
        2);
    // A component made by hand after quit does not become the instance either.
    GameObject::Create("late")->AddComponent<probe::Lazy>();
    EXPECT_EQ(probe::Lazy::Instance(), nullptr);

    // The next run (a new engine) starts clear.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_FALSE(probe::Lazy::singletonDestroyed());
    EXPECT_NE(probe::Lazy::Instance(), nullptr);
}
