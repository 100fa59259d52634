/*
 * Steps a number label through simulated frames and checks its text, its scale and its completion
 * callback. A label counts first, then swells and shrinks back, and the callback comes at the end
 * of that swell. The tests advance the engine in steps chosen to land inside one phase or the
 * other, so changing a step size can move a check into the wrong phase.
 */
#include "framework/extensions/TextExtension.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/widgets/Graphic.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;
using engine::Vector3;

namespace {
class TextExtensionTest : public testing_support::EngineTest {
protected:
    engine::Text* Label() { return engine::GameObject::Create("Cash")->AddComponent<engine::Text>(); }
};
} // namespace

TEST_F(TextExtensionTest, CountsOnScaledTimeThenPops) {
    engine::Text* text = Label();
    int done = 0;
    TextExtension::DONumber(text, 0, 100, [&] { ++done; });
    engine::Time::SetTimeScale(0);
    engine->Step(1.0f);
    // At time scale 0 a whole second must not finish the count, though 0.55 s of scaled time does
    // so below.
    EXPECT_NE(text->text(), "100");
    engine::Time::SetTimeScale(1);
    engine->Step(0.25f);
    const int halfway = std::stoi(text->text());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    engine->Step(0.3f);
    EXPECT_EQ(text->text(), "100");
    EXPECT_EQ(done, 0); // the pop runs first
    engine->Step(0.1f);
    EXPECT_GT(text->transform()->localScale().x, 1.0f);
    engine->RunSeconds(0.5f);
    EXPECT_EQ(text->transform()->localScale(), Vector3::one());
    EXPECT_EQ(done, 1);

    TextExtension::DONumber(text, 3, 7.6f, 0.2f, "#0", nullptr);
    engine->RunSeconds(0.3f);
    EXPECT_EQ(text->text(), "8");           // "#0" rounds halves and above up
    TextExtension::DONumber(nullptr, 0, 1); // no text: nothing
}

TEST_F(TextExtensionTest, ACallOnARunningNumberFinishesItWithoutPopOrCompletion) {
    engine::Text* text = Label();
    int firstDone = 0, secondDone = 0;
    TextExtension::DONumber(text, 0, 50, [&] { ++firstDone; });
    engine->Step(0.1f);
    TextExtension::DONumber(text, 50, 80, [&] { ++secondDone; });
    // No frame has run since the second call; 50 is both the first count's end and the second's
    // start.
    EXPECT_EQ(text->text(), "50");
    EXPECT_EQ(text->transform()->localScale(), Vector3::one());
    engine->RunSeconds(1.5f);
    EXPECT_EQ(text->text(), "80");
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);

    // Interrupting the pop leaves the text at its normal size.
    TextExtension::DONumber(text, 0, 10, 0.1f, "#0", [&] { ++firstDone; });
    engine->RunSeconds(0.2f);
    // The 0.2 s run passes the 0.1 s count and lands in the pop; otherwise the scale check below
    // would prove nothing.
    ASSERT_GT(text->transform()->localScale().x, 1.0f);
    TextExtension::DONumber(text, 10, 20, 0.1f, "#0", nullptr);
    EXPECT_EQ(text->transform()->localScale(), Vector3::one());
    EXPECT_EQ(firstDone, 0);
}
