/*
 * Exercises the pool through its static calls, the component overloads and the free functions in
 * Base. A template object acts as the key: CreatePool stocks inactive copies under the pool's own
 * transform, Spawn takes one out and activates it, and Recycle or RecycleAll brings it back. The
 * tests follow copies round that loop with the pooled and spawned counts, then cover double
 * recycling, copies destroyed elsewhere, start-up pools, delayed removal by name and recycling
 * that re-enters itself.
 */
#include "framework/pool/ObjectPool.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "framework/pool/ObjectPoolExtensions.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using Base::ObjectPool;
using namespace engine;

namespace {

class Marker final : public Component {
    ENGINE_COMPONENT(Marker)
};

class ObjectPoolTest : public testing_support::EngineTest {
protected:
    // Builds an object with a Marker, which its copies carry too. The returned pointer is both the
    // thing copied and the key for every later count or lookup.
    GameObject* Template(const std::string& name, bool active = true) {
        auto* model = GameObject::Create(name);
        model->AddComponent<Marker>();
        model->SetActive(active);
        return model;
    }
    // Idle copies are parented to the pool's transform and spawned ones are not, so this counts
    // idle copies across all templates.
    int PoolChildren() { return ObjectPool::instance()->transform()->childCount(); }
};

} // namespace

TEST_F(ObjectPoolTest, CreatingAPoolMakesInactiveCopiesAndKeepsTheTemplatesState) {
    for (bool active : {true, false}) {
        GameObject* model = Template(active ? "fx-on" : "fx-off", active);
        ObjectPool::CreatePool(model, 3);
        ObjectPool::CreatePool(model, 5); // already pooled: nothing
        EXPECT_EQ(model->activeSelf(), active);
        std::vector<GameObject*> idle = ObjectPool::GetPooled(model);
        // Three, not five or eight: the second CreatePool call neither tops up nor replaces the
        // existing pool.
        ASSERT_EQ(idle.size(), 3u);
        for (GameObject* copy : idle) {
            EXPECT_FALSE(copy->activeSelf());
            EXPECT_EQ(copy->transform()->parent(), ObjectPool::instance()->transform());
        }
    }
    // Both templates count here, 3 + 3 = 6.
    EXPECT_EQ(ObjectPool::CountAllPooled(), 6);
    // The test made no pool object itself, so this one came into being on first use, under its
    // default name.
    EXPECT_EQ(ObjectPool::instance()->gameObject()->name(), "ObjectPool");
}

TEST_F(ObjectPoolTest, SpawningBeyondThePoolMakesOneCopyAndRecyclingKeepsAll) {
    GameObject* model = Template("coin");
    ObjectPool::CreatePool(model, 3);
    auto* parent = GameObject::Create("parent");
    std::vector<GameObject*> out;
    // The pool holds three, so the fourth call finds it empty and gets a newly made copy, which is
    // tracked as spawned like the others.
    for (int i = 0; i < 4; ++i) out.push_back(ObjectPool::Spawn(model, parent->transform(), Vector3{1, 2, 3}));
    EXPECT_EQ(ObjectPool::CountPooled(model), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(model), 4);
    EXPECT_EQ(PoolChildren(), 0);
    for (GameObject* copy : out) {
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_TRUE(ObjectPool::IsSpawned(copy));
        EXPECT_EQ(copy->transform()->parent(), parent->transform());
        // The position passed to Spawn is applied relative to the given parent.
        EXPECT_FLOAT_EQ(copy->transform()->localPosition().y, 2.0f);
    }
    ObjectPool::RecycleAll(model);
    // The extra copy is kept rather than destroyed, so the pool grows from 3 to 4.
    EXPECT_EQ(ObjectPool::CountPooled(model), 4);
    EXPECT_EQ(ObjectPool::CountSpawned(model), 0);
    // Oldest idle copy first: the three made with the pool, then the new one.
    EXPECT_EQ(ObjectPool::Spawn(model), out[0]);
}

