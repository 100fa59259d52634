/*
 * Tests the toast, the loading screen, the message popup, the version label and the splash screen
 * on the engine itself. The menu fixtures build one widget from its prefab under the menu root and
 * step a frame; tests then call the static entry points, let simulated time pass and read the
 * widget's texts, status and objects. Several tests check timing just before and just after a
 * limit, so the run times belong together with the durations. Others destroy the widget to check
 * that the static calls still answer without one.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/UiQuery.h"
#include "framework/debug/DebugMode.h"
#include "framework/debug/VersionInfo.h"
#include "framework/notices/LoadingProgress.h"
#include "framework/notices/MessageNotice.h"
#include "framework/notices/Toast.h"
#include "scenes/prefabs/NoticePrefabs.h"
#include "ui/common/PopupMessage.h"
#include "ui/common/SplashScreen.h"
#include "ui/common/UILoading.h"
#include "ui/common/UIToast.h"
#include "ui/support/MenuFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Base::UIAnimStatus;
using game::UILoading;
using game::UIToast;

namespace {

// Puts one toast under the menu root for each test. The static UIToast calls act on the toast that
// is presenting, and `toast` lets the test look inside it.
class ToastTest : public testing_support::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        toast = game::prefabs::BuildToast(root());
        Step();
    }
    std::string text() const { return toast->message->text(); }
    /// Sound players started for `clip` (they stay while scaled time stands still).
    static int Plays(const std::string& clip) {
        // Counts sounds by the names of the objects that play them. A finished player may be gone
        // in running time, so tests that count plays set the time scale to 0.
        int n = 0;
        engine::GameObject::ForEachObject(true, [&](engine::GameObject& o) {
            if (o.name() == "TempAudio - " + clip) ++n;
            return true;
        });
        return n;
    }

    UIToast* toast = nullptr;
};

TEST_F(ToastTest, SameTextInAnyCaseKeepsTheFirstCountdown) {
    engine::Time::SetTimeScale(0.0f); // the countdown runs on real time
    UIToast::ShowNotice("Video not ready, please try again...!", 3.0f);
    RunSeconds(2.0f);
    UIToast::ShowNotice("VIDEO NOT READY, please try again...!", 3.0f);
    EXPECT_EQ(text(), "Video not ready, please try again...!");
    // 3.05 s after the first request. Had the second one restarted the countdown, the toast would
    // stay until 5 s.
    RunSeconds(1.05f);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHiding) << "hides when the first countdown ends";
    RunSeconds(0.5f);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
    // The repeated text did not play the sound again.
    EXPECT_EQ(Plays("sfx_notice"), 1);
}

TEST_F(ToastTest, NewTextReplacesInPlaceAndRestartsTheCountdownWithoutSecondSound) {
    engine::Time::SetTimeScale(0.0f);
    UIToast::ShowNotice("Complete previous level to play", 3.0f);
    RunSeconds(2.0f);
    UIToast::ShowNotice("Trial end in 24h...", 3.0f);
    EXPECT_EQ(text(), "Trial end in 24h...");
    // 4.9 s after the first text, so the old countdown would have ended long ago; the new one has
    // 0.1 s left.
    RunSeconds(2.9f);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsShow) << "the new duration counts from the new text";
    // 3.1 s after the second text, just past its 3 s.
    RunSeconds(0.2f);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHiding);
    EXPECT_EQ(Plays("sfx_notice"), 1);
}

TEST_F(ToastTest, LoadingBlocksTouchesUntilAnotherKindShows) {
    UIToast::ShowLoading("Time to show ADs... please wait!", 3.0f);
    EXPECT_TRUE(toast->disableTouch->activeSelf());
    // The same text in another case leaves the touch block in place.
    UIToast::ShowLoading("time to show ads... please wait!", 3.0f);
    EXPECT_TRUE(toast->disableTouch->activeSelf());
    UIToast::ShowError("Something wrong, please try again...!", 3.0f);
    EXPECT_FALSE(toast->disableTouch->activeSelf());
}

// A hide that has begun is not turned back: the new text is written, but the toast still goes
// away.
TEST_F(ToastTest, RequestWhileHidingFinishesHidingWithTheNewText) {
    UIToast::ShowNotice("first", 3.0f);
    RunSeconds(0.5f);
    UIToast::Hide();
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHiding);
    UIToast::ShowNotice("second", 3.0f);
    EXPECT_EQ(text(), "second");
    RunSeconds(0.5f);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
    // Waits out the second request's 3 s to show that it does not bring the toast back later.
    RunSeconds(3.0f);
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
}

// The framework's Toast calls are passed on to the UI toast with their kind, which shows in the
// touch block: on for loading, off for a notice.
TEST_F(ToastTest, FrameworkNoticesReachTheToastOfTheirKind) {
    game::Toast::ShowLoading("Thank you for taking out the time!", 3.0f);
    EXPECT_EQ(text(), "Thank you for taking out the time!");
    EXPECT_TRUE(toast->disableTouch->activeSelf());
    game::Toast::ShowNotice("Everything is unlocked!", 3.0f);
    EXPECT_FALSE(toast->disableTouch->activeSelf());
}

TEST_F(ToastTest, TheLoadingQueryIsTrueOnlyWhileALoadingNoticeShows) {
    EXPECT_FALSE(game::Toast::IsLoadingShowing());
    game::Toast::ShowNotice("Everything is unlocked!", 3.0f);
    EXPECT_FALSE(game::Toast::IsLoadingShowing()) << "a plain notice is no loading notice";
    game::Toast::ShowLoading("Thank you for taking out the time!", 3.0f);
    EXPECT_TRUE(game::Toast::IsLoadingShowing());
    // 3 s of showing plus half a second for the hide animation.
    RunSeconds(3.5f);
    EXPECT_FALSE(game::Toast::IsLoadingShowing()) << "gone once it hid itself";
    engine::DestroyImmediate(toast->gameObject());
    EXPECT_FALSE(game::Toast::IsLoadingShowing()) << "no presenter answers false";
}

// Two toasts exist for a while and the newer one presents. Destroying the older must not clear the
// newer one's place; only when that goes too do the calls find no toast.
TEST_F(ToastTest, ADestroyedToastLeavesANewerToastPresenting) {
    UIToast* newer = game::prefabs::BuildToast(root());
    Step();
    engine::DestroyImmediate(toast->gameObject());
    game::Toast::ShowNotice("Everything is unlocked!", 3.0f);
    EXPECT_EQ(newer->message->text(), "Everything is unlocked!");

    engine::DestroyImmediate(newer->gameObject());
    engine::LogCapture log;
    UIToast::ShowNotice("gone", 3.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UIToast NULL"), 1);
    // Without a toast the queries fall back to fixed answers, hidden and Notice.
    EXPECT_EQ(UIToast::Status(), UIAnimStatus::IsHide);
    EXPECT_EQ(UIToast::Type(), UIToast::ToastType::Notice);
    UIToast::SetType(UIToast::ToastType::Error); // nothing to write into
    EXPECT_EQ(UIToast::Type(), UIToast::ToastType::Notice);
    // With no presenter the framework's notice goes to the log instead.
    game::Toast::ShowNotice("logged", 3.0f);
    EXPECT_TRUE(log.Contains("[Toast] logged"));
}

// The sound follows the kind that was set before the call, not the name of the method: ShowNotice
// on an error toast plays the error sound.
TEST_F(ToastTest, TheKindSetOnTheToastChoosesTheSound) {
    engine::Time::SetTimeScale(0.0f);
    UIToast::SetType(UIToast::ToastType::Error);
    UIToast::ShowNotice("Please check your internet connection...!", 3.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(Plays("sfx_error"), 1);
    EXPECT_EQ(Plays("sfx_notice"), 0);
}

// Builds a loading screen for each test. The static UILoading calls drive it, and the helpers read
// its bar and animation state.
class LoadingTest : public testing_support::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        loading = game::prefabs::BuildLoading(root());
        // The picture index is static and outlives the screen, so it is put back for tests that
        // expect the first background.
        UILoading::indexSprite = 0;
        Step();
    }
    float bar() const { return loading->imageFill->fillAmount(); }
    UIAnimStatus status() const { return loading->anim->status(); }

    UILoading* loading = nullptr;
};

// The second show comes one frame after the first, before the first callback is due, and replaces
// it. The callback that is left must not run twice.
TEST_F(LoadingTest, ADoubleShowRunsOnlyTheLatestCallbackOnce) {
    int first = 0;
    int second = 0;
    UILoading::Show([&] { ++first; }, 0.1f);
    Step();
    UILoading::Show([&] { ++second; }, 0.1f);
    RunSeconds(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(bar(), 0.1f);
}

TEST_F(LoadingTest, ShowMovesTheBarAfterTheShowAtOneUnitASecond) {
    int done = 0;
    UILoading::Show([&] { ++done; }, 0.5f, "Ready");
    // The bar waits at 0 until the show animation is over.
    EXPECT_FLOAT_EQ(bar(), 0.0f);
    RunSeconds(0.3f); // the show animation
    EXPECT_EQ(loading->status->text(), "Ready");
    // The fill to 0.5 takes 0.5 s after the 0.3 s animation, so it ends at about 0.8 s; the check
    // comes at 0.85 s.
    RunSeconds(0.55f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(bar(), 0.5f);
}

TEST_F(LoadingTest, SceneProgressMovesTheBarAndShowsATip) {
    UILoading::Show({}, 0.75f);
    RunSeconds(1.2f);
    // Emptied so that the text found at the end can only come from the progress report.
    loading->status->SetText("");
    game::LoadingProgress::Report(1.0f);
    // The remaining 0.25 is spread over a whole second. At one unit a second, as after a show, the
    // bar would be full after 0.25 s and the next check would fail.
    RunSeconds(0.9f);
    EXPECT_LT(bar(), 1.0f) << "from 0.75 to 1 over one second";
    EXPECT_GT(bar(), 0.75f);
    // 1.05 s after the report, just past the end of the move.
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(bar(), 1.0f);
    const auto& tips = loading->tipTricks;
    EXPECT_NE(std::find(tips.begin(), tips.end(), loading->status->text()), tips.end());
}

TEST_F(LoadingTest, HideFillsAHalfBarFirstAndAFullBarAtOnce) {
    UILoading::Show({}, 0.5f);
    RunSeconds(1.0f);
    UILoading::Hide();
    // Hide() first fills the rest of the bar, so the screen still counts as shown.
    EXPECT_EQ(status(), UIAnimStatus::IsShow);
    // Going from 0.5 to 1 takes half a second, and the hide animation starts when the bar is full.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar(), 1.0f);
    EXPECT_EQ(status(), UIAnimStatus::IsHiding);

    RunSeconds(1.0f);
    UILoading::Show({}, 1.0f);
    // Long enough for the 0.3 s animation and a full second of filling, so the next Hide() has
    // nothing left to fill and hides at once.
    RunSeconds(1.5f);
    UILoading::Hide();
    EXPECT_EQ(status(), UIAnimStatus::IsHiding);
}

TEST_F(LoadingTest, BackgroundsGoInTurnAndAnEmptyListKeepsThePicture) {
    std::vector<std::string> shown;
    // Four rounds over three pictures, so the last one shows the turn going back to the first.
    for (int i = 0; i < 4; ++i) {
        UILoading::Show({}, 0.1f);
        RunSeconds(0.6f);
        shown.push_back(loading->imageBackground->sprite()->name);
        UILoading::Hide();
        RunSeconds(1.0f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"loading_bg_0", "loading_bg_1", "loading_bg_2", "loading_bg_0"}));

    // With no pictures left the screen keeps the last one set, "loading_bg_0" from the fourth
    // round.
    loading->sprites.clear();
    UILoading::Show({}, 0.1f);
    EXPECT_EQ(loading->imageBackground->sprite()->name, "loading_bg_0");
}

// With the screen gone, Show and SetProcess both drop their callbacks instead of running them at
// once or later.
TEST_F(LoadingTest, WithoutAScreenNothingRunsAndTheTipIsTheDefault) {
    engine::DestroyImmediate(loading->gameObject());
    int done = 0;
    UILoading::Show([&] { ++done; }, 0.1f);
    UILoading::SetProcess([&] { ++done; }, 0.1f);
    RunSeconds(1.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(UILoading::TipTrick(), "Loading... please wait!");
}

// Puts one message popup under the menu root; the static Show calls fill and open it.
class MessagePopupTest : public testing_support::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        popup = game::prefabs::BuildMessagePopup(root());
        Step();
    }
    game::PopupMessage* popup = nullptr;
};

// The first popup has neither a cancel label nor an action, so the button is off. The second has
// just a label, which is enough to show it.
TEST_F(MessagePopupTest, CancelShowsOnlyWithALabelOrAnAction) {
    game::PopupMessage::Show("Title", "Text", "OK");
    RunSeconds(0.5f);
    EXPECT_TRUE(popup->confirmButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->cancelButton->gameObject()->activeSelf());
    // Pressing confirm closes the first popup, so the second is shown afresh.
    ASSERT_TRUE(engine::UiQuery::Press("confirmButton"));
    RunSeconds(0.5f);

    game::PopupMessage::Show("Title", "Text", "OK", {}, "CANCEL");
    RunSeconds(0.5f);
    EXPECT_TRUE(popup->cancelButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->contentCancelButton->text(), "CANCEL");
}

// Each callback writes its name into one list, so the test sees both the order and that the cancel
// action did not run.
TEST_F(MessagePopupTest, TheHideCallbackRunsBeforeTheButtonAction) {
    std::vector<std::string> order;
    game::PopupMessage::Show(
        "Title", "Text", "OK", [&] { order.push_back("confirm"); }, "NO", [&] { order.push_back("cancel"); },
        [&] { order.push_back("onHide"); });
    RunSeconds(0.5f);
    ASSERT_TRUE(engine::UiQuery::Press("confirmButton"));
    EXPECT_TRUE(order.empty()) << "the action waits for the hide";
    // Half a second covers the hide animation; the hide callback and then the action run at its
    // end.
    RunSeconds(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"onHide", "confirm"}));
}

// The four strings of a framework message land in title, text, confirm label and cancel label, in
// that order.
TEST_F(MessagePopupTest, FrameworkMessagesShowInThePopup) {
    game::MessageNotice::Show({"SAVE GAME ERROR", "cannot write", "OKIE", "CANCEL"});
    RunSeconds(0.5f);
    EXPECT_EQ(popup->anim->status(), UIAnimStatus::IsShow);
    EXPECT_EQ(popup->title->text(), "SAVE GAME ERROR");
    EXPECT_EQ(popup->message->text(), "cannot write");
    EXPECT_EQ(popup->contentConfirmButton->text(), "OKIE");
    EXPECT_EQ(popup->contentCancelButton->text(), "CANCEL");

    // With the popup destroyed, Show logs one error and has nothing to open.
    engine::DestroyImmediate(popup->gameObject());
    engine::LogCapture log;
    game::PopupMessage::Show("T", "M", "OK");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "PopupMessage NULL"), 1);
}

class VersionLabelTest : public testing_support::MenuTest {};

TEST_F(VersionLabelTest, TenthTapSwitchesDebugModeOnThroughTheToast) {
    {
        engine::ActivationScope scope;
        // The debug mode object exists before the label is built, and still finds the label when
        // it starts in the step below.
        engine::GameObject::Create("DebugMode")->AddComponent<game::DebugMode>();
    }
    game::prefabs::BuildVersionLabel(root());
    UIToast* toast = game::prefabs::BuildToast(root());
    Step();
    // Nine taps are one short of the limit, so the mode has to be off still.
    for (int tap = 1; tap <= 9; ++tap) ASSERT_TRUE(engine::UiQuery::Press("VersionInfo"));
    EXPECT_FALSE(game::DebugMode::IsOn());
    ASSERT_TRUE(engine::UiQuery::Press("VersionInfo"));
    EXPECT_TRUE(game::DebugMode::IsOn());
    EXPECT_EQ(toast->message->text(), "Debug mode is ON");
    // Once the mode is on, a single tap switches it off again; no further ten are needed.
    ASSERT_TRUE(engine::UiQuery::Press("VersionInfo"));
    EXPECT_FALSE(game::DebugMode::IsOn());
    EXPECT_EQ(game::DebugMode::instance()->versions.size(), 1u) << "collected from the scene at start";
}

// Runs on the bare engine fixture, with the scene load mode as parameter, because the splash loads
// whole scenes instead of widgets under a menu root.
class SplashTest : public testing_support::EngineTest, public testing::WithParamInterface<engine::LoadSceneMode> {};

TEST_P(SplashTest, ActivatesTheLoadedSceneNoEarlierThanItsLoadTime) {
    const engine::LoadSceneMode mode = GetParam();
    // The splash scene is made in code so that the component gets the load mode under test.
    engine::SceneManager::Register("Splash", 0, [mode](engine::Scene&) {
        engine::ActivationScope scope;
        engine::GameObject::Create("Splash")->AddComponent<game::SplashScreen>()->loadMode = mode;
    });
    float builtAt = -1.0f;
    // Scene builders run when their scene is built, which gives a time to compare with the
    // activation.
    engine::SceneManager::Register("Menu", 1, [&](engine::Scene&) { builtAt = engine::Time::time(); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Splash"));
    float activatedAt = -1.0f;
    auto token = engine::SceneManager::activeSceneChanged.Subscribe([&](engine::Scene*, engine::Scene* next) {
        // Keeps the first activation, as a later one no longer finds a negative time.
        if (next && next->name() == "Menu" && activatedAt < 0) activatedAt = engine::Time::time();
    });
    Frames(60 * 4);
    // The callback writes to local variables, so it is dropped before the checks and the end of
    // the test.
    token.Reset();
    // The window runs from 2.5 s to just under 2.6 s, which leaves room for the few frames the
    // switch may take after the load time is up.
    EXPECT_GE(activatedAt, 2.5f);
    EXPECT_LT(activatedAt, 2.6f);
    ASSERT_TRUE(engine::SceneManager::GetActiveScene());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu");
    // An additive scene is built soon after the load begins and waits for its activation, so the
    // two times lie far apart. For a single load the test makes no claim about the build time.
    if (mode == engine::LoadSceneMode::Additive) {
        EXPECT_LT(builtAt, 1.0f) << "an additive scene runs once it is loaded";
    }
}

// Runs the same timing check once for each load mode.
INSTANTIATE_TEST_SUITE_P(BothModes, SplashTest,
                         testing::Values(engine::LoadSceneMode::Single, engine::LoadSceneMode::Additive));

} // namespace
