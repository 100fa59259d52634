// The revive offer: the countdown at 60 frames a second, what holds it, the
// limit of revives in a row, the free and the paid button, and a reward that
// arrives too late.
#include "ResultsFixture.h"
#include "framework/notices/Toast.h"
#include "framework/uianim/UIAnimManager.h"

namespace {

using Base::GameState;
using engine::AdFormat;
using results_testing::ResultsTest;
using namespace game::names;

class ReviveTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // ReviceContinue is the state the tests look for in `states` as proof of a revive; with
        // reviceFree at 0 the ad button is offered unless a test changes it.
        game::DataManager::GameConfig->reviceType = GameState::ReviceContinue;
        game::DataManager::GameConfig->reviceFree = 0;
        panel->anim->Show(); // the screens live on the end-game panel
        RunSeconds(0.5f);
    }

    /// Offers the revive; the refusal counts into `refused`.
    void Offer() {
        // The callback captures the fixture, so several offers in one test add up in the same
        // counter.
        revive()->Show([this] { ++refused; });
    }
    std::string Number() const { return revive()->reviceCountDownNumber->text(); }
    bool NoThanksShown() const { return revive()->buttonReviceNoThanks->gameObject()->activeSelf(); }
    Base::UIAnimStatus Status() const { return revive()->anim->status(); }

    int refused = 0;
};

// Samples the screen after each frame and keeps only the changes, so both the order of the numbers
// and their spacing can be checked. The 480 frames cover the five-second count, the short wait on
// zero and the hiding.
TEST_F(ReviveTest, CountsFiveToOneASecondApartThenRefusesOnce) {
    Offer();
    struct Change {
        std::string number;
        float at;
        bool noThanks;
    };
    std::vector<Change> changes;
    float hidingAt = -1;
    std::string last;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step();
        // Empty text is skipped, so the first entry is the first number really displayed.
        if (Number() != last && !Number().empty()) {
            last = Number();
            changes.push_back({last, engine::Time::unscaledTime(), NoThanksShown()});
        }
        // -1 means not seen yet; only the first hiding frame is kept, since the status holds for
        // many frames.
        if (hidingAt < 0 && Status() == Base::UIAnimStatus::IsHiding) hidingAt = engine::Time::unscaledTime();
    }
    ASSERT_EQ(changes.size(), 6u);
    const char* expected[] = {"5", "4", "3", "2", "1", "0"};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].number, expected[i]);
        if (i > 0) {
            // Changes are seen only on frame boundaries, so the spacing may be off by a frame; 1.5
            // frames is 0.025 s.
            EXPECT_NEAR(changes[i].at - changes[i - 1].at, 1.0f, 1.5f / 60.0f) << expected[i];
        }
        // Index 3 is the number "2", so the refusal button appears about three seconds after "5".
        EXPECT_EQ(changes[i].noThanks, i >= 3) << expected[i];
    }
    // Zero stays on screen for a tenth of a second before the offer starts to hide.
    EXPECT_NEAR(hidingAt - changes.back().at, 0.1f, 1.5f / 60.0f);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Status(), Base::UIAnimStatus::IsHide);
    EXPECT_EQ(revive()->reviceCount, 0);
}

TEST_F(ReviveTest, APopupTheLoadingToastAStoppedGameAndAnAdHoldTheCountWhereItIs) {
    // A popup of the menus, open.
    auto* popup = game::ui_parts::AnimatedPanel("SomePopup", canvas->transform(), Base::NavigationType::Popup);
    bool loading = false;
    // The query reads a local by reference, so it is cleared at the end with the same owner key,
    // `this`.
    game::Toast::SetLoadingQuery([&loading] { return loading; }, this);
    Offer();
    RunSeconds(1.5f);
    // At 1.5 s the count is inside its second number, which lasts from 1 s to 2 s.
    ASSERT_EQ(Number(), "4");

    // Each entry switches one cause on with true and off with false, so the loop below can treat
    // all four alike.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> holds = {
        {"popup", [&](bool on) { on ? popup->Show() : popup->Hide(); }},
        {"loading toast", [&](bool on) { loading = on; }},
        {"time scale 0", [](bool on) { engine::Time::SetTimeScale(on ? 0.0f : 1.0f); }},
        {"ad on screen",
         [&](bool on) {
             if (on) {
                 // The script stops at Opened, which leaves the ad on screen until EmitClosed ends
                 // it by hand.
                 fakes.ironSource->show(AdFormat::Rewarded) = engine::AdShowScript::Steps({engine::AdShowStep::Opened});
                 Base::Ads::AdsManager::ShowVideoReward(nullptr, "other", "item");
             } else {
                 fakes.ironSource->EmitClosed(AdFormat::Rewarded);
             }
         }},
    };
    for (const auto& [what, hold] : holds) {
        hold(true);
        // Two frames let the hold take effect before the reference time is read.
        Frames(2);
        const float elapsed = revive()->rebornElapsedTime;
        // Without a hold, two seconds would carry the count from 1.5 s to 3.5 s and the number
        // from "4" to "2".
        RunSeconds(2.0f);
        EXPECT_FLOAT_EQ(revive()->rebornElapsedTime, elapsed) << what;
        EXPECT_EQ(Number(), "4") << what;
        hold(false);
        // Leaves time for the release to take effect. The count may gain up to 0.3 s here, and a
        // few such gains would leave "4", hence the reset below.
        RunSeconds(0.3f);
        EXPECT_GT(revive()->rebornElapsedTime, elapsed) << what << " resumes";
        revive()->rebornElapsedTime = 1.2f; // back into "4" for the next hold
        Step();
    }
    game::Toast::ClearLoadingQuery(this);
}

