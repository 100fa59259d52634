/*
 * Drives the fake analytics, remote config, ad and other services and checks that their scripted
 * answers arrive at the chosen time and in the chosen order. A test typically sets a timing or
 * script on the fake, makes the request, then steps frames so that the answer is delivered into
 * local variables. The final test installs the whole set and reaches it through Services.
 */
#include "engine/testing/FakeServices.h"

#include "ServiceFixture.h"

#include <thread>

using namespace engine;

using FakeServicesTest = ServiceTest;

TEST_F(FakeServicesTest, AnswerTimingsFollowTheSimulatedClock) {
    FakeAnalytics analytics;
    std::vector<std::string> answers;
    auto record = [&](const char* name) {
        // name is copied because it is a parameter of record and gone when the answer arrives;
        // answers outlives that call and is held by reference.
        return [&answers, name](std::optional<DependencyStatus>) { answers.push_back(name); };
    };
    analytics.dependencyTiming = AnswerTiming::After(1.0);
    analytics.CheckAndFixDependencies(record("late"));
    // The timing is taken when a request is made, so changing it here does not touch the one
    // already pending.
    analytics.dependencyTiming = AnswerTiming::Never();
    analytics.CheckAndFixDependencies(record("held"));
    analytics.dependencyTiming = AnswerTiming::NextFrame();
    analytics.CheckAndFixDependencies(record("next"));

    Frames(1);
    EXPECT_EQ(answers, std::vector<std::string>{"next"});
    // With the earlier frame this makes ten frames of 0.1 s, by which the one-second answer has
    // fallen due.
    Frames(9); // 1.0 s of unscaled time
    EXPECT_EQ(answers, (std::vector<std::string>{"next", "late"}));
    Frames(50);
    EXPECT_EQ(analytics.answers.HeldCount(), 1u);
    // A Never answer is not delivered by the clock; it waits in the held list until it is released
    // by hand.
    EXPECT_EQ(analytics.answers.ReleaseHeld(), 1u);
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"next", "late", "held"}));
    EXPECT_EQ(analytics.dependencyChecks, 3);
}

TEST_F(FakeServicesTest, RemoteConfigFetchScriptsLeaveTheirFetchInformation) {
    auto config = std::make_shared<FakeRemoteConfig>();
    config->SetDefaults({{"carCount", "5"}}, {});
    config->fetchScript = FetchScript::Throttled(DateTime::FromParts(2030, 1, 1));
    std::optional<TaskResult> result;
    config->Fetch(0, [&](const TaskResult& t) { result = t; });
    Frames(1);
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(config->Info().throttledEndTime.Year(), 2030);

    config->fetchScript = FetchScript::Success({{"carCount", "9"}});
    config->Fetch(43200, {});
    Frames(1);
    // A successful fetch only stores the new values; 5 is served until Activate() swaps in the 9.
    EXPECT_EQ(config->GetValue("carCount").LongValue(), 5); // fetched, not yet active
    bool activated = false;
    config->Activate([&](const TaskResult&, bool changed) { activated = changed; });
    Frames(1);
    EXPECT_TRUE(activated);
    EXPECT_EQ(config->GetValue("carCount").LongValue(), 9);
    // The requested cache lifetimes are recorded in call order, including the one of the throttled
    // fetch.
    EXPECT_EQ(config->fetchCacheLifetimes, (std::vector<double>{0, 43200}));
    config->hasKeyList = false;
    EXPECT_FALSE(config->Keys());
}

