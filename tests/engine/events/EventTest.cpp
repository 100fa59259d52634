/*
 * Checks an event's handler list when it is changed during a call, copied, or searched by target
 * and method. Each Subscription owns its handler's registration, and its token names the same
 * handler for removal through the event itself.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(Events, HandlersMayUnsubscribeThemselvesAndOthersDuringNotification) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription second;
    // The lambda captures both subscriptions by reference and reads them only when invoked, so
    // they must be assigned before the first Invoke.
    Subscription first = e.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        first.Reset();
        e.Unsubscribe(second.token());
    });
    second = e.Subscribe([&](int) { calls.push_back("second"); });
    Subscription third = e.Subscribe([&](int) { calls.push_back("third"); });
    e.Invoke(1);
    e.Invoke(2);
    // The first handler removes the second before its turn comes, so "second" does not appear even
    // in the first round. The third handler runs in both rounds.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third", "third"}));
}

TEST(Events, CopiesHoldTheirOwnHandlers) {
    // Removing a handler from a copy (or clearing it) must not silence the original.
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "Clear" : "Unsubscribe");
        Event<> original;
        int hits = 0;
        Subscription subscription = original.Subscribe([&] { ++hits; });
        EventToken token = subscription.token();
        Event<> copy = original;
        if (clear) {
            copy.Clear();
        } else {
            EXPECT_TRUE(copy.Unsubscribe(token));
        }
        copy.Invoke();
        original.Invoke();
        // The copy has lost its handler, so the single hit comes from the original.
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
    Subscription aValue = e.Subscribe(&a, &Listener::OnValue);
    Subscription aOther = e.Subscribe(&a, &Listener::Other);
    Subscription bValue = e.Subscribe(&b, &Listener::OnValue);
    EXPECT_TRUE(e.Unsubscribe(&a, &Listener::Other));
    e.Invoke(1);
    // Other would have added 100, so a count of 1 shows that only OnValue is left on this target.
    EXPECT_EQ(a.hits, 1);
    // Returns how many handlers were removed, here the one belonging to b.
    EXPECT_EQ(e.UnsubscribeTarget(&b), 1);
    e.Invoke(1);
    EXPECT_EQ(a.hits, 2);
    EXPECT_EQ(b.hits, 1);
}
