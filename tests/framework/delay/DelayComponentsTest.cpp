#include "framework/delay/DelayComponents.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace game;

namespace {
class DelayComponentsTest : public testing_support::EngineTest {};
} // namespace

TEST_F(DelayComponentsTest, DelayedActionsRunOnUnscaledTimeEachAfterItsFullDelay) {
    auto* object = engine::GameObject::Create("delay");
    auto* event = object->AddComponent<DelayEvent>();
    event->delay = 1.0f;
    std::vector<float> ranAt;
    event->action.AddListener([&] { ranAt.push_back(engine::Time::unscaledTime()); });

    event->DoActionDelay(0.0f);
    event->DoActionDelay(-1.0f);
    EXPECT_EQ(ranAt.size(), 2u); // in the same call

    ranAt.clear();
    engine::Time::SetTimeScale(0.0f);
    event->DoAction();
    engine->RunSeconds(0.5f);
    event->DoAction();
    object->SetActive(false); // keeps running on an inactive object
    engine->RunSeconds(1.6f);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_NEAR(ranAt[0], 1.0f, 0.05f);
    EXPECT_NEAR(ranAt[1], 1.5f, 0.05f);

    event->DoAction();
    engine::DestroyImmediate(object);
    engine->RunSeconds(1.5f); // gone with its object
    EXPECT_EQ(ranAt.size(), 2u);
}

TEST_F(DelayComponentsTest, TaskDelaysAddUp) {
    auto* sequence = engine::GameObject::Create("sequence")->AddComponent<IEDelayComponent>();
    std::vector<float> ranAt;
    for (float delay : {1.0f, 0.0f, 2.0f}) {
        DelayTask task;
        task.delay = delay;
        task.DoAction.AddListener([&] { ranAt.push_back(engine::Time::time()); });
        sequence->tasks.push_back(std::move(task));
    }
    EXPECT_TRUE(sequence->DoActions().IsRunning());
    engine->RunSeconds(3.5f);
    ASSERT_EQ(ranAt.size(), 3u);
    EXPECT_NEAR(ranAt[0], 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(ranAt[1], ranAt[0]);
    EXPECT_NEAR(ranAt[2], 3.0f, 0.05f);
}

TEST_F(DelayComponentsTest, DelayDestroyRemovesTheObjectAfterTheDelay) {
    auto* object = engine::GameObject::Create("doomed");
    engine::Ref<engine::GameObject> ref(object);
    object->AddComponent<DelayDestroy>()->Destroy(0.5f);
    engine->RunSeconds(0.4f);
    EXPECT_TRUE(ref);
    engine->RunSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(DelayComponentsTest, ConvertDropsTheFractionAndNeverOverflows) {
    auto* converter = engine::GameObject::Create("convert")->AddComponent<FloatToIntEvent>();
    int got = 0;
    converter->IntEvent.AddListener([&](const engine::ActionArgument& a) { got = std::get<int>(a); });
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<float, int>> cases = {
        {-2.7f, -2},
        {2.7f, 2},
        {std::nanf(""), 0},
        {3e9f, std::numeric_limits<int>::max()},
        {-inf, std::numeric_limits<int>::min()},
    };
    for (const auto& [value, expected] : cases) {
        converter->Convert(value);
        EXPECT_EQ(got, expected) << value;
    }
}
