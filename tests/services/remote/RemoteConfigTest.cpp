/*
 * Drives the dependency check and the remote fetch as coroutines over scripted fake services, then
 * compares the statuses, values, analytics events and log lines they leave. A test runs the check
 * with defaults, scripts the fake, starts a fetch, moves time on with Step or Seconds and asserts.
 * The manager's statuses and debug flag are static, so a test that repeats a scenario has to put
 * them back itself. Answers can be held and released later, which is how the time-out paths are
 * reached.
 */
#include "../ServicesFixture.h"

using namespace Base;
using engine::AnswerTiming;
using engine::FetchScript;

namespace {

// One row of the fetch table. The script changes the fakes after defaults have set carCount to 5;
// valuesApplied tells whether the fetched 9 must replace it.
struct FetchCase {
    const char* name;
    std::function<void(engine::FakeServices&)> script;
    FirebaseStatus reported;
    bool valuesApplied;
};

} // namespace

TEST_F(FirebaseTest, CheckWithDefaultsMakesEveryServiceReadyBeforeTheFetch) {
    RunCheck(FirebaseManager::RemoteDefaults{{"carCount", 5}, {"forceInterEverywhere", false}});
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Available);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Completed);
    EXPECT_EQ(FirebaseManager::MessageStatus, FirebaseStatus::Completed);
    ASSERT_EQ(fakes.remoteConfig->defaultsCalls.size(), 1u);
    // The bool default reaches the service as text, so false is stored as "false".
    EXPECT_EQ(fakes.remoteConfig->defaultsCalls[0].at("forceInterEverywhere"), "false");
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("carCount"), 5); // a default counts as present
    fakes.messaging->EmitToken("token-1");
    Step();
    EXPECT_EQ(FirebaseManager::FirebaseToken, "token-1");
}

TEST_F(FirebaseTest, FailedOrSilentDependencyCheckLeavesEverythingUnavailable) {
    // The first answer is a failed status, the second an empty optional for a check that yields no
    // task; each has its own log text.
    for (auto answer :
         {std::optional(engine::DependencyStatus::UnavailableMissing), std::optional<engine::DependencyStatus>()}) {
        // Already the value expected below, so the assertion shows that a failed check leaves the
        // field alone instead of moving it to Initialized.
        FirebaseManager::AnalyticStatus = FirebaseStatus::Initialing;
        fakes.analytics->dependencyAnswer = answer;
        // A new capture for each pass keeps the count of 1 from including the other pass's error.
        engine::LogCapture log;
        RunCheck(FirebaseManager::RemoteDefaults{{"carCount", 5}});
        EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialing);
        EXPECT_TRUE(fakes.remoteConfig->defaultsCalls.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, answer ? "[Firebase] CheckDependencies: UnavailableMissing"
                                                            : "[Firebase] CheckDependencies: task NULL"),
                  1);
    }
}

TEST_F(FirebaseTest, CheckThatNeverHearsBackEndsAtItsTimeOut) {
    fakes.analytics->dependencyTiming = AnswerTiming::Never();
    manager->StartCoroutine(FirebaseManager::DoCheckStatus(std::nullopt, 2.5f));
    Seconds(2.6f);
    // The 2.5 s limit has passed, yet the status is still Checking: running out of time ends the
    // coroutine without writing a result.
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Checking);
    fakes.analytics->answers.ReleaseHeld(); // after the time-out: changes the status only
    Seconds(5);
    EXPECT_EQ(FirebaseManager::Status(), FirebaseStatus::Available);
    EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialing);
}

