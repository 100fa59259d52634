/*
 * Checks the object model and the frame loop. A journal-writing component and a journal-writing
 * system record which hooks run, and the tests compare the exact sequence with a list. Other tests
 * cover instantiation, handles to destroyed objects, action lists called by name, physics message
 * masks and transform versions. Journals are locals that components and systems point to, so
 * whatever writes to them has to be silenced or destroyed before they go out of scope.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/events/ActionList.h"
#include "engine/events/Event.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes each lifecycle hook to the journal as "id:hook". A null journal keeps it silent, so hooks
// that run inside AddComponent on an active object leave no entry. Tests that want Awake recorded
// must set the journal before the object wakes.
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)

public:
    Journal* journal = nullptr;
    std::string id = "r";
    // Runs inside Update, after the entry is written, so a test can change the component in the
    // middle of a frame.
    std::function<void(Recorder&)> onUpdate;
    Ref<GameObject> partner; // remapped on instantiation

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
    // Without this, the partner of an instantiated copy would go on pointing at the object inside
    // the template.
    void RemapReferences(const ObjectRemap& map) override { map.Remap(partner); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(id + ":" + what);
    }
};

// Removes the FixedUpdate entries and keeps the order of the rest, so the expected lists do not
// depend on how many physics steps fall into a frame.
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
             // Made inactive before the component is added, so Awake has not run when the journal
             // is set. The copy is inactive too and takes over the journal pointer.
             tmpl->SetActive(false);
             tmpl->AddComponent<Recorder>()->journal = &j;
             GameObject* copy = Instantiate(tmpl);
             e.Step();
             // A marker between the two steps. It is expected first in the list, which proves that
             // the step before activation recorded nothing.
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
             // Activation has already run Awake and OnEnable, but Start waits for the next step.
             // The destroy request comes before that, so only the two closing hooks follow.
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
             // Disabling calls OnDisable at once, and the LateUpdate of the same frame is skipped.
             // The second step adds nothing, which shows that the component stays off.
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
        // The recorders still point at this loop's journal, and their closing hooks write to it.
        // Unloading here, after the comparison, destroys them while the journal exists and gives
        // the next case an empty scene.
        SceneManager::UnloadAll();
    }
}

TEST_F(CoreTest, SceneBuilderConfiguresComponentsBeforeTheyWake) {
    Journal journal;
    // Objects made inside the builder wake only after it returns, the parent before the child. If
    // they woke in AddComponent, the journal would still be null and nothing would be recorded.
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
    SceneManager::UnloadAll(); // before the journal goes
}

TEST_F(CoreTest, InstantiateCopiesSettingsChildrenAndInnerReferences) {
    auto* tmpl = GameObject::Create("car");
    auto* wheel = GameObject::Create("wheel", tmpl->transform());
    wheel->transform()->SetLocalPosition({1, 0, 2});
    auto* rec = tmpl->AddComponent<Recorder>();
    rec->id = "car";
    // Points to an object inside the template's own hierarchy, which is the kind of reference that
    // must be redirected to the matching object of the copy.
    rec->partner = Ref<GameObject>(wheel);
    GameObject* copy = Instantiate(tmpl, Vector3{10, 0, 0}, Quaternion::identity());
    ASSERT_NE(copy, tmpl);
    auto* copyRec = copy->GetComponent<Recorder>();
    ASSERT_NE(copyRec, nullptr);
    EXPECT_EQ(copyRec->id, "car");
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* copyWheel = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copyRec->partner.get(), copyWheel);
    // The copy stands at x = 10 without rotation and the wheel keeps its local x of 1, so its
    // world x is 11.
    EXPECT_NEAR(copyWheel->transform()->position().x, 11.0f, 1e-5f);
}

TEST_F(CoreTest, HandlesReadEmptyAfterDestroyAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("x");
    auto* rec = go->AddComponent<Recorder>();
    Ref<GameObject> objectRef(go);
    Ref<Recorder> componentRef(rec);
    Destroy(go);
    EXPECT_TRUE(objectRef); // still there until the frame ends
    // The step ends the frame, which carries out the destruction. The component goes with its
    // object, so both handles read empty.
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(GameObject::Find("x"), nullptr);
}

TEST_F(CoreTest, ActionListCallsOperationsAndSkipsTargetsThatAreGone) {
    // Makes the operation callable by component and method name. The argument is a variant, and
    // std::get throws if a binding stores something other than a string.
    ActionRegistry::Register<Recorder>("Rename",
                                       [](Recorder& r, const ActionArgument& a) { r.id = std::get<std::string>(a); });
    auto* a = GameObject::Create("a");
    auto* rec = a->AddComponent<Recorder>();
    auto* b = GameObject::Create("b");
    ActionList list;
    list.AddBinding(a, "Recorder", "Rename", std::string("renamed"));
    list.AddBinding(b, "GameObject", "SetActive", false);
    // A dynamic binding passes on the value given to Invoke, while the bindings above carry their
    // own. Invoke(true) therefore leaves a active although b is switched off with its stored
    // false.
    list.AddDynamicBinding(a, "GameObject", "SetActive");
    list.Invoke(true);
    EXPECT_EQ(rec->id, "renamed");
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    DestroyImmediate(b);
    list.Invoke(false); // b is gone: skipped without a crash
    EXPECT_FALSE(a->activeSelf());
    // A component waiting to be destroyed at the end of the frame is not called.
    Destroy(rec);
    ActionList rename;
    rename.AddBinding(a, "Recorder", "Rename", std::string("again"));
    LogCapture capture;
    rename.Invoke();
    // The component still exists at this point because no frame has ended, so an unchanged id
    // shows that the call was skipped.
    EXPECT_EQ(rec->id, "renamed");
}

namespace {

// Notes each hook of a system in the journal.
class JournalSystem final : public EngineSystem {
public:
    explicit JournalSystem(Journal& journal) : journal_(journal) {}
    void OnFixedStep(float) override { journal_.push_back("system:OnFixedStep"); }
    void OnBeforeUpdate() override { journal_.push_back("system:OnBeforeUpdate"); }
    void OnUpdate() override { journal_.push_back("system:OnUpdate"); }
    void OnLateFrame() override { journal_.push_back("system:OnLateFrame"); }

private:
    Journal& journal_;
};

} // namespace

TEST_F(CoreTest, SystemsStepAroundTheComponentsOfAFrame) {
    Journal j;
    engine->AddSystem(std::make_unique<JournalSystem>(j));
    auto* recorder = GameObject::Create("a")->AddComponent<Recorder>();
    recorder->journal = &j;
    // This step length yields exactly one physics step, so FixedUpdate and OnFixedStep each appear
    // once in the expected list.
    engine->Step(0.02f);
    EXPECT_EQ(j, (Journal{"r:Start", "r:FixedUpdate", "system:OnFixedStep", "system:OnBeforeUpdate", "r:Update",
                          "system:OnUpdate", "r:LateUpdate", "system:OnLateFrame"}));
    recorder->journal = nullptr;
    engine.reset(); // before the journal the system writes to
}

namespace {

// These four types differ only in the physics handlers they override or inherit. The test below
// compares the message mask of each with the handlers it has.
struct NoHandlers : Component {
    ENGINE_COMPONENT(NoHandlers)
};
struct EnterOnly : Component {
    ENGINE_COMPONENT(EnterOnly)
public:
    void OnCollisionEnter(const Collision&) override {}
};
// Adds one handler to an inherited one, so its mask must hold both bits.
struct TriggerExitFromBase : EnterOnly {
    ENGINE_COMPONENT(TriggerExitFromBase)
public:
    void OnTriggerExit(Collider&) override {}
};
struct InheritsEnter final : EnterOnly {
    ENGINE_COMPONENT(InheritsEnter)
};

} // namespace

TEST_F(CoreTest, ComponentsNameThePhysicsMessagesTheyHandle) {
    auto* object = GameObject::Create("Object");
    const struct {
        Component* component;
        unsigned messages;
    } cases[] = {
        {object->transform(), 0u},
        {object->AddComponent<NoHandlers>(), 0u},
        {object->AddComponent<EnterOnly>(), kCollisionEnter},
        {object->AddComponent<InheritsEnter>(), kCollisionEnter},
        {object->AddComponent<TriggerExitFromBase>(), kCollisionEnter | kTriggerExit},
    };
    for (const auto& c : cases) EXPECT_EQ(c.component->contactMessages(), c.messages) << c.component->TypeName();
    // The object's mask combines those of its components. Enter and exit come from different types
    // but both must show here.
    EXPECT_EQ(object->contactMessages(), kCollisionEnter | kTriggerExit);
}

TEST_F(CoreTest, WorldVersionMovesWithEveryChangeUpTheChainAndOnlyThen) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    auto* other = GameObject::Create("Other");
    Transform* t = child->transform();
    // The cases run in order on the same transform and build on one another. After the new parent
    // is set, moving Root must no longer count, while rotating Other must.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool moves;
    } cases[] = {
        {"reading the pose", [&] { (void)t->position(), (void)t->rotation(), (void)t->lossyScale(); }, false},
        {"sibling order", [&] { t->SetAsFirstSibling(); }, false},
        {"own local position",
         [&] {
             t->SetLocalPosition({1, 0, 0});
         },
         true},
        {"own world rotation",
         [&] {
             t->SetRotation(Quaternion::Euler({0, 30, 0}));
         },
         true},
        {"parent's scale",
         [&] {
             root->transform()->SetLocalScale({2, 2, 2});
         },
         true},
        {"parent's world position",
         [&] {
             root->transform()->SetPosition({0, 5, 0});
         },
         true},
        {"a new parent", [&] { t->SetParent(other->transform()); }, true},
        {"the old parent moving",
         [&] {
             root->transform()->SetLocalEulerAngles({0, 90, 0});
         },
         false},
        {"the new parent rotating",
         [&] {
             other->transform()->SetLocalRotation(Quaternion::Euler({0, 0, 45}));
         },
         true},
    };
    for (const auto& c : cases) {
        const auto before = t->worldVersion();
        c.apply();
        // Only whether the version changed matters, not by how much, so a change may raise it by
        // more than one.
        EXPECT_EQ(t->worldVersion() != before, c.moves) << c.change;
    }
}
