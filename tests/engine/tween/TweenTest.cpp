/*
 * Drives tweens by stepping the engine with chosen time spans, then checks the tweened values and
 * how often each callback ran. CountedFloat builds the usual linear float tween and ties its
 * callbacks to a Counts record, which most of the tests read. Sequences, delays, loops, stopping
 * and the two clocks are covered on top of that. The last two tests need no engine and check the
 * easing functions and curves directly.
 */
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Counts {
    int start = 0;
    int update = 0;
    int step = 0;
    int complete = 0;
};

class TweenTest : public testing_support::EngineTest {
protected:
    // Frames longer than the usual cap keep the timelines readable.
    void SetUp() override {
        EngineTest::SetUp();
        // Steps here are as long as 5 seconds. A smaller cap would shorten them, and the expected
        // values would no longer fit.
        Time::SetMaximumDeltaTime(10.0f);
    }
    // The tween keeps references to value and counts, so both must live until it has ended. The
    // tween is returned so that callers can chain more settings.
    Tweener<float>& CountedFloat(float& value, float end, float duration, Counts& counts) {
        auto& tween = Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        tween.SetEase(Ease::Linear)
            .OnStart([&counts] { ++counts.start; })
            .OnUpdate([&counts] { ++counts.update; })
            .OnStepComplete([&counts] { ++counts.step; })
            .OnComplete([&counts] { ++counts.complete; });
        return tween;
    }
};

