/*
 * Tests the template registry behind Prefabs: a builder registered for a name or prefix makes a
 * template on first use, and later requests copy that template. Builders made by the fixture count
 * their runs in builds, while WakeCounter counts woken components, so the two numbers tell
 * building from copying and sleeping templates from live copies. The tests cover lookup, failure,
 * placement, nesting, re-registration and the reset of process state.
 */
#include "engine/scene/Prefabs.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

/// Counts its own wake-ups, so a test can tell a template that ran from one that did not.
class WakeCounter : public Component {
    ENGINE_COMPONENT(WakeCounter)

public:
    // Shared by the component's instances, because the template itself is out of the tests' reach;
    // SetUp() clears it.
    static inline int awakes = 0;
    int speed = 0;
    void Awake() override { ++awakes; }
};

class PrefabsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WakeCounter::awakes = 0;
    }
    /// A builder that records how often it ran per name.
    Prefabs::Builder CountingBuilder(int speed = 1) {
        // speed is captured by value since the builder runs after this call has returned; the
        // fixture is captured by pointer and must exist whenever the builder runs.
        return [this, speed](const std::string& name) {
            ++builds[name];
            GameObject* root = GameObject::Create(name);
            root->AddComponent<WakeCounter>()->speed = speed;
            GameObject::Create("Body", root->transform());
            return root;
        };
    }
    std::map<std::string, int> builds;
};

} // namespace

TEST_F(PrefabsTest, BuildsATemplateOnceAndCopiesItThatRunsWhileTheTemplateStaysAsleep) {
    Prefabs::Register("AdsManager", CountingBuilder(7));
    GameObject* first = Prefabs::Instantiate("AdsManager");
    GameObject* second = Prefabs::Instantiate("AdsManager");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(builds["AdsManager"], 1);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<WakeCounter>()->speed, 7);
    ASSERT_EQ(first->transform()->childCount(), 1);
    // Only the two copies woke; finders see the copies, never the template.
    EXPECT_EQ(WakeCounter::awakes, 2);
    // The true argument takes in inactive objects as well, so a sleeping template would show up as
    // a third hit if finders could reach it.
    EXPECT_EQ(GameObject::FindObjectsOfType<WakeCounter>(true).size(), 2u);
}

TEST_F(PrefabsTest, TemplatesOutliveSceneLoads) {
    SceneManager::Register("A", 0, [](Scene&) {});
    SceneManager::Register("B", 1, [](Scene&) {});
    SceneManager::LoadScene("A");
    Prefabs::Register("Popup", CountingBuilder());
    // The template is built while scene A is active; the load of B then takes the copy but must
    // leave the template.
    ASSERT_NE(Prefabs::Instantiate("Popup"), nullptr);
    SceneManager::LoadScene("B");
    EXPECT_EQ(GameObject::Find("Popup"), nullptr);
    ASSERT_NE(Prefabs::Instantiate("Popup"), nullptr);
    EXPECT_EQ(builds["Popup"], 1);
}

TEST_F(PrefabsTest, NamesFindTheirBuilder) {
    Prefabs::RegisterPrefix("Cars/", CountingBuilder(1));
    // Cars/Police/van matches both prefixes and is served by the longer one; an exact name, as for
    // Cars/rookie, beats a prefix.
    Prefabs::RegisterPrefix("Cars/Police/", CountingBuilder(2));
    Prefabs::Register("Cars/rookie", CountingBuilder(3));
    struct Case {
        const char* name;
        int speed; // which builder served it
    };
    for (const Case& c : {Case{"Cars/sport", 1}, Case{"Cars/Police/van", 2}, Case{"Cars/rookie", 3}}) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Prefabs::Has(c.name));
        GameObject* copy = Prefabs::Instantiate(c.name);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), c.name); // prefix builders get the full name
        EXPECT_EQ(copy->GetComponent<WakeCounter>()->speed, c.speed);
    }
    EXPECT_FALSE(Prefabs::Has("Wheels/w1"));
    // The prefix includes its slash, so the bare folder name matches nothing.
    EXPECT_FALSE(Prefabs::Has("Cars"));
}