TEST_F(ObjectPoolTest, RecyclingTwiceDestroysTheCopyAndForeignObjectsAreDestroyed) {
    GameObject* model = Template("spark");
    ObjectPool::CreatePool(model, 1);
    // The Ref turns false once its object is destroyed, which lets the test ask about the copy
    // after it has gone; a raw pointer could not be checked.
    Ref<GameObject> copy(ObjectPool::Spawn(model));
    ObjectPool::Recycle(copy.get());
    EXPECT_EQ(ObjectPool::CountPooled(model), 1);
    // The copy is already idle, so this call destroys it and takes it off the idle list. The Step
    // that follows lets the destruction happen.
    ObjectPool::Recycle(copy.get());
    Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(ObjectPool::CountPooled(model), 0);
    EXPECT_NE(ObjectPool::Spawn(model), nullptr); // a fresh copy in its place

    GameObject* plainModel = Template("plain");
    Ref<GameObject> plain(ObjectPool::Spawn(plainModel)); // no pool: a plain copy
    EXPECT_FALSE(ObjectPool::IsSpawned(plain.get()));
    ObjectPool::Recycle(plain.get());
    Step();
    EXPECT_FALSE(plain);
}

TEST_F(ObjectPoolTest, ACopyDestroyedElsewhereIsSkippedByRecycleAllAndTheCounts) {
    GameObject* model = Template("crate");
    ObjectPool::CreatePool(model, 2);
    GameObject* kept = ObjectPool::Spawn(model);
    GameObject* lost = ObjectPool::Spawn(model);
    // The pool is not told of this destruction, yet the count drops from 2 to 1 at once, so
    // destroyed entries must not be counted as spawned.
    DestroyImmediate(lost);
    EXPECT_EQ(ObjectPool::CountSpawned(model), 1);
    ObjectPool::RecycleAll();
    EXPECT_EQ(ObjectPool::GetPooled(model), std::vector<GameObject*>{kept});

    ObjectPool::CreatePool(Template("idle"), 0);
    std::vector<GameObject*> list{kept};
    // With true the result is appended: the list already holds kept and receives it again, giving
    // 2 entries with no check for duplicates. With false the old contents are dropped first,
    // giving 1.
    ObjectPool::GetPooled(model, list, true);
    EXPECT_EQ(list.size(), 2u);
    ObjectPool::GetPooled(model, list, false);
    EXPECT_EQ(list.size(), 1u);

    std::vector<Marker*> markers;
    // The component form looks up the pool by the component's object and returns the matching
    // component of each copy.
    ObjectPool::GetPooled(model->GetComponent<Marker>(), markers, false);
    EXPECT_EQ(markers, std::vector<Marker*>{kept->GetComponent<Marker>()});
}

TEST_F(ObjectPoolTest, ManualStartupPoolsWaitForTheCallAndAreMadeOnce) {
    GameObject* model = Template("wheel");
    // The builder runs when the scene loads. No ObjectPool call comes before that, so the
    // component made here is the one instance() returns, under the name "Pool".
    SceneManager::Register("Start", 0, [model](Scene&) {
        auto* pool = GameObject::Create("Pool")->AddComponent<ObjectPool>();
        pool->startupPoolMode = Base::StartupPoolMode::CallManually;
        pool->startupPools.push_back({2, Ref<GameObject>(model)});
    });
    SceneManager::LoadScene("Start", LoadSceneMode::Additive);
    EXPECT_EQ(ObjectPool::instance()->gameObject()->name(), "Pool");
    EXPECT_EQ(ObjectPool::CountPooled(model), 0);
    ObjectPool::CreateStartupPools();
    // The repeated call adds nothing: the count stays at 2 instead of reaching 4.
    ObjectPool::CreateStartupPools();
    EXPECT_EQ(ObjectPool::CountPooled(model), 2);
}

