/*
 * Drives the rating popup, the feedback popup and the form post behind it on a menu canvas built
 * for each test. A test raises the state-changed event or opens the feedback popup directly, steps
 * frames so animations can run, then reads animation status, PlayerPrefs, the faked analytics and
 * what a loopback HTTP server received. The rating popup keeps its state both in statics and in
 * PlayerPrefs, so a test that wants a fresh run has to clear both. Posts travel over a real
 * socket, which is why those tests wait on a condition instead of a fixed number of frames.
 */
#include "data/DataFixture.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WebRequest.h"
#include "engine/testing/FakeServices.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/GameStateManager.h"
#include "framework/notices/Toast.h"
#include "scenes/prefabs/NoticePrefabs.h"
#include "scenes/prefabs/ReviewPrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "services/analytics/FirebaseManager.h"
#include "support/LoopbackHttpServer.h"
#include "ui/common/PopupFeedback.h"
#include "ui/common/PopupReview.h"
#include "ui/common/UIToast.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

using Base::GameState;
using Base::UIAnimStatus;
using game::PopupFeedback;
using game::PopupReview;

namespace {

class ReviewPopupsTest : public data_tests::DataTest {
protected:
    // The analytics status is set by hand with initAtStart off, so events can be checked without a
    // real start-up. The profile is filled last because profile() dereferences the shared user
    // data, which has to exist by then.
    void SetUp() override {
        DataTest::SetUp();
        fakes.Install();
        auto* firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<Base::FirebaseManager>();
        firebase->initAtStart = false;
        Base::FirebaseManager::AnalyticStatus = Base::FirebaseStatus::Initialized;
        canvas = game::ui_parts::MenuCanvas();
        toast = game::prefabs::BuildToast(canvas->transform());
        review = game::prefabs::BuildReviewPopup(canvas->transform());
        feedback = game::prefabs::BuildFeedbackPopup(canvas->transform());
        StartManager(1);
        profile().id = "player-1";
        // These three ids are markers: the form test searches the posted profile for them and
        // fails if one turns up.
        profile().advertising_id = "ad-secret";
        profile().appsflyer_id = "af-secret";
        profile().ironSource_id = "is-secret";
    }
    // Spins until no web request is pending, so a post begun by one test cannot still be running
    // while the base fixture tears down. There is no time limit here; each request has to end by
    // itself, by answer or by failure.
    void TearDown() override {
        while (engine::WebRequest::pendingCount() > 0) std::this_thread::yield();
        DataTest::TearDown();
    }

    static game::UserData& profile() { return *game::DataManager::UserData; }
    // Converts seconds to frames at 60 a second, rounding up. The small subtraction absorbs float
    // error: 0.5 s gives 30 - 0.001, which rounds up to 30, while a product of 30.000002 would
    // otherwise cost a 31st frame.
    void RunSeconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }
    // The second argument is the state being left; the table test below passes its own state in
    // the same place.
    static void LeaveComplete() {
        Base::GameStateManager::OnGameStateChanged.Invoke(GameState::Next, GameState::Complete, std::any{});
    }
    /// Steps frames until `done` holds, bounded by a wall-clock guard (answers come from a real socket).
    void AwaitUntil(const std::function<bool()>& done) {
        // Passing the deadline ends the loop without failing the test, so callers must check the
        // awaited result again afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::yield();
        }
    }
    // Opens with star 3, the value later expected in the analytics event. A failed ASSERT returns
    // only from this helper, so the calling test still goes on.
    void OpenFeedback() {
        PopupFeedback::ShowFeedback(3);
        RunSeconds(0.5f);
        ASSERT_EQ(feedback->anim->status(), UIAnimStatus::IsShow);
    }

    engine::FakeServices fakes;
    engine::GameObject* canvas = nullptr;
    game::UIToast* toast = nullptr;
    PopupReview* review = nullptr;
    PopupFeedback* feedback = nullptr;
};