TEST_F(PrefabsTest, UnknownOrFailingTemplatesLogAndGiveNothing) {
    Prefabs::Register("Null", [](const std::string&) -> GameObject* { return nullptr; });
    Prefabs::Register("Throws", [](const std::string&) -> GameObject* { throw std::runtime_error("no mesh"); });
    // Returns a child instead of the root it created, which is refused even though the object is
    // not null.
    Prefabs::Register("Child", [](const std::string&) {
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<WakeCounter>();
        return GameObject::Create("Child", root->transform());
    });
    for (const char* name : {"Missing", "Null", "Throws", "Child"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(Prefabs::Instantiate(name), nullptr);
        EXPECT_EQ(Prefabs::Instantiate(name, Vector3(1, 2, 3), Quaternion::identity()), nullptr);
        // The two overloads are tried once each and must both report, naming the prefab.
        EXPECT_GE(log.Count(LogLevel::Error, name), 2);
    }
    // What the failing builders left behind was dropped without waking.
    EXPECT_EQ(WakeCounter::awakes, 0);
    EXPECT_EQ(GameObject::FindIncludingInactive("Root"), nullptr);
}

TEST_F(PrefabsTest, CopiesTakeTheParentOrThePoseAskedFor) {
    Prefabs::Register("Wheel", [](const std::string& name) {
        GameObject* root = GameObject::Create(name);
        root->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
        return root;
    });
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* wheel = Prefabs::Instantiate("Wheel", car->transform());
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->parentObject(), car);
    // The template's local offset is kept under the parent: (10, 0, 0) + (0, 0.5, 0).
    EXPECT_EQ(wheel->transform()->position(), Vector3(10, 0.5f, 0));

    Quaternion turned = Quaternion::Euler(0, 90, 0);
    GameObject* loose = Prefabs::Instantiate("Wheel", Vector3(1, 2, 3), turned);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->parentObject(), nullptr);
    // An explicit pose replaces the template's own position; the 0.5 offset is not added.
    EXPECT_EQ(loose->transform()->position(), Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::Angle(loose->transform()->rotation(), turned), 0.0f, 0.01f);
}

TEST_F(PrefabsTest, AnInactiveTemplateRootGivesInactiveCopies) {
    Prefabs::Register("Hidden", [](const std::string& name) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<WakeCounter>();
        root->SetActive(false);
        return root;
    });
    GameObject* copy = Prefabs::Instantiate("Hidden");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(WakeCounter::awakes, 0);
    // The copy was made inactive, so this first activation is what wakes it.
    copy->SetActive(true);
    EXPECT_EQ(WakeCounter::awakes, 1);
}

TEST_F(PrefabsTest, BuildersMayUseOtherTemplatesButNotThemselves) {
    Prefabs::Register("Wheel", CountingBuilder());
    Prefabs::Register("Car", [this](const std::string& name) {
        ++builds[name];
        GameObject* root = GameObject::Create(name);
        // Runs while the Car template is being built, so these wheels belong to the template and
        // must stay asleep.
        Prefabs::Instantiate("Wheel", root->transform());
        Prefabs::Instantiate("Wheel", root->transform());
        return root;
    });
    Prefabs::Register("Loop", [](const std::string& name) {
        GameObject* root = GameObject::Create(name);
        // The name is still being built here; the nested request is refused with an error, which
        // ends the recursion while the outer build goes on.
        Prefabs::Instantiate(name, root->transform());
        return root;
    });
    GameObject* car = Prefabs::Instantiate("Car");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform()->childCount(), 2);
    EXPECT_EQ(builds["Wheel"], 1);
    EXPECT_EQ(WakeCounter::awakes, 2); // the car copy's two wheels
    ASSERT_NE(Prefabs::Instantiate("Wheel"), nullptr);
    EXPECT_EQ(builds["Wheel"], 1);

    LogCapture log;
    GameObject* loop = Prefabs::Instantiate("Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->transform()->childCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "instantiates itself"), 1);
}

TEST_F(PrefabsTest, RegisteringAgainReplacesAndTheProcessResetForgets) {
    Prefabs::Register("Toast", CountingBuilder(1));
    ASSERT_NE(Prefabs::Instantiate("Toast"), nullptr);
    // Replacing the builder also discards the template made by the old one, so the next request
    // builds again, now with speed 2.
    Prefabs::Register("Toast", CountingBuilder(2));
    GameObject* replaced = Prefabs::Instantiate("Toast");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetComponent<WakeCounter>()->speed, 2);
    EXPECT_EQ(builds["Toast"], 2);

    // What a fixture does between tests.
    engine.reset();
    ProcessState::ResetAll();
    EXPECT_FALSE(Prefabs::Has("Toast"));
}