// At scale 0.3, six real seconds are only 1.8 scaled ones. With the first 0.5 s that makes 2.3,
// short of the five needed, so a refusal shows that the count runs on unscaled time.
TEST_F(ReviveTest, ASlowMotionStillCounts) {
    Offer();
    RunSeconds(0.5f);
    engine::Time::SetTimeScale(0.3f);
    RunSeconds(6.0f);
    EXPECT_EQ(refused, 1);
}

TEST_F(ReviveTest, ThreeRevivesInARowThenNoOfferUntilARefusal) {
    int continued = 0;
    for (int i = 0; i < 3; ++i) {
        Offer();
        RunSeconds(1.0f);
        // Calls the revive directly instead of pressing a button.
        revive()->Revice(game::CurrencyType::Ad);
        RunSeconds(1.0f);
        continued += states.back() == GameState::ReviceContinue;
        // Leaving ReviceContinue makes the next round enter it anew, and the panel must be showing
        // again before the next offer.
        Base::GameStateManager::SetCurrentState(GameState::Play);
        panel->anim->Show();
        RunSeconds(0.5f);
    }
    EXPECT_EQ(continued, 3);
    Offer();
    // No frame is stepped after Offer, so the refusal has to run inside Show itself.
    EXPECT_EQ(refused, 1) << "the fourth game over runs the no-revive action at once";
    EXPECT_EQ(Status(), Base::UIAnimStatus::IsHide);
    revive()->Hide();
    // Zeroing the counter lifts the limit; with it still at three the next offer would be refused
    // like the fourth.
    revive()->reviceCount = 0;
    Offer();
    RunSeconds(0.5f);
    EXPECT_EQ(Status(), Base::UIAnimStatus::IsShow);
}

TEST_F(ReviveTest, TheFreeButtonWhenRevivesAreFreeElseTheAdButton) {
    // The free case runs first, then the paid one; both must end in ReviceContinue without
    // touching `refused`.
    for (int free : {1, 0}) {
        game::DataManager::GameConfig->reviceFree = free;
        Offer();
        RunSeconds(0.5f);
        EXPECT_EQ(Active(kReviveFree), free == 1);
        EXPECT_EQ(Active(kReviveByAds), free == 0);
        EXPECT_FALSE(Active(kReviveByHardCurrency));
        ASSERT_TRUE(Press(free == 1 ? kReviveFree : kReviveByAds));
        RunSeconds(1.0f);
        EXPECT_EQ(states.back(), GameState::ReviceContinue);
        Base::GameStateManager::SetCurrentState(GameState::Play);
        panel->anim->Show();
        RunSeconds(0.5f);
    }
    EXPECT_EQ(refused, 0);
}

TEST_F(ReviveTest, ARewardArrivingOnceTheOfferIsClosingChangesNothing) {
    // The ad closes without paying out, so the reward can be sent by hand at a chosen moment.
    fakes.ironSource->show(AdFormat::Rewarded) =
        engine::AdShowScript::Steps({engine::AdShowStep::Opened, engine::AdShowStep::Closed});
    Offer();
    RunSeconds(0.5f);
    ASSERT_TRUE(Press(kReviveByAds));
    RunSeconds(0.5f);
    // The refusal button is not there yet about one second into the count, so the first press may
    // fail. The comma expression then runs 3.5 s more, to at most 4.5 s, which is after the button
    // appears at 3 s and before the count ends at 5 s.
    ASSERT_TRUE(Press(kReviveNoThanks) || (RunSeconds(3.5f), Press(kReviveNoThanks)));
    // Three frames put the offer in the middle of hiding when the reward arrives.
    RunSeconds(0.05f);
    fakes.ironSource->EmitRewarded(AdFormat::Rewarded);
    RunSeconds(1.0f);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(std::count(states.begin(), states.end(), GameState::ReviceContinue), 0);
}

} // namespace
