/*
 * Exercises coroutines started on components: timed waits, next-frame waits, condition waits,
 * nested routines, and what becomes of a routine when its owner goes away. Small components expose
 * routines that raise counters once they get past a wait, and the tests step the engine and read
 * those counters or the returned handle. The last group counts constructions and destructions of a
 * captured object to see whether a routine releases what it owns.
 */
#include "engine/routine/Routine.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {
class RoutineTest : public testing_support::EngineTest {};
} // namespace

namespace {
class Waiter : public Component {
    ENGINE_COMPONENT(Waiter)

public:
    // Each counter is raised after the wait in its routine, so zero means the routine has not got
    // past that wait.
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
    // The scaled clock stands still for this whole second, so only the realtime wait can run out.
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
    // A wait of zero seconds still suspends, so nothing has been counted before the first frame.
    EXPECT_EQ(w->frames, 0);
    EXPECT_TRUE(parent.IsRunning());
    Step();
    EXPECT_EQ(w->frames, 1);
    // The child ends and its parent resumes within the same step; awaiting a child costs no extra
    // frame.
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
    // w went with its object, so only its handle is asked; w2 still exists and its counter can be
    // read too.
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
        // The lambda holds its own reference to the integer, so the condition does not depend on
        // the local variable for its lifetime.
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
    // Update raises ticks to 3 and the condition sees it in the same step; a check made before
    // Update would leave untilDone at 0 here.
    Step();
    EXPECT_EQ(p->untilDone, 1);
    EXPECT_EQ(p->whileDone, 0);
    Frames(2);
    EXPECT_EQ(p->whileDone, 1);
}

namespace {
/// Counts the live copies of what an awaited expression owns.
struct Owned {
    static inline int made = 0;
    static inline int gone = 0;
    Owned() { ++made; }
    // Copies and moves count as constructions because a moved-from object is still destroyed;
    // leaving one out would make alive() too low.
    Owned(const Owned&) { ++made; }
    Owned(Owned&&) noexcept { ++made; }
    ~Owned() { ++gone; }
    static int alive() { return made - gone; }
};

/// Awaits a routine or a condition whose captures own an `Owned`, in the forms
/// the game's routines use.
class OwningAwaiter : public Component {
    ENGINE_COMPONENT(OwningAwaiter)

public:
    enum class Form { NamedRoutine, NamedCondition, TemporaryRoutineArgument };
    int ticks = 0;
    void Update() override { ++ticks; }

    // The form picks where the Owned lives during the wait: in the closure passed to a named
    // routine, in a named condition, or in a temporary made inside the co_await expression.
    Routine Await(Form form) {
        switch (form) {
        case Form::NamedRoutine: {
            Routine call = CallLater([owned = Owned{}] {});
            co_await std::move(call);
            break;
        }
        case Form::NamedCondition: {
            auto tenTicks = [this, owned = Owned{}] { return ticks >= 10; };
            co_await WaitUntil{tenTicks};
            break;
        }
        case Form::TemporaryRoutineArgument: co_await CallLater([owned = Owned{}] {}); break;
        }
        // Reached only when the wait ran to its end; a routine dropped mid-wait leaves the count
        // alone.
        ++finished;
    }
    // Static, so it can still be read after the component has been destroyed.
    static inline int finished = 0;

private:
    // Taking the function by value puts it in the coroutine frame, where it outlives the caller's
    // argument across the wait.
    Routine CallLater(std::function<void()> action) {
        co_await WaitForSeconds{0.5f};
        action();
    }
};

class RoutineOwnershipTest : public RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        Owned::made = Owned::gone = 0;
        OwningAwaiter::finished = 0;
    }
    static OwningAwaiter* NewAwaiter() { return GameObject::Create("awaiter")->AddComponent<OwningAwaiter>(); }
};
} // namespace

// Each copy made for the wait is released once, whether the routine ends or its owner goes mid-wait.
TEST_F(RoutineOwnershipTest, NamedAwaitablesReleaseWhatTheyOwnOnce) {
    for (auto form : {OwningAwaiter::Form::NamedRoutine, OwningAwaiter::Form::NamedCondition}) {
        for (bool ownerGoesMidWait : {false, true}) {
            SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(form) << ", owner goes "
                                            << ownerGoesMidWait);
            // SetUp() runs once per test, not per combination, so the counters start again here.
            Owned::made = Owned::gone = 0;
            OwningAwaiter::finished = 0;
            OwningAwaiter* awaiter = NewAwaiter();
            RoutineHandle handle = awaiter->StartCoroutine(awaiter->Await(form));
            Step();
            EXPECT_GT(Owned::alive(), 0) << "the wait holds its capture";
            if (ownerGoesMidWait) Destroy(awaiter->gameObject());
            // One second is longer than the half-second wait in CallLater, and has to bring ten
            // ticks for the condition form.
            engine->RunSeconds(1.0f);
            EXPECT_FALSE(handle.IsRunning());
            EXPECT_EQ(OwningAwaiter::finished, ownerGoesMidWait ? 0 : 1);
            EXPECT_EQ(Owned::alive(), 0);
        }
    }
}

// GCC 12 destroys a lambda or aggregate made inside a co_await expression twice,
// so an awaited routine whose arguments own something is named before it is
// awaited. Should this start failing, the compiler no longer does so.
TEST_F(RoutineOwnershipTest, TemporaryLambdaInACoAwaitIsDestroyedTwiceByGcc12) {
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
    OwningAwaiter* awaiter = NewAwaiter();
    awaiter->StartCoroutine(awaiter->Await(OwningAwaiter::Form::TemporaryRoutineArgument));
    engine->RunSeconds(1.0f);
    EXPECT_EQ(OwningAwaiter::finished, 1);
    // One more destruction than constructions leaves made - gone at -1.
    EXPECT_EQ(Owned::alive(), -1);
#else
    GTEST_SKIP() << "only GCC 12 is known to destroy co_await temporaries twice";
#endif
}