TEST_F(FirebaseTest, FetchOutcomesReachTheCallbackExactlyOnce) {
    // Different causes may share a status: the late, never and throttled rows all report TimeOut.
    // Rows that report anything but Success must leave the default 5 readable.
    const FetchCase cases[] = {
        {"success",
         [](auto& f) {
             f.remoteConfig->fetchScript = FetchScript::Success({{"carCount", "9"}});
         },
         FirebaseStatus::Success, true},
        {"late",
         [](auto& f) {
             // The answer comes at 3.0 s, after the 2.5 s limit, so its 9 must not be applied even
             // though the fetch itself succeeds.
             f.remoteConfig->fetchScript = FetchScript::Success({{"carCount", "9"}}, AnswerTiming::After(3.0));
         },
         FirebaseStatus::TimeOut, false},
        {"never", [](auto& f) { f.remoteConfig->fetchScript.timing = AnswerTiming::Never(); }, FirebaseStatus::TimeOut,
         false},
        {"offline", [](auto& f) { f.reachability->reachability = engine::NetworkReachability::NotReachable; },
         FirebaseStatus::NoInternet, false},
        {"throttled",
         [](auto& f) { f.remoteConfig->fetchScript = FetchScript::Throttled(engine::DateTime::FromParts(2030, 1, 1)); },
         FirebaseStatus::TimeOut, false},
        {"error", [](auto& f) { f.remoteConfig->fetchScript = FetchScript::Failed(engine::FetchFailureReason::Error); },
         FirebaseStatus::UnkownError, false},
        {"invalid",
         [](auto& f) { f.remoteConfig->fetchScript = FetchScript::Failed(engine::FetchFailureReason::Invalid); },
         FirebaseStatus::UnAvailable, false},
        {"pending", [](auto& f) { f.remoteConfig->fetchScript = FetchScript::StillPending(); }, FirebaseStatus::Pending,
         false},
        {"cancelled", [](auto& f) { f.remoteConfig->fetchScript = FetchScript::Canceled(); }, FirebaseStatus::Canceled,
         false},
        {"faulted", [](auto& f) { f.remoteConfig->fetchScript = FetchScript::Faulted("boom"); },
         FirebaseStatus::Faulted, false},
        {"activation fails",
         [](auto& f) {
             f.remoteConfig->fetchScript = FetchScript::Success({{"carCount", "9"}});
             // The fetch succeeds but activation does not, so the callback gets the activation's
             // status and the 9 never becomes readable.
             f.remoteConfig->activateResult = engine::TaskResult::Canceled();
         },
         FirebaseStatus::Canceled, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each row tears that down and starts afresh;
        // the framework's own TearDown then pairs with the last row's SetUp.
        TearDown();
        SetUp();
        RunCheck(FirebaseManager::RemoteDefaults{{"carCount", 5}});
        // Applied after the check, so the row's failure hits the fetch and not the setup.
        c.script(fakes);
        // A list rather than a single value, so that a second report from a late answer would
        // show.
        std::vector<FirebaseStatus> reports;
        manager->StartCoroutine(
            FirebaseManager::DoFetchRemoteData([&](FirebaseStatus s) { reports.push_back(s); }, 12, 2.5f));
        // Six seconds cover both the 2.5 s time-out and the late answer at 3.0 s.
        Seconds(6);
        fakes.remoteConfig->answers.ReleaseHeld(); // a fetch that never answered answers now
        Seconds(1);
        EXPECT_EQ(reports, std::vector<FirebaseStatus>{c.reported});
        EXPECT_EQ(FirebaseManager::RemoteGetValueInt("carCount"), c.valuesApplied ? 9 : 5);
    }
}

TEST_F(FirebaseTest, OfflineFetchLogsCheckingThenNoInternet) {
    RunCheck(FirebaseManager::RemoteDefaults{{"carCount", 5}});
    fakes.reachability->reachability = engine::NetworkReachability::NotReachable;
    manager->StartCoroutine(FirebaseManager::DoFetchRemoteData({}, 12, 2.5f));
    Seconds(1);
    EXPECT_EQ(fakes.analytics->EventNames(),
              (std::vector<std::string>{"dofetchremotedata_checking", "dofetchremotedata_nointernet"}));
    // No lifetime was recorded, so the fetch gave up before asking the remote service.
    EXPECT_TRUE(fakes.remoteConfig->fetchCacheLifetimes.empty());
}

// The first fetch starts at 0 s and times out at 2.5 s. The second starts at 3 s, waits for
// defaults until about 5.5 s and is fetching at 6 s, when both held answers are released together.
TEST_F(FirebaseTest, LateAnswerOfAnEarlierFetchCannotCompleteALaterOne) {
    RunCheck(FirebaseManager::RemoteDefaults{{"carCount", 5}});
    fakes.remoteConfig->fetchScript.timing = AnswerTiming::Never();
    std::vector<FirebaseStatus> first, second;
    manager->StartCoroutine(
        FirebaseManager::DoFetchRemoteData([&](FirebaseStatus s) { first.push_back(s); }, 12, 2.5f));
    Seconds(3);
    // The second fetch first waits out its time-out for defaults (the status
    // is no longer Completed), then fetches.
    manager->StartCoroutine(
        FirebaseManager::DoFetchRemoteData([&](FirebaseStatus s) { second.push_back(s); }, 12, 2.5f));
    Seconds(3);
    // Stops the test here unless the second fetch is in flight, as the release below would
    // otherwise prove nothing.
    ASSERT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Fetching);
    fakes.remoteConfig->answers.ReleaseHeld(); // both answers arrive; only the second fetch's counts
    Seconds(4);
    EXPECT_EQ(first, std::vector<FirebaseStatus>{FirebaseStatus::TimeOut});
    EXPECT_EQ(second, std::vector<FirebaseStatus>{FirebaseStatus::Success});
}