TEST_F(ObjectPoolTest, RemovalByNameWaitsThenDestroysCopiesAndPools) {
    GameObject* model = Template("Tile");
    GameObject* other = Template("Rock");
    ObjectPool::CreatePool(model, 2);
    ObjectPool::CreatePool(other, 1);
    EXPECT_EQ(ObjectPool::GetPooledByName("Tile").size(), 2u);
    LogCapture capture;
    // Removal is delayed, so one Step still shows both copies, and running 0.1 s passes the 0.05 s
    // wait. The log line then reports 2 copies and 1 pool.
    ObjectPool::RemovePooledByName("Tile");
    Step();
    EXPECT_EQ(ObjectPool::CountPooled(model), 2); // not before 0.05 s
    engine->RunSeconds(0.1f);
    EXPECT_EQ(capture.Count("--RemovePooledByName 'Tile' realObj: 2   poolObj: 1"), 1);
    EXPECT_EQ(ObjectPool::CountPooled(model), 0);
    EXPECT_EQ(ObjectPool::CountPooled(other), 1);
    // Rock's single idle copy is the one child left, so removal went by name and did not touch the
    // other pool.
    EXPECT_EQ(PoolChildren(), 1);
}

TEST_F(ObjectPoolTest, ComponentFormsAndExtensionCallsWorkOnTheComponentsObject) {
    Marker* model = Template("bolt")->GetComponent<Marker>();
    Base::CreatePool(model, 1);
    auto* parent = GameObject::Create("holder");
    Marker* copy = Base::Spawn(model, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, model);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(Base::CountSpawned(model), 1);
    std::vector<Marker*> out;
    Base::GetSpawned(model, out, false);
    EXPECT_EQ(out, std::vector<Marker*>{copy});
    Base::Recycle(copy);
    EXPECT_EQ(Base::CountPooled(model), 1);
    // The pool's one copy was just recycled, so spawning hands back the same component instead of
    // making another.
    EXPECT_EQ(Base::Spawn(model, Vector3{0, 1, 0}), copy);
    Base::RecycleAll(model);
    EXPECT_EQ(Base::CountSpawned(model), 0);
}

namespace {
/// Recycles every copy of another template when its own copy goes back.
class ChainRecycler final : public Component {
    ENGINE_COMPONENT(ChainRecycler)

public:
    Ref<GameObject> other;
    // Runs while the pool is deactivating a copy, so RecycleAll is entered again from inside a
    // recycle that has not finished.
    void OnDisable() override {
        if (GameObject* model = other.get()) ObjectPool::RecycleAll(model);
    }
};
} // namespace

TEST_F(ObjectPoolTest, ARecycleThatRecyclesOthersMidLoopLeavesEveryCopyPooled) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "RecycleAll()" : "RecycleAll(model)");
        GameObject* sparks = Template(all ? "sparks-all" : "sparks");
        GameObject* smoke = Template(all ? "smoke-all" : "smoke");
        // Set on the template before its pool is made, so each smoke copy carries the reference to
        // sparks.
        smoke->AddComponent<ChainRecycler>()->other = sparks;
        ObjectPool::CreatePool(smoke, 2);
        ObjectPool::CreatePool(sparks, 3);
        for (int i = 0; i < 2; ++i) ObjectPool::Spawn(smoke);
        for (int i = 0; i < 3; ++i) ObjectPool::Spawn(sparks);
        if (all) {
            ObjectPool::RecycleAll();
        } else {
            // Only smoke is named here; the sparks copies get back to their pool through OnDisable
            // alone.
            ObjectPool::RecycleAll(smoke);
        }
        Step(); // destruction requested during the loop would happen now
        EXPECT_EQ(ObjectPool::CountSpawned(smoke), 0);
        EXPECT_EQ(ObjectPool::CountSpawned(sparks), 0);
        EXPECT_EQ(ObjectPool::CountPooled(smoke), 2);
        // A second recycle of an idle copy destroys it, so finding all 3 shows that the outer loop
        // did not recycle again what the nested call had already returned.
        EXPECT_EQ(ObjectPool::CountPooled(sparks), 3);
    }
}