TEST_F(TweenTest, StopModesByTargetAndById) {
    struct Case {
        TweenStop how;
        bool byId;
        float value; // after stopping at half way
        int completes;
        int updatesAdded;
    };
    // Each way of stopping is tried by target and by id at the half-way value 5. Kill leaves 5,
    // Complete goes to 10 with one more update and one completion, and JumpToEnd goes to 10
    // without either callback.
    const Case cases[] = {
        {TweenStop::Kill, false, 5.0f, 0, 0},       {TweenStop::Kill, true, 5.0f, 0, 0},
        {TweenStop::Complete, false, 10.0f, 1, 1},  {TweenStop::Complete, true, 10.0f, 1, 1},
        {TweenStop::JumpToEnd, false, 10.0f, 0, 0}, {TweenStop::JumpToEnd, true, 10.0f, 0, 0},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("target");
        float value = 0.0f;
        Counts counts;
        CountedFloat(value, 10.0f, 1.0f, counts).SetTarget(go).SetId(std::string("number"));
        engine->Step(0.5f);
        ASSERT_FLOAT_EQ(value, 5.0f);
        // The half-second step has already counted updates, so only the difference shows what the
        // stop itself added.
        const int updatesBefore = counts.update;
        const int stopped = c.byId ? Tweens::Stop(TweenId{std::string("number")}, c.how) : Tweens::Stop(go, c.how);
        EXPECT_EQ(stopped, 1);
        EXPECT_FLOAT_EQ(value, c.value) << static_cast<int>(c.how);
        EXPECT_EQ(counts.complete, c.completes);
        EXPECT_EQ(counts.update - updatesBefore, c.updatesAdded);
        EXPECT_EQ(counts.start, 1);
        // Stopped is stopped: later frames change nothing.
        engine->Step(1.0f);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(counts.complete, c.completes);
        EXPECT_FALSE(Tweens::IsTweening(go));
        DestroyImmediate(go);
    }
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillStartsAndCompletes) {
    float value = 0.0f;
    Counts counts;
    Tween& tween = CountedFloat(value, 3.0f, 1.0f, counts).SetDelay(2.0f);
    // The handle can still be asked about the tween after it has ended, which the last check does.
    TweenHandle handle(tween);
    engine->Step(1.0f);
    EXPECT_EQ(counts.start, 0);
    // Only 1 of the 2 seconds of delay has passed. Completing skips the rest, yet the start
    // callback still runs once.
    handle.Complete();
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(counts.complete, 1);
    engine->Step(0.1f);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, UnscaledClockRunsWhilePausedAndScaledDoesNot) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweens::Between<float>(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Between<float>(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled(true);
    Time::SetTimeScale(0.0f);
    engine->Step(0.25f);
    engine->Step(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(2.0f);
    // At time scale 2 the quarter second counts as 0.5 for the scaled tween, which stood at 0. The
    // unscaled one goes from 0.5 to 0.75.
    engine->Step(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    // The time scale is static, so it is put back to normal.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, InactiveTargetKeepsTweeningAndDestroyedTargetEndsSilently) {
    GameObject* go = GameObject::Create("mover");
    Counts counts;
    auto& tween = TweenLocalMoveX(*go->transform(), 4.0f, 1.0f);
    tween.SetEase(Ease::Linear).OnUpdate([&] { ++counts.update; }).OnComplete([&] { ++counts.complete; });
    go->SetActive(false);
    engine->Step(0.5f);
    // Half of the way from 0 to 4, although the object is inactive.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2.0f);
    EXPECT_EQ(counts.update, 1);

    Destroy(go);
    engine->Step(0.1f); // destroyed at the end of this frame
    engine->Step(0.1f);
    engine->Step(1.0f);
    // The object lives until the end of the frame after Destroy, so that frame adds a second
    // update. The later steps add none and do not complete the tween, even though they pass its
    // end.
    EXPECT_EQ(counts.update, 2);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartAndYoyoWithStepCallbacks) {
    float restart = 0.0f;
    float yoyo = 0.0f;
    Counts restartCounts;
    Counts yoyoCounts;
    CountedFloat(restart, 1.0f, 1.0f, restartCounts).From(0.0f).SetLoops(3, LoopType::Restart);
    CountedFloat(yoyo, 1.0f, 1.0f, yoyoCounts).From(0.0f).SetLoops(3, LoopType::Yoyo);
    engine->Step(1.25f);
    // At 1.25 seconds both are a quarter into the second loop. Restart counts up again from 0,
    // while Yoyo runs back from 1 and is at 0.75.
    EXPECT_FLOAT_EQ(restart, 0.25f);
    EXPECT_FLOAT_EQ(yoyo, 0.75f);
    EXPECT_EQ(restartCounts.step, 1);
    engine->Step(1.0f);
    EXPECT_FLOAT_EQ(restart, 0.25f);
    // At 2.25 seconds the third loop has begun, and Yoyo is moving forward again.
    EXPECT_FLOAT_EQ(yoyo, 0.25f);
    // This step goes far past the end at 3 seconds. Both stop at 1, since an odd number of Yoyo
    // loops ends on the far side, and the last loop also counts as a step.
    engine->Step(5.0f);
    EXPECT_FLOAT_EQ(restart, 1.0f);
    EXPECT_FLOAT_EQ(yoyo, 1.0f);
    EXPECT_EQ(restartCounts.step, 3);
    EXPECT_EQ(yoyoCounts.step, 3);
    EXPECT_EQ(restartCounts.complete, 1);
    EXPECT_EQ(restartCounts.start, 1);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
    GameObject* go = GameObject::Create("text");
    Transform& t = *go->transform();
    std::vector<std::string> journal;
    Sequence& s = Tweens::NewSequence();
    // The timeline is the first move and the scale from 0 to 1 second, the second move from 1 to
    // 3, and an empty interval to 3.5, where the end callback sits.
    s.Append(TweenLocalMoveX(t, 50.0f, 1.0f).SetEase(Ease::Linear))
        .Join(TweenScaleX(t, 2.0f, 1.0f).SetEase(Ease::Linear))
        .Append(TweenLocalMoveX(t, -50.0f, 2.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { journal.push_back("end callback"); })
        .InsertCallback(0.0f, [&] { journal.push_back("first"); });
    s.OnComplete([&] { journal.push_back("complete"); });
    // The position is changed after the tweens were made. The first move must start from this 500,
    // so halfway to 50 it is at 275.
    t.SetLocalPosition({500.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(s.duration(), 3.5f);

    engine->Step(0.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 275.0f); // took its start when reached
    EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
    engine->Step(1.5f);
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.0f); // second move starts from 50
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    engine->Step(1.0f);
    EXPECT_FLOAT_EQ(t.localPosition().x, -50.0f);
    EXPECT_EQ(journal.size(), 1u);
    engine->Step(0.5f);
    // At 3.5 seconds the callback inside the sequence runs before the sequence's own completion.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "end callback", "complete"}));
    // Nested tweens are reached through their sequence only.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceLoopRewindsItsChildren) {
    float value = 0.0f;
    int calls = 0;
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::Between<float>(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear))
        .InsertCallback(0.0f, [&] { ++calls; });
    s.SetLoops(2, LoopType::Restart);
    engine->Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // The total is 1.25 seconds, a quarter into the second pass. The child starts over from 0, and
    // the callback at time 0 fires a second time.
    engine->Step(0.75f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, DelayedCallAndStartAfterDelay) {
    int called = 0;
    float value = 0.0f;
    Counts counts;
    Tweens::DelayedCall(
        1.0f, [&] { ++called; }, true);
    CountedFloat(value, 1.0f, 1.0f, counts).SetDelay(0.5f);
    engine->Step(0.4f);
    EXPECT_EQ(counts.start, 0);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The total is now 0.75 seconds. The part of the frame after the 0.5 second delay counts at
    // once, so the value is already 0.25.
    engine->Step(0.35f);
    EXPECT_EQ(counts.start, 1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(called, 0);
    engine->Step(0.25f);
    EXPECT_EQ(called, 1);
}

TEST_F(TweenTest, CallbackKillingItsOwnTweenStopsIt) {
    float value = 0.0f;
    Counts counts;
    auto& tween = CountedFloat(value, 1.0f, 1.0f, counts);
    TweenHandle handle(tween);
    // This replaces the update callback set by CountedFloat. If both ran, the count after the
    // first step would be 2.
    tween.OnUpdate([&] {
        ++counts.update;
        // The tween is ended from inside its own update, so the second step must neither update
        // nor complete it.
        handle.Kill();
    });
    engine->Step(0.5f);
    engine->Step(0.5f);
    EXPECT_EQ(counts.update, 1);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_FALSE(handle.IsActive());
}

TEST(EaseTest, KnownValuesAndEnds) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas: InQuad at 0.5 is 0.5 squared, or 0.25, and InOutCubic
    // at 0.25 is 4 * 0.25 cubed, or 0.0625. Unset gives the same 0.75 as OutQuad.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 1.0f, 1.0f},     {Ease::OutBounce, 1.0f, 1.0f},
        {Ease::InOutCirc, 0.5f, 0.5f},      {Ease::Unset, 0.5f, 0.75f},     {Ease::InBack, 0.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);     // backs off first
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.2f), 1.0f); // overshoots
    EXPECT_EQ(EaseFromName("InOutCubic"), Ease::InOutCubic);
}

TEST(AnimationCurveTest, LinearAndHeldEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 2.0f);
    // Outside its first and last keys the curve holds the end values, so -1 gives 0 and 3 gives 4.
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);
    const AnimationCurve s = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    // The curve starts slower than a straight line, which would be at 0.1 here.
    EXPECT_LT(s.Evaluate(0.1f), 0.1f);
}

} // namespace