TEST_F(FirebaseTest, FetchCacheLifetimeIsTwelveHoursOrFreshInDebugMode) {
    RunCheck(FirebaseManager::RemoteDefaults{{"carCount", 5}});
    manager->StartCoroutine(FirebaseManager::DoFetchRemoteData({}, 12, 2.5f));
    Seconds(1);
    FirebaseManager::isDebugMode = true;
    manager->StartCoroutine(FirebaseManager::DoFetchRemoteData({}, 12, 2.5f));
    // Longer than the 2.5 s time-out, so a fetch that first waits out that limit has still started
    // by the check below.
    Seconds(3);
    EXPECT_EQ(fakes.remoteConfig->fetchCacheLifetimes, (std::vector<double>{12 * 3600.0, 0.0}));
}

TEST_F(FirebaseTest, ReadersFallBackOnMissingOrUnparsableValues) {
    RunCheck(FirebaseManager::RemoteDefaults{{"f1", std::string("1.5")},
                                             {"f2", std::string("-1.5")},
                                             {"f3", std::string("1e3")},
                                             {"big", std::string("9999999999")},
                                             {"small", std::string("-9999999999")},
                                             {"word", std::string("abc")},
                                             {"flag", true}});
    EXPECT_FLOAT_EQ(FirebaseManager::RemoteGetValueFloat("f1"), 1.5f);
    // The float reader takes neither a minus sign nor an exponent: "-1.5" and "1e3" both give the
    // fallback -9999.
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("f2"), -9999);
    EXPECT_EQ(FirebaseManager::RemoteGetValueFloat("f3"), -9999);
    // Whole numbers outside the int range are clamped to the nearest limit; only text that is no
    // number, such as "abc", gives -9999.
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("small"), std::numeric_limits<int>::min());
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("word"), -9999);
    EXPECT_FALSE(FirebaseManager::RemoteGetValueBoolean("word"));
    EXPECT_TRUE(FirebaseManager::RemoteGetValueBoolean("flag"));
    EXPECT_EQ(FirebaseManager::RemoteGetValueString("absent"), "");
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("absent"), -9999);
    EXPECT_FALSE(FirebaseManager::RemoteGetValueArray("absent"));
    EXPECT_EQ(FirebaseManager::RemoteGetValueArray("word")->size(), 3u);
    // Without a key list even a key that has a value counts as missing, so "word" now reads as
    // empty.
    fakes.remoteConfig->hasKeyList = false;
    EXPECT_EQ(FirebaseManager::RemoteGetValueString("word"), "");
}

TEST_F(FirebaseTest, TaskCompletionIsLoggedWithEveryError) {
    engine::LogCapture log;
    EXPECT_EQ(FirebaseManager::LogTaskCompletion(engine::TaskResult::Done(), "Op"), FirebaseStatus::Completed);
    EXPECT_EQ(FirebaseManager::LogTaskCompletion(engine::TaskResult::Canceled(), "Op"), FirebaseStatus::Canceled);
    EXPECT_EQ(FirebaseManager::LogTaskCompletion(engine::TaskResult::Running(), "Op"), FirebaseStatus::Initialing);
    EXPECT_EQ(
        FirebaseManager::LogTaskCompletion(engine::TaskResult::Faulted({{"Throttled", "slow"}, {"", "other"}}), "Op"),
        FirebaseStatus::Faulted);
    EXPECT_TRUE(log.Contains("Op Completed"));
    EXPECT_TRUE(log.Contains("Op Canceled"));
    EXPECT_TRUE(log.Contains("Op Encounted an error"));
    // Each error of a faulted task gets its own line; an empty code leaves nothing between
    // "Error." and the colon.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error.Throttled: slow"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Error.: other"), 1);
}