// Each row starts from cleared state, leaves one game state and checks both whether the popup
// opened and which win threshold is kept for next time.
TEST_F(ReviewPopupsTest, LeavingACompletedLevelAsksOnlyOnceEnoughWinsOrTimeAreThere) {
    struct Case {
        int wins;
        std::int64_t seconds;
        int storedWinToShow; // -100 = nothing stored
        int storedRated;
        GameState left;
        bool opens;
        int winToShowAfter;
    };
    // With nothing stored the threshold is 3: 2 wins and 250 s stay quiet, while 3 wins or 300 s
    // alone open the popup and raise it to 5. At 5, five wins open it and leave -1, after which
    // even 9 wins and 9999 s do nothing. Leaving GameOver or having rated keeps it shut and the
    // threshold unchanged.
    const Case cases[] = {
        {2, 250, -100, 0, GameState::Complete, false, 3}, {3, 0, -100, 0, GameState::Complete, true, 5},
        {0, 300, -100, 0, GameState::Complete, true, 5},  {3, 0, -100, 0, GameState::GameOver, false, 3},
        {5, 0, 5, 0, GameState::Complete, true, -1},      {4, 499, 5, 0, GameState::Complete, false, 5},
        {9, 9999, -1, 0, GameState::Complete, false, -1}, {9, 9999, -100, 1, GameState::Complete, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wins " << c.wins << " seconds " << c.seconds << " stored "
                                        << c.storedWinToShow);
        PopupReview::ResetStatics();
        review->Awake(); // the instance again after the reset
        engine::PlayerPrefs::DeleteAll();
        // Written only when the row asks for it, so the other rows exercise the default threshold.
        // It has to happen before the event is raised, since that is when the popup decides.
        if (c.storedWinToShow != -100) engine::PlayerPrefs::SetInt("winToShow", c.storedWinToShow);
        if (c.storedRated) engine::PlayerPrefs::SetInt("isRated", c.storedRated);
        profile().totalWin = c.wins;
        profile()._totalTimePlay = c.seconds;
        Base::GameStateManager::OnGameStateChanged.Invoke(GameState::Next, c.left, std::any{});
        RunSeconds(0.5f);
        EXPECT_EQ(review->anim->status() == UIAnimStatus::IsShow, c.opens);
        EXPECT_EQ(PopupReview::WinToShow(), c.winToShowAfter);
        // A popup left open would make the next row see IsShow whatever its own values are.
        if (review->anim->status() == UIAnimStatus::IsShow) review->anim->Hide({}, true);
        RunSeconds(0.5f);
    }
}

TEST_F(ReviewPopupsTest, RateOpensTheStorePageOnceAndEndsTheAskingCloseLeadsToFeedbackWithStarZero) {
    profile().totalWin = 3;
    profile()._totalPlay = 7;
    LeaveComplete();
    RunSeconds(0.5f);
    ASSERT_TRUE(engine::UiQuery::Press("submitButton"));
    RunSeconds(0.5f);
    // Comparing the whole list also proves that the page was opened exactly once.
    EXPECT_EQ(
        engine::Application::openedURLs(),
        std::vector<std::string>{"https://play.google.com/store/apps/details?id=" + engine::Application::identifier()});
    EXPECT_TRUE(PopupReview::IsRated());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isRated"), 1);
    // Rating stores the same -1 that ends the asking in the table test.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("winToShow"), -1);
    EXPECT_EQ(fakes.analytics->EventNames(), std::vector<std::string>{"rate_submit"});
    const auto* totalPlay = fakes.analytics->events[0].Find("total_play");
    ASSERT_NE(totalPlay, nullptr);
    EXPECT_EQ(std::get<std::int64_t>(*totalPlay), 7);
    // The profile still has its 3 wins, so only the rating can keep the popup hidden this time.
    LeaveComplete();
    RunSeconds(0.5f);
    EXPECT_EQ(review->anim->status(), UIAnimStatus::IsHide) << "rated: never again";

    // A later run that did not rate: close leads to the feedback popup.
    PopupReview::ResetStatics();
    review->Awake();
    // Removes the stored rating and the -1, so the 3 wins are enough to open the popup again.
    engine::PlayerPrefs::DeleteAll();
    LeaveComplete();
    RunSeconds(0.5f);
    ASSERT_TRUE(engine::UiQuery::Press("closeButton"));
    // Longer than the other waits because two animations have to finish: the rating popup closing
    // and the feedback popup opening.
    RunSeconds(1.0f);
    EXPECT_EQ(review->anim->status(), UIAnimStatus::IsHide);
    EXPECT_EQ(feedback->anim->status(), UIAnimStatus::IsShow);
    EXPECT_EQ(fakes.analytics->EventNames().back(), "rate_close");
    EXPECT_FALSE(PopupReview::IsRated());
}

TEST_F(ReviewPopupsTest, SubmitNeedsMoreThanElevenCharactersCountedAsCodePoints) {
    OpenFeedback();
    struct Case {
        std::string text;
        bool enabled;
        bool notice;
    };
    // The first pair is 11 and 12 plain characters. The second pair repeats a two-byte character
    // 11 and 12 times, so 11 of them are already 22 bytes and would pass if bytes were counted.
    const Case cases[] = {
        {"eleven char", false, true},
        {"twelve chars", true, false},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", false, true},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true,
         false},
    };
    for (const Case& c : cases) {
        // Clears the notice of the previous row; otherwise a row that expects none could still see
        // the old one.
        game::UIToast::Hide();
        RunSeconds(0.5f);
        feedback->contentFeedback->Type(c.text);
        EXPECT_EQ(feedback->submitFeedbackButton->interactable(), c.enabled) << c.text;
        // The label may still hold an earlier text, so the toast must also be out of IsHide. No
        // frame runs after typing, so a toast that is still opening counts as shown.
        const bool noticeShown = game::UIToast::Status() != UIAnimStatus::IsHide &&
                                 toast->message->text() == "Feedback should be more than 12 characters";
        EXPECT_EQ(noticeShown, c.notice) << c.text;
    }
}