TEST_F(FakeServicesTest, AdShowScriptsPlayTheirEventsInOrder) {
    auto network = std::make_shared<FakeAdNetwork>("IronSource");
    std::vector<std::string> events;
    AdListener listener;
    listener.onLoaded = [&](const AdInfo&) { events.push_back("loaded"); };
    listener.onOpened = [&](const AdInfo&) { events.push_back("opened"); };
    listener.onRewarded = [&](const AdReward&) { events.push_back("rewarded"); };
    listener.onShowFailed = [&](const AdError& e) { events.push_back("failed " + std::to_string(e.code)); };
    listener.onClosed = [&] { events.push_back("closed"); };
    network->SetListener(AdFormat::Rewarded, listener);
    network->Show(AdFormat::Rewarded, "revive"); // not ready yet
    AdLoadRequest request;
    request.unitId = "unit";
    network->Load(AdFormat::Rewarded, request);
    Frames(1);
    EXPECT_TRUE(network->IsReady(AdFormat::Rewarded));

    // The script puts the reward after the close; the fake has to play the steps as listed, not in
    // a fixed order.
    network->show(AdFormat::Rewarded) =
        AdShowScript::Steps({AdShowStep::Opened, AdShowStep::Closed, AdShowStep::Rewarded});
    network->Show(AdFormat::Rewarded, "revive");
    // Readiness is lost on Show() itself, before the frame that plays the events.
    EXPECT_FALSE(network->IsReady(AdFormat::Rewarded)); // a shown ad is used up
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed 509", "loaded", "opened", "closed", "rewarded"}));
    // The refused first attempt is recorded as a call as well.
    EXPECT_EQ(network->CountCalls("Show", AdFormat::Rewarded), 2);
    EXPECT_EQ(network->LastLoadRequest(AdFormat::Rewarded)->unitId, "unit");
}

TEST_F(FakeServicesTest, LoadFailuresCarryTheChosenCode) {
    auto network = std::make_shared<FakeAdNetwork>("AdMob");
    int code = 0;
    AdListener listener;
    listener.onLoadFailed = [&](const AdError& e) { code = e.code; };
    network->SetListener(AdFormat::Interstitial, listener);
    network->load(AdFormat::Interstitial) = {false, {520, "offline", ""}, AnswerTiming::After(0.5)};
    network->Load(AdFormat::Interstitial, {});
    // At 0.1 s a frame, 0.3 s is short of the 0.5 s delay and 0.6 s is past it.
    Frames(3);
    EXPECT_EQ(code, 0);
    Frames(3);
    EXPECT_EQ(code, 520);
    EXPECT_FALSE(network->IsReady(AdFormat::Interstitial));
}

TEST_F(FakeServicesTest, PaidEventsFromAWorkerReachTheGameOnlyThroughTheMainThreadQueue) {
    auto network = std::make_shared<FakeAdNetwork>("AdMob");
    std::vector<std::int64_t> micros;
    std::vector<std::thread::id> threads;
    AdListener listener;
    listener.onPaid = [&](const AdPaid& paid) {
        // std::get throws if the payload holds another alternative, so this also checks that an
        // AdValue arrived.
        micros.push_back(std::get<AdValue>(paid).valueMicros);
        threads.push_back(std::this_thread::get_id());
    };
    network->SetListener(AdFormat::Interstitial, listener);
    network->EmitPaidFromWorker(AdFormat::Interstitial, AdValue{1500, "USD"});
    // Still empty, because the worker's event waits in the queue until a frame runs on the main
    // thread.
    EXPECT_TRUE(micros.empty());
    Frames(1);
    EXPECT_EQ(micros, std::vector<std::int64_t>{1500});
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(FakeServicesTest, InstalledFakesAreTheServicesInUse) {
    FakeServices fakes;
    fakes.Install();
    fakes.reachability->reachability = NetworkReachability::NotReachable;
    EXPECT_EQ(Services::reachability().Reachability(), NetworkReachability::NotReachable);
    Services::analytics().LogEvent("quit", {});
    EXPECT_EQ(fakes.analytics->EventNames(), std::vector<std::string>{"quit"});
    bool shown = false;
    Services::review().RequestReview([&](bool s) { shown = s; });
    fakes.messaging->SetHandlers([&](const std::string& token) { EXPECT_EQ(token, "t1"); }, {});
    fakes.messaging->EmitToken("t1");
    Frames(1);
    EXPECT_TRUE(shown);
    // Compares addresses: the lookup by network id must yield the very object held by fakes.
    EXPECT_EQ(&Services::adNetwork(AdNetworkId::Max), fakes.max.get());
    Services::inGameAds().SetMainCamera(nullptr);
    Services::inGameAds().Initialize({});
    ASSERT_EQ(fakes.inGameAds->initializations.size(), 1u);
    // An empty configuration leaves age segment and gender unspecified rather than picking a
    // group.
    EXPECT_EQ(fakes.inGameAds->initializations[0].ageSegment, InGameAgeSegment::Unspecified);
    EXPECT_EQ(fakes.inGameAds->initializations[0].gender, InGameGender::Unspecified);
    // Setting a null camera is recorded as a call too.
    EXPECT_EQ(fakes.inGameAds->cameras.size(), 1u);
}
