#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/events/ActionList.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)

public:
    Journal* journal = nullptr;
    std::string id = "r";
    std::function<void(Recorder&)> onUpdate;
    Ref<GameObject> partner;  // remapped on instantiation

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void RemapReferences(const ObjectRemap& map) override { map.Remap(partner); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(id + ":" + what);
    }
};

Journal WithoutPhysicsSteps(const Journal& j) {
    Journal out;
    for (const auto& e : j) {
        if (e.find("FixedUpdate") == std::string::npos) out.push_back(e);
    }
    return out;
}

class CoreTest : public testing_support::EngineTest {};

} // namespace

TEST_F(CoreTest, LifecycleOrder) {
    struct Case {
        const char* name;
        std::function<void(Journal&, Engine&)> run;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"active object",
         [](Journal& j, Engine& e) {
             auto* go = GameObject::Create("a");
             go->AddComponent<Recorder>()->journal = &j;
             e.Step();
         },
         // Awake/OnEnable ran with the default (null) journal inside AddComponent.
         {"r:Start", "r:Update", "r:LateUpdate"}},
        {"inactive template wakes on activation",
         [](Journal& j, Engine& e) {
             auto* tmpl = GameObject::Create("t");
             tmpl->SetActive(false);
             tmpl->AddComponent<Recorder>()->journal = &j;
             GameObject* copy = Instantiate(tmpl);
             e.Step();
             j.push_back("activate");
             copy->SetActive(true);
             e.Step();
         },
         {"activate", "r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}},
        {"destroyed before start never starts",
         [](Journal& j, Engine& e) {
             auto* go = GameObject::Create("d");
             go->SetActive(false);
             go->AddComponent<Recorder>()->journal = &j;
             go->SetActive(true);
             Destroy(go);
             e.Step();
         },
         {"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}},
        {"disabled during update misses its late update",
         [](Journal& j, Engine& e) {
             auto* go = GameObject::Create("u");
             go->SetActive(false);
             auto* r = go->AddComponent<Recorder>();
             r->journal = &j;
             r->onUpdate = [](Recorder& self) { self.SetEnabled(false); };
             go->SetActive(true);
             e.Step();
             e.Step();
         },
         {"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:OnDisable"}},
    };
    for (const auto& c : cases) {
        Journal journal;
        c.run(journal, *engine);
        EXPECT_EQ(WithoutPhysicsSteps(journal), c.expected) << c.name;
        SceneManager::UnloadAll();
    }
}

TEST_F(CoreTest, SceneBuilderConfiguresComponentsBeforeTheyWake) {
    Journal journal;
    SceneManager::Register("Start", 0, [&](Scene&) {
        auto* root = GameObject::Create("root");
        auto* child = GameObject::Create("child", root->transform());
        auto* a = root->AddComponent<Recorder>();
        a->journal = &journal;
        a->id = "root";
        auto* b = child->AddComponent<Recorder>();
        b->journal = &journal;
        b->id = "child";
    });
    ASSERT_TRUE(SceneManager::LoadScene("Start"));
    EXPECT_EQ(journal, (Journal{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    EXPECT_EQ(GameObject::Find("root/child")->name(), "child");
    SceneManager::UnloadAll();  // before the journal goes
}

TEST_F(CoreTest, InstantiateCopiesSettingsChildrenAndInnerReferences) {
    auto* tmpl = GameObject::Create("car");
    auto* wheel = GameObject::Create("wheel", tmpl->transform());
    wheel->transform()->SetLocalPosition({1, 0, 2});
    auto* rec = tmpl->AddComponent<Recorder>();
    rec->id = "car";
    rec->partner = Ref<GameObject>(wheel);
    GameObject* copy = Instantiate(tmpl, Vector3{10, 0, 0}, Quaternion::identity());
    ASSERT_NE(copy, tmpl);
    auto* copyRec = copy->GetComponent<Recorder>();
    ASSERT_NE(copyRec, nullptr);
    EXPECT_EQ(copyRec->id, "car");
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* copyWheel = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copyRec->partner.get(), copyWheel);
    EXPECT_NEAR(copyWheel->transform()->position().x, 11.0f, 1e-5f);
}

TEST_F(CoreTest, HandlesReadEmptyAfterDestroyAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("x");
    auto* rec = go->AddComponent<Recorder>();
    Ref<GameObject> objectRef(go);
    Ref<Recorder> componentRef(rec);
    Destroy(go);
    EXPECT_TRUE(objectRef);  // still there until the frame ends
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(GameObject::Find("x"), nullptr);
}

namespace {
class Waiter : public Component {
    ENGINE_COMPONENT(Waiter)

public:
    int scaled = 0, unscaled = 0, frames = 0, afterChild = 0;
    Routine Scaled() {
        co_await WaitForSeconds{0.5f};
        ++scaled;
    }
    Routine Unscaled() {
        co_await WaitForSecondsRealtime{0.5f};
        ++unscaled;
    }
    Routine ZeroWait() {
        co_await WaitForSeconds{0.0f};
        ++frames;
    }
    Routine Child() { co_await NextFrame{}; }
    Routine Parent() {
        co_await Child();
        ++afterChild;
    }
};
} // namespace

TEST_F(CoreTest, WaitsAtTimeScaleZero) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Time::SetTimeScale(0.0f);
    w->StartCoroutine(w->Scaled());
    w->StartCoroutine(w->Unscaled());
    engine->RunSeconds(1.0f);
    EXPECT_EQ(w->unscaled, 1);
    EXPECT_EQ(w->scaled, 0);
    Time::SetTimeScale(1.0f);
    engine->RunSeconds(0.6f);
    EXPECT_EQ(w->scaled, 1);
}

TEST_F(CoreTest, ZeroSecondWaitYieldsOneFrameAndChildRoutinesAreAwaited) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->ZeroWait());
    RoutineHandle parent = w->StartCoroutine(w->Parent());
    EXPECT_EQ(w->frames, 0);
    EXPECT_TRUE(parent.IsRunning());
    Step();
    EXPECT_EQ(w->frames, 1);
    EXPECT_EQ(w->afterChild, 1);
    EXPECT_FALSE(parent.IsRunning());
}

TEST_F(CoreTest, RoutineOfADestroyedOrDisabledOwnerNeverResumes) {
    auto* go = GameObject::Create("w");
    auto* w = go->AddComponent<Waiter>();
    RoutineHandle h = w->StartCoroutine(w->Scaled());
    auto* w2 = GameObject::Create("w2")->AddComponent<Waiter>();
    RoutineHandle h2 = w2->StartCoroutine(w2->Scaled());
    Destroy(go);
    w2->SetEnabled(false);
    Frames(60);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_EQ(w2->scaled, 0);
    // Starting on an inactive object is refused.
    w2->gameObject()->SetActive(false);
    EXPECT_FALSE(w2->StartCoroutine(w2->Scaled()).IsRunning());
}

TEST_F(CoreTest, AsyncSceneLoadReportsProgressInOrder) {
    std::vector<std::string> notes;
    SceneManager::Register("Menu", 1, [](Scene&) { GameObject::Create("menu-root"); });
    auto loadedToken = SceneManager::sceneLoaded.Subscribe([&](Scene* s, LoadSceneMode) { notes.push_back("loaded " + s->name()); });
    auto op = SceneManager::LoadSceneAsync("Menu");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    op->completed.Subscribe([&](AsyncOperation&) { notes.push_back("completed"); });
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
    EXPECT_EQ(notes, (std::vector<std::string>{"loaded Menu", "completed"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    SceneManager::sceneLoaded.Unsubscribe(loadedToken);
}

TEST_F(CoreTest, AnUnloadHandlerMayLoadASingleScene) {
    SceneManager::Register("A", 0, [](Scene&) {});
    SceneManager::Register("B", 1, [](Scene&) { GameObject::Create("in B"); });
    SceneManager::LoadScene("A");
    bool loadedFromHandler = false;
    EventToken token = SceneManager::sceneUnloaded.Subscribe([&](Scene*) {
        if (loadedFromHandler) return;
        loadedFromHandler = true;
        SceneManager::LoadScene("B");
    });
    SceneManager::LoadScene("B");
    SceneManager::sceneUnloaded.Unsubscribe(token);
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(GameObject::FindObjectsOfType<Transform>().size(), 1u);
}

TEST_F(CoreTest, UnknownSceneIsReportedAsFailure) {
    LogCapture capture;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Nowhere"), 2);
}

TEST_F(CoreTest, SingleLoadKeepsPersistentObjects) {
    SceneManager::Register("A", 0, [](Scene&) {
        GameObject::Create("temp");
        DontDestroyOnLoad(GameObject::Create("keeper"));
    });
    SceneManager::Register("B", 1, [](Scene&) {});
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B");
    EXPECT_EQ(GameObject::Find("temp"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(Events, HandlersMayUnsubscribeThemselvesAndOthersDuringNotification) {
    Event<int> e;
    std::vector<std::string> calls;
    EventToken second;
    EventToken first = e.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.Unsubscribe(first);
        e.Unsubscribe(second);
    });
    second = e.Subscribe([&](int) { calls.push_back("second"); });
    e.Subscribe([&](int) { calls.push_back("third"); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third", "third"}));
}

TEST(Events, CopiesHoldTheirOwnHandlers) {
    // Removing a handler from a copy (or clearing it) must not silence the original.
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "Clear" : "Unsubscribe");
        Event<> original;
        int hits = 0;
        EventToken token = original.Subscribe([&] { ++hits; });
        Event<> copy = original;
        if (clear) {
            copy.Clear();
        } else {
            EXPECT_TRUE(copy.Unsubscribe(token));
        }
        copy.Invoke();
        original.Invoke();
        EXPECT_EQ(hits, 1);
    }
}

namespace {
struct Listener {
    int hits = 0;
    void OnValue(int v) { hits += v; }
    void Other(int) { hits += 100; }
};
} // namespace

TEST(Events, RemoveByTargetAndMethod) {
    Event<int> e;
    Listener a, b;
    e.Subscribe(&a, &Listener::OnValue);
    e.Subscribe(&a, &Listener::Other);
    e.Subscribe(&b, &Listener::OnValue);
    EXPECT_TRUE(e.Unsubscribe(&a, &Listener::Other));
    e.Invoke(1);
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(e.UnsubscribeTarget(&b), 1);
    e.Invoke(1);
    EXPECT_EQ(a.hits, 2);
    EXPECT_EQ(b.hits, 1);
}

TEST_F(CoreTest, ActionListCallsOperationsAndSkipsTargetsThatAreGone) {
    ActionRegistry::Register<Recorder>("Rename", [](Recorder& r, const ActionArgument& a) {
        r.id = std::get<std::string>(a);
    });
    auto* a = GameObject::Create("a");
    auto* rec = a->AddComponent<Recorder>();
    auto* b = GameObject::Create("b");
    ActionList list;
    list.AddBinding(a, "Recorder", "Rename", std::string("renamed"));
    list.AddBinding(b, "GameObject", "SetActive", false);
    list.AddDynamicBinding(a, "GameObject", "SetActive");
    list.Invoke(true);
    EXPECT_EQ(rec->id, "renamed");
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    DestroyImmediate(b);
    list.Invoke(false);  // b is gone: skipped without a crash
    EXPECT_FALSE(a->activeSelf());
    // A component waiting to be destroyed at the end of the frame is not called.
    Destroy(rec);
    ActionList rename;
    rename.AddBinding(a, "Recorder", "Rename", std::string("again"));
    LogCapture capture;
    rename.Invoke();
    EXPECT_EQ(rec->id, "renamed");
}

namespace {
class Poller : public Component {
    ENGINE_COMPONENT(Poller)

public:
    int ticks = 0, untilDone = 0, whileDone = 0;
    void Update() override { ++ticks; }
    Routine Until() {
        co_await WaitUntil{[this] { return ticks >= 3; }};
        ++untilDone;
    }
    Routine While() {
        // A named condition may own what it captures.
        auto owned = std::make_shared<int>(5);
        auto keepWaiting = [this, owned] { return ticks < *owned; };
        co_await WaitWhile{keepWaiting};
        ++whileDone;
    }
};
} // namespace

TEST_F(CoreTest, ConditionWaitsAreCheckedOnceAFrameAfterUpdate) {
    auto* p = GameObject::Create("p")->AddComponent<Poller>();
    p->StartCoroutine(p->Until());
    p->StartCoroutine(p->While());
    Frames(2);
    EXPECT_EQ(p->untilDone, 0);
    Step();
    EXPECT_EQ(p->untilDone, 1);
    EXPECT_EQ(p->whileDone, 0);
    Frames(2);
    EXPECT_EQ(p->whileDone, 1);
}
