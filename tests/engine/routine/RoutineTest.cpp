#include "engine/routine/Routine.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class RoutineTest : public testing_support::EngineTest {};
} // namespace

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

TEST_F(RoutineTest, WaitsAtTimeScaleZero) {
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

TEST_F(RoutineTest, ZeroSecondWaitYieldsOneFrameAndChildRoutinesAreAwaited) {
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

TEST_F(RoutineTest, RoutineOfADestroyedOrDisabledOwnerNeverResumes) {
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

TEST_F(RoutineTest, ConditionWaitsAreCheckedOnceAFrameAfterUpdate) {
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
