/*
 * Checks an event dispatcher that keeps listeners by event number in three stages and calls them
 * early, normal, then late. Tests register callbacks, post events with or without a payload and
 * look at the calls made or at the stage maps. Removing a callback leaves an empty entry behind,
 * which the next post of that event clears away.
 */
#include "framework/core/EventDispatcher.h"

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base::Observer;
using namespace engine;

namespace {

class EventDispatcherTest : public testing_support::EngineTest {
protected:
    EventDispatcher& Dispatcher() { return *EventDispatcher::Instance(); }
};

class Counter final : public Component {
    ENGINE_COMPONENT(Counter)

public:
    int hits = 0;
    void OnEvent(const std::any&) { ++hits; }
};

} // namespace

TEST_F(EventDispatcherTest, StagesRunEarlyNormalLateAndACallbackRegisteredTwiceRunsTwice) {
    std::vector<std::string> calls;
    // The cast throws unless the payload holds an int, so this callback works only for posts that
    // pass one.
    DispatcherCallback early(
        [&](const std::any& p) { calls.push_back("early " + std::to_string(std::any_cast<int>(p))); });
    DispatcherCallback normal([&](const std::any&) { calls.push_back("normal"); });
    // Registered in the order late, normal, early, so the expected result can come only from the
    // stages and not from registration order.
    Dispatcher().RegisterListener(7, early, DispatcherType::Late);
    Dispatcher().RegisterListener(7, normal, DispatcherType::Normal);
    Dispatcher().RegisterListener(7, early, DispatcherType::Early);
    Dispatcher().RegisterListener(7, normal, static_cast<DispatcherType>(5)); // unknown stage: ignored
    Dispatcher().PostEvent(7, 3);
    Dispatcher().PostEvent(8, 3); // never registered
    EXPECT_EQ(calls, (std::vector<std::string>{"early 3", "normal", "early 3"}));
}

TEST_F(EventDispatcherTest, RemovalClearsEveryStageAndThePostDropsTheEmptyEntry) {
    int hits = 0;
    DispatcherCallback callback([&](const std::any&) { ++hits; });
    // Adds 100 instead of 1, so a wrong total shows which callback was still registered.
    DispatcherCallback other([&](const std::any&) { hits += 100; });
    Dispatcher().RegisterListener(1, callback, DispatcherType::Early);
    Dispatcher().RegisterListener(1, callback, DispatcherType::Late);
    Dispatcher().RegisterListener(1, other, DispatcherType::Normal);
    // One call removes the callback from both stages it was added to; no stage is named.
    Dispatcher().RemoveListener(1, callback);
    Dispatcher().RemoveListener(1, other);
    EXPECT_EQ(Dispatcher().earlyListeners().count(1), 1u); // kept until the next post
    Dispatcher().PostEvent(1);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(Dispatcher().earlyListeners().empty());
    EXPECT_TRUE(Dispatcher().normalListeners().empty());
    EXPECT_TRUE(Dispatcher().lateListeners().empty());
}

TEST_F(EventDispatcherTest, MethodCallbacksCompareByTargetAndMethodAndSkipDestroyedTargets) {
    auto* a = GameObject::Create("a")->AddComponent<Counter>();
    auto* b = GameObject::Create("b")->AddComponent<Counter>();
    Dispatcher().RegisterListener(2, DispatcherCallback(a, &Counter::OnEvent), DispatcherType::Normal);
    Dispatcher().RegisterListener(2, DispatcherCallback(b, &Counter::OnEvent), DispatcherType::Normal);
    // This is a newly built callback, equal to the registered one by target and method. The one
    // for b has the same method but another target and must stay.
    Dispatcher().RemoveListener(2, DispatcherCallback(a, &Counter::OnEvent));
    Dispatcher().PostEvent(2);
    EXPECT_EQ(a->hits, 0);
    EXPECT_EQ(b->hits, 1);
    DestroyImmediate(b->gameObject());
    Dispatcher().PostEvent(2); // b is gone: skipped, no crash
    EXPECT_EQ(Dispatcher().normalListeners().count(2), 0u) << "the dead listener is dropped, not kept";
}

TEST_F(EventDispatcherTest, ExtensionsForwardUntilTheDispatcherIsGone) {
    auto* caller = GameObject::Create("button")->AddComponent<Counter>();
    int hits = 0;
    DispatcherCallback callback([&](const std::any&) { ++hits; });
    RegisterListener(caller, 4, callback, DispatcherType::Normal);
    PostEvent(caller, 4);
    EXPECT_EQ(hits, 1);
    // After the engine quits, the three forwarding functions must do nothing: no exception, and
    // the count stays at 1.
    engine->Quit();
    PostEvent(caller, 4, 1);
    RemoveListener(caller, 4, callback);
    ClearAllListener(caller);
    EXPECT_EQ(hits, 1);
}
