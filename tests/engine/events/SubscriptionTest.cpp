#include "engine/events/Subscription.h"

#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace engine;

namespace {

/// A listener that is no engine object: nothing but its subscription stops
/// the event from calling into it once it is gone.
struct Gauge {
    explicit Gauge(Event<int>& source, std::vector<int>& seen)
        : seen_(seen), subscription_(source.Subscribe([this](int v) { seen_.push_back(v); })) {}
    std::vector<int>& seen_;
    Subscription subscription_;
};

} // namespace

TEST(Subscription, ADestroyedListenerIsNoLongerCalled) {
    Event<int> speed;
    std::vector<int> seen;
    auto gauge = std::make_unique<Gauge>(speed, seen);
    speed.Invoke(1);
    gauge.reset();
    speed.Invoke(2); // would call into the freed gauge without its subscription
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_TRUE(speed.empty());
}

TEST(Subscription, EveryWayOfLettingGoRemovesTheHandlerOnce) {
    enum class End { Destroy, Reset, AssignAnother, MoveAway };
    for (End end : {End::Destroy, End::Reset, End::AssignAnother, End::MoveAway}) {
        SCOPED_TRACE(static_cast<int>(end));
        Event<> e;
        int first = 0;
        int second = 0;
        std::optional<Subscription> moved;
        {
            Subscription s = e.Subscribe([&] { ++first; });
            EXPECT_TRUE(s.active());
            switch (end) {
            case End::Destroy: break;
            case End::Reset: s.Reset(); break;
            case End::AssignAnother: s = e.Subscribe([&] { ++second; }); break;
            case End::MoveAway: moved.emplace(std::move(s)); break;
            }
            e.Invoke();
        }
        e.Invoke();
        const bool kept = end == End::MoveAway;
        EXPECT_EQ(first, kept ? 2 : (end == End::Destroy ? 1 : 0));
        EXPECT_EQ(second, end == End::AssignAnother ? 1 : 0);
        EXPECT_EQ(e.count(), kept ? 1 : 0);
        moved.reset();
        EXPECT_TRUE(e.empty());
    }
}

TEST(Subscription, OutlivingItsEventOrItsHandlerIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
        Subscription other = e.Subscribe([] {});
        e.Unsubscribe(other.token());
        EXPECT_FALSE(other.active());
    }
    EXPECT_FALSE(s.active());
    s.Reset();

    // A moved event keeps its handlers and their subscriptions.
    Event<> original;
    int hits = 0;
    Subscription held = original.Subscribe([&] { ++hits; });
    Event<> moved = std::move(original);
    moved.Invoke();
    held.Reset();
    moved.Invoke();
    EXPECT_EQ(hits, 1);
}

TEST(Subscription, ReleasingLeavesTheHandlerToTheEventAndCopiesOwnNothing) {
    Event<> e;
    int hits = 0;
    Subscription s = e.Subscribe([&] { ++hits; });
    Subscription copy = s; // a listener copied from a template subscribes for itself
    EXPECT_FALSE(copy.active());
    copy.Reset();
    EventToken token = s.Release();
    s.Reset();
    e.Invoke();
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(e.Unsubscribe(token));

    // The copy of an event holds its own handlers; subscriptions stay with the original.
    Subscription onOriginal = e.Subscribe([&] { ++hits; });
    Event<> eventCopy = e;
    onOriginal.Reset();
    eventCopy.Invoke();
    e.Invoke();
    EXPECT_EQ(hits, 2);
}