TEST_F(ReviewPopupsTest, WithoutAFormIdNothingIsPostedButTheEventAndTheThankYouStillCome) {
    testing_support::LoopbackHttpServer server;
    // Only the address is set and the id keeps its default, so an unwanted post would reach this
    // server and be seen.
    feedback->form.urlGoogleForm = server.url() + "/forms/d/e/{0}/formResponse";
    OpenFeedback();
    feedback->contentFeedback->Type("The cars are great fun!");
    ASSERT_TRUE(engine::UiQuery::Press("submitFeedbackButton"));
    RunSeconds(0.5f);
    EXPECT_EQ(feedback->anim->status(), UIAnimStatus::IsHide);
    EXPECT_EQ(toast->message->text(), "Thank you for taking out the time!");
    EXPECT_TRUE(game::Toast::IsLoadingShowing());
    ASSERT_EQ(fakes.analytics->EventNames(), std::vector<std::string>{"ad_init_exception"});
    const auto& event = fakes.analytics->events[0];
    // Analytics lower-cases text values without "_".
    EXPECT_EQ(std::get<std::string>(*event.Find("content")), "the cars are great fun!");
    EXPECT_EQ(std::get<std::string>(*event.Find("platform")), "android");
    EXPECT_EQ(std::get<std::int64_t>(*event.Find("star")), 3);
    // Gives a wrongly started post a further second to arrive before the server is checked for
    // silence.
    RunSeconds(1.0f);
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(engine::WebRequest::pendingCount(), 0);
}

TEST_F(ReviewPopupsTest, WithAFormIdOnePostCarriesExactlyTheFieldsAndNoAdvertisingIds) {
    testing_support::LoopbackHttpServer server;
    server.Answer("/forms/d/e/FORM42/formResponse", {200, "", false});
    // The id replaces {0} in the address, which gives the path /forms/d/e/FORM42/formResponse
    // checked below.
    feedback->form = {
        "FORM42", server.url() + "/forms/d/e/{0}/formResponse", "entry.1", "entry.2", "entry.3", "entry.4", 5.0f};
    // Holds characters with a meaning in a form body. Left unencoded, "&entry.9=x" would be read
    // as an extra field and "+" as a space.
    const std::string text = "a&entry.9=x + 100%\ncaf\xC3\xA9 \xF0\x9F\x9A\x97";
    OpenFeedback();
    feedback->contentFeedback->Type(text);
    // Must exist before the press, because the wait below looks for a line that is logged when the
    // post ends.
    engine::LogCapture log;
    ASSERT_TRUE(engine::UiQuery::Press("submitFeedbackButton"));
    AwaitUntil([&] { return log.Contains("Form upload complete!"); });
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/forms/d/e/FORM42/formResponse");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    const std::string profileJson = PopupFeedback::ProfileJson(profile());
    // The expected body is built by the same encoder, so this checks which fields are sent, their
    // values and their order rather than the encoding itself.
    EXPECT_EQ(received[0].body,
              engine::WebRequest::EncodeForm(
                  {{"entry.1", text}, {"entry.2", "player-1"}, {"entry.3", ""}, {"entry.4", profileJson}}));
    EXPECT_NE(profileJson.find("\"id\":\"player-1\""), std::string::npos);
    for (const char* secret : {"ad-secret", "af-secret", "is-secret", "advertising_id"}) {
        EXPECT_EQ(profileJson.find(secret), std::string::npos) << secret;
    }
}

TEST_F(ReviewPopupsTest, AFailedOrLatePostIsOnlyLoggedWithoutTheAnswer) {
    testing_support::LoopbackHttpServer server;
    server.Answer("/forms/d/e/BROKEN/formResponse", {500, "server secret text", false});
    server.Answer("/forms/d/e/SLOW/formResponse", {200, "", true});
    int answers = 0;
    bool anySuccess = false;
    engine::LogCapture log;
    // Both posts are started before any waiting, so the two failures run side by side. The post
    // function is called directly, without the popup.
    for (const char* id : {"BROKEN", "SLOW"}) {
        game::FeedbackForm form{id, server.url() + "/forms/d/e/{0}/formResponse", "entry.1", "", "", "", 0.3f};
        // The callback has to come for failures too: the wait ends only when both posts have
        // reported, and neither may report success.
        PopupFeedback::PostFeeback(form, "some feedback text", "player-1", "", [&](bool ok) {
            ++answers;
            anySuccess = anySuccess || ok;
        });
    }
    AwaitUntil([&] { return answers == 2; });
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(anySuccess);
    // The body of the 500 answer must stay out of the log, even though the failure itself may be
    // logged.
    EXPECT_FALSE(log.Contains("server secret text"));
    EXPECT_FALSE(log.Contains("Form upload complete!"));
}

} // namespace
