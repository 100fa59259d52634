#include "engine/physics/PhysicsSystem.h"

#include "PhysicsFixture.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

using namespace engine;

namespace {
class PhysicsSystemTest : public physics_test::PhysicsTest {};
} // namespace

TEST_F(PhysicsSystemTest, AWorldNeverPassesToASceneMadeWhereAFreedOneWas) {
    PhysicsSystem* system = PhysicsSystem::Get();
    ASSERT_NE(system, nullptr);
    // Two scenes at one address, the first freed without an unload notice.
    alignas(Scene) unsigned char storage[sizeof(Scene)];
    Scene* first = new (storage) Scene("First", -1, 901);
    PhysicsWorld* stale = system->WorldFor(first, true);
    ASSERT_NE(stale, nullptr);
    first->~Scene();
    Scene* second = new (storage) Scene("Second", -1, 902);
    EXPECT_EQ(system->WorldFor(second, false), nullptr);
    EXPECT_NE(system->WorldFor(second, true), stale);
    second->~Scene();
    Step(); // drops the worlds of the scenes that are gone
    EXPECT_EQ(system->WorldFor(nullptr, true), nullptr);
}

namespace {

/// Scene "A" (active) with its ground top at y 0, scene "B" beside it with its
/// ground top at y −5 and an empty "anchor"; a 1 m box resting on A's ground.
class SceneMoveTest : public physics_test::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        SceneManager::Register("A", 0, [](Scene&) { StaticBox("groundA", {0, -0.5f, 0}, {40, 1, 40}); });
        SceneManager::Register("B", 1, [](Scene&) {
            StaticBox("groundB", {0, -5.5f, 0}, {40, 1, 40});
            GameObject::Create("anchor");
        });
        SceneManager::LoadScene("A");
        SceneManager::LoadScene("B", LoadSceneMode::Additive);
        for (const char* ground : {"groundA", "groundB"}) {
            GameObject::Find(ground)->AddComponent<physics_test::ContactJournal>()->journal = &journal;
        }
        // The box's collider is on a child, so the move must carry the subtree.
        car = GameObject::Create("car");
        car->transform()->SetPosition({0, 0.5f, 0});
        body = car->AddComponent<Rigidbody>();
        body->SetMass(3);
        body->SetDrag(0.5f);
        GameObject* shell = GameObject::Create("shell");
        shell->transform()->SetParent(car->transform(), false);
        shell->AddComponent<BoxCollider>();
        Simulate(0.5f);
        journal.clear();
    }

    /// Moves the resting, then pushed, box with `move`: it keeps its pose,
    /// velocities and settings, falls through A's ground and rests on B's.
    void ExpectMoveTakesTheBoxToGroundB(const std::function<void()>& move) {
        ASSERT_NEAR(car->transform()->position().y, 0.5f, 0.05f) << "the box rests on A's ground first";
        body->SetVelocity({2, 0, 0});
        body->SetAngularVelocity({0, 1, 0});
        const Vector3 velocity = body->velocity();
        const Vector3 spin = body->angularVelocity();
        const Vector3 position = car->transform()->position();
        move();
        ASSERT_NE(car->scene(), SceneManager::GetSceneByName("A"));
        EXPECT_EQ(body->velocity(), velocity);
        EXPECT_EQ(body->angularVelocity(), spin);
        EXPECT_EQ(car->transform()->position(), position);
        EXPECT_FLOAT_EQ(body->mass(), 3);
        EXPECT_FLOAT_EQ(body->drag(), 0.5f);
        Simulate(2);
        EXPECT_NEAR(car->transform()->position().y, -4.5f, 0.05f) << "it falls through A's ground onto B's";
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "groundB:CollisionEnter:car"), 1);
        EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                                [](const std::string& line) { return line.rfind("groundA:", 0) == 0; }),
                  0);
        // Nothing of it is left in A's world (the active one) below A's ground.
        EXPECT_FALSE(Physics::Raycast({0, -2, 0}, Vector3::down(), 10.0f));
    }

    std::vector<std::string> journal;
    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
};

} // namespace

TEST_F(SceneMoveTest, ParentedUnderAnObjectOfAnotherSceneTheBoxMeetsThatSceneGroundOnly) {
    ExpectMoveTakesTheBoxToGroundB([this] { car->transform()->SetParent(GameObject::Find("anchor")->transform()); });
}

TEST_F(SceneMoveTest, KeptAcrossSceneLoadsTheBoxMeetsTheGroundKeptWithIt) {
    ExpectMoveTakesTheBoxToGroundB([this] {
        DontDestroyOnLoad(GameObject::Find("groundB")); // a static collider moved alone
        DontDestroyOnLoad(car);
    });
}

TEST_F(SceneMoveTest, AColliderSwitchedOffInOneSceneAndOnInAnotherBelongsToThatWorldAlone) {
    GameObject* crate = StaticBox("crate", {20, 0.5f, 0}, {1, 1, 1});
    crate->SetActive(false);
    crate->transform()->SetParent(GameObject::Find("anchor")->transform());
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("B")));
    // B's world gives out as many creation orders as A had when the crate joined it.
    std::vector<GameObject*> posts;
    for (int i = 0; i < 4; ++i) posts.push_back(StaticBox("post", {-20.0f - 2 * i, 0.5f, 0}, {1, 1, 1}));
    crate->SetActive(true);
    Step();
    const auto hitAt = [](Vector3 top) {
        const auto hit = Physics::Raycast(top + Vector3{0, 3, 0}, Vector3::down(), 10.0f);
        return hit ? hit->collider->gameObject() : nullptr;
    };
    EXPECT_EQ(hitAt({20, 1, 0}), crate);
    for (GameObject* post : posts) EXPECT_EQ(hitAt(post->transform()->position()), post);
}
