/*
 * Resizes a simulated screen or a rectangle, steps one frame and checks what a ScreenUtils makes
 * of it. A new size updates the shared static rectangle and orientation and raises a size event
 * plus a tablet or phone event; an unchanged size raises nothing. Handlers add to a Counts owned
 * by the test, which compares the totals after each step.
 */
#include "framework/screen/ScreenUtils.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;
using engine::GameObject;
using engine::Screen;
using engine::Vector2;

namespace {

struct Counts {
    int sizeChanged = 0, tablet = 0, phone = 0;
    Vector2 lastSize;
};

class ScreenUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These figures are static and outlast a test, so without the reset a test would start
        // from what the previous one left.
        ScreenUtils::uiScreenRect = {};
        ScreenUtils::currentOrientation = ScreenOrientation::Portrait;
    }
    /// A canvas root watched by a ScreenUtils that counts its events.
    ScreenUtils* Watcher(const char* name, Counts& counts) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        auto* utils = root->AddComponent<ScreenUtils>();
        // The handlers hold `counts` by reference, so it must outlive the last step that can raise
        // an event. The subscription is kept in the fixture for the same span.
        subscriptions.push_back(utils->onSizeChanged.Subscribe([&counts](Vector2 size) {
            ++counts.sizeChanged;
            counts.lastSize = size;
        }));
        utils->isTable.AddListener([&counts] { ++counts.tablet; });
        utils->isPhone.AddListener([&counts] { ++counts.phone; });
        return utils;
    }
    std::vector<engine::Subscription> subscriptions;
};

} // namespace

TEST_F(ScreenUtilsTest, ClassifiesEachNewSizeOnce) {
    Counts counts;
    ScreenUtils* utils = Watcher("Canvas", counts);
    engine::LogCapture log;
    Step();
    EXPECT_NEAR(utils->screenRatio, 1920.0f / 1080.0f, 1e-5f);
    // 1920 and 1080 share the divisor 120, which gives 16 and 9, long side first although the
    // screen is upright.
    EXPECT_EQ(ScreenUtils::uiScreenRect.ratio, Vector2(16, 9));
    EXPECT_EQ(ScreenUtils::currentOrientation, ScreenOrientation::Portrait);
    EXPECT_EQ(counts.sizeChanged, 1);
    EXPECT_EQ(counts.phone, 1);
    EXPECT_TRUE(log.Contains("Screen Portrait scaleRatio 1"));
    EXPECT_TRUE(log.Contains("Getting device inches: "));

    Step(); // unchanged: nothing
    EXPECT_EQ(counts.sizeChanged, 1);

    struct Case {
        int width, height;
        float ratio, scale;
        bool tablet;
        ScreenOrientation orientation;
    };
    const std::vector<Case> cases = {
        {1536, 2048, 2048.0f / 1536.0f, 1.12f, true, ScreenOrientation::Portrait},
        {1080, 2400, 2400.0f / 1080.0f, 1.0f, false, ScreenOrientation::Portrait},
        {2048, 1536, 2048.0f / 1536.0f, 1.12f, true, ScreenOrientation::Landscape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // A copy taken before the resize lets each row check its own increase instead of a running
        // total.
        const Counts before = counts;
        Screen::SetResolution(c.width, c.height);
        Step();
        EXPECT_NEAR(utils->screenRatio, c.ratio, 1e-4f);
        // Reading the scale classifies the screen again and raises its event, so one more call
        // here would turn the 2 expected below into 3.
        EXPECT_EQ(utils->scaleRatio(), c.scale);
        EXPECT_EQ(ScreenUtils::currentOrientation, c.orientation);
        EXPECT_EQ(counts.sizeChanged, before.sizeChanged + 1);
        // One event from the update, one from the read just above.
        EXPECT_EQ(counts.tablet - before.tablet, c.tablet ? 2 : 0);
        EXPECT_EQ(counts.phone - before.phone, c.tablet ? 0 : 2);
    }
    EXPECT_EQ(ScreenUtils::uiScreenRect.ratio, Vector2(4, 3));
}

// Both instances write the same static figures. If a change were judged against those alone, the
// first to update would hide it from the second.
TEST_F(ScreenUtilsTest, EveryInstanceRaisesItsEvents) {
    Counts first, second;
    Watcher("CanvasA", first);
    Watcher("CanvasB", second);
    Step();
    EXPECT_EQ(first.sizeChanged, 1);
    EXPECT_EQ(second.sizeChanged, 1);
    Screen::SetResolution(1536, 2048);
    Step();
    // Nothing reads scaleRatio() here, so the update's own event is the single one.
    EXPECT_EQ(first.tablet, 1);
    EXPECT_EQ(second.tablet, 1);
}

TEST_F(ScreenUtilsTest, EmptyRectangleAndMissingScreenFiguresAreGuarded) {
    Counts counts;
    GameObject* holder = GameObject::Create("Holder");
    auto* rect = holder->AddComponent<engine::RectTransform>();
    // A width of 0 allows no height to width ratio, so this size must not reach the
    // classification.
    rect->SetSizeDelta({0, 500});
    auto* utils = holder->AddComponent<ScreenUtils>();
    auto sizeChanges = utils->onSizeChanged.Subscribe([&counts](Vector2) { ++counts.sizeChanged; });
    Step();
    EXPECT_EQ(utils->uiRect.height, 500.0f); // stored
    EXPECT_EQ(counts.sizeChanged, 0);        // but no update
    // This is still the value set by the reset in SetUp.
    EXPECT_EQ(ScreenUtils::uiScreenRect.size, Vector2(-1, -1));

    Screen::SetDpi(0);
    rect->SetSizeDelta({300, 600});
    Step();
    EXPECT_EQ(counts.sizeChanged, 1);
    EXPECT_EQ(utils->screenRatio, 2.0f);
    // The two ratios have different sources: screenRatio is the rectangle's 600 / 300, while this
    // pair still describes the 1080 by 1920 screen.
    EXPECT_EQ(ScreenUtils::uiScreenRect.ratio, Vector2(16, 9));
    EXPECT_EQ(ScreenUtils::DeviceDiagonalSizeInInches(), 0.0f);
}
