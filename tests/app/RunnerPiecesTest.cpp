// The runner's clocks, its finger and the popups its menu pilot answers.
#include "app/Finger.h"
#include "app/MenuPilot.h"
#include "app/SimulatedWallClock.h"
#include "engine/base/Log.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Selectable.h"
#include "framework/uianim/UIAnimManager.h"
#include "scenes/prefabs/UiParts.h"
#include "support/EngineFixture.h"
#include "support/game/GameBoot.h"
#include "ui/common/PopupFeedback.h"
#include "ui/common/PopupReview.h"

#include <cmath>
#include <random>

namespace {

// Everything inside the inner block runs on the simulated clock, and the check after it relies on
// the clock's destructor to bring real time back.
TEST(SimulatedWallClockTest, TheCalendarAndElapsedTimeMoveOnlyWithSimulatedTime) {
    const engine::DateTime before = engine::DateTime::UtcNow();
    double elapsedAtStart = 0;
    {
        racer::SimulatedWallClock clock;
        const engine::DateTime start = engine::DateTime::UtcNow();
        elapsedAtStart = engine::MonotonicClock::Seconds();
        EXPECT_LT(std::abs(start.SecondsSince(before)), 5.0) << "it starts at the real time";
        // A day and a half moves the calendar over midnight, and 129600.25 seconds has an exact
        // binary form, so both time sources can be held to the same figure.
        clock.Advance(36 * 3600.0 + 0.25);
        EXPECT_DOUBLE_EQ(engine::DateTime::UtcNow().SecondsSince(start), 36 * 3600.0 + 0.25);
        EXPECT_DOUBLE_EQ(engine::MonotonicClock::Seconds() - elapsedAtStart, 36 * 3600.0 + 0.25);
        EXPECT_EQ(engine::DateTime::UtcNow(), engine::DateTime::UtcNow()) << "nothing moves between frames";
    }
    // The 60 second bound is far below the 36 hours advanced, so a simulated clock left in place
    // would fail here.
    EXPECT_LT(std::abs(engine::DateTime::UtcNow().SecondsSince(before)), 60.0) << "the system's clock is back";
}

class FingerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* canvas = game::ui_parts::MenuCanvas("UIRoot");
        button = game::ui_parts::ButtonWithLabel("ButtonGo", canvas->transform(), "GO");
        // The handler captures the fixture, so clicks counts the presses that really reached the
        // button.
        button->onClick.Subscribe([this] { ++clicks; }).Release();
    }
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(FingerTest, PressesOnceAfterTheReactionTimeAndNeverWhatCannotBePressed) {
    racer::Finger finger(0.3f);
    engine::LogCapture log;
    // Looks add up: 0.2 s is short of the 0.3 s reaction time, and the next 0.1 s reaches it and
    // presses.
    EXPECT_FALSE(finger.PressWhenReady("ButtonGo", 0.2f));
    EXPECT_TRUE(finger.PressWhenReady("ButtonGo", 0.1f));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(finger.PressWhenReady("ButtonGo", 0.2f)) << "a new aim waits again";

    button->SetInteractable(false);
    // Ten looks make 1.0 s, over three reaction times, so only the disabled state can hold the
    // press back.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(finger.PressWhenReady("ButtonGo", 0.1f));
    button->SetInteractable(true);
    EXPECT_FALSE(finger.PressWhenReady("ButtonGo", 0.1f)) << "seen anew once usable";
    button->gameObject()->SetActive(false);
    // One look of 1.0 s would be enough for a visible button; the inactive object is what stops
    // it.
    EXPECT_FALSE(finger.PressWhenReady("ButtonGo", 1.0f));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "no refused press";
}

/// A review put off during a race asks for feedback; left open, that popup
/// would hold the revive screen's countdown for good.
TEST(MenuPilotTest, ThePutOffReviewAndItsFeedbackAreClosedSoNoPopupStaysOpen) {
    testing_support::GameBoot boot;
    ASSERT_TRUE(boot.BootToRace());
    std::mt19937_64 random(1);
    racer::MenuPilot pilot(random);
    ASSERT_NE(game::PopupReview::instance(), nullptr);
    game::PopupReview::instance()->Show({}, [] { game::PopupFeedback::ShowFeedback(0); });
    // The pilot gets 300 looks of 0.02 s, 6 s of its own time, to close the review and then the
    // feedback that follows it.
    for (int frame = 0; frame < 300; ++frame) {
        boot.Frames(1);
        pilot.Look(0.02f);
    }
    for (const Base::UIAnim* popup : Base::UIAnimManager::PopupList()) {
        EXPECT_EQ(popup->status(), Base::UIAnimStatus::IsHide) << popup->gameObject()->name();
    }
}

} // namespace
