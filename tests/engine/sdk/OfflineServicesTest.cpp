#include "ServiceFixture.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/sdk/OfflineAdNetwork.h"
#include "engine/sdk/OfflineAnalytics.h"
#include "engine/sdk/OfflinePlatform.h"
#include "engine/sdk/OfflineRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// A missing file gives an empty vector, which the callers' size check catches. Each line must be a
// complete JSON document on its own: a blank or half-written line makes parse throw and so fails
// the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

} // namespace

using OfflineServices = ServiceTest;

TEST_F(OfflineServices, AnalyticsAndAttributionWriteOneJsonLinePerEvent) {
    OfflineAnalytics analytics;
    OfflineAttribution attribution;
    // One integer, one floating-point and one string value, so the checks below would notice a
    // number that was logged as a string.
    const std::vector<AnalyticsParameter> params{
        {"stage", std::int64_t{2}}, {"ratio", 0.5}, {"mode", std::string("race")}};

    analytics.LogEvent("before_collection", params); // collection is off until switched on
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("level_play", params);
    analytics.SetUserProperty("total_play", "3");
    attribution.SendEvent("af_inters_displayed", {{"placement", "end"}, {"internet", "wifi"}});

    auto lines = ReadLines(dir.path() / AnalyticsLogFileName);
    // Three lines from four events: the one sent before collection was switched on is dropped, not
    // held back and written later. The later checks index the vector, so a wrong size has to stop
    // the test here.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["source"], "analytics");
    EXPECT_EQ(lines[0]["event"], "level_play");
    EXPECT_EQ(lines[0]["parameters"]["stage"], 2);
    EXPECT_EQ(lines[0]["parameters"]["ratio"], 0.5);
    EXPECT_EQ(lines[0]["parameters"]["mode"], "race");
    EXPECT_EQ(lines[1]["userProperty"], "total_play");
    EXPECT_EQ(lines[2]["source"], "attribution");
    EXPECT_EQ(lines[2]["values"]["placement"], "end");
}

TEST_F(OfflineServices, AnalyticsDependencyCheckAnswersAvailableOnTheMainThread) {
    OfflineAnalytics analytics;
    std::optional<DependencyStatus> answer;
    analytics.CheckAndFixDependencies([&](std::optional<DependencyStatus> s) { answer = s; });
    // Still empty after the call returns, so a caller may rely on the answer not arriving from
    // inside its own call.
    EXPECT_FALSE(answer);
    Frames(1);
    EXPECT_EQ(answer, DependencyStatus::Available);
}

namespace {

// Both members are optional so that a callback that never ran can be told from one that reported
// failure or no change.
struct FetchResult {
    std::optional<TaskResult> task;
    std::optional<bool> activated;
};

// Both callbacks write through a reference to the local result, so each drain has to run before
// the function returns. Activation is asked for only after a completed fetch; after a faulted one
// `activated` stays empty.
FetchResult FetchAndActivate(OfflineRemoteConfig& config) {
    FetchResult result;
    config.Fetch(12 * 3600.0, [&](const TaskResult& t) { result.task = t; });
    MainThread::Drain();
    if (result.task && result.task->status == TaskStatus::Completed)
        config.Activate([&](const TaskResult&, bool changed) { result.activated = changed; });
    MainThread::Drain();
    return result;
}

} // namespace

TEST_F(OfflineServices, RemoteConfigWithoutFileFetchesNothingNew) {
    OfflineRemoteConfig config;
    config.SetDefaults({{"carCount", "5"}}, {});
    auto result = FetchAndActivate(config);
    ASSERT_TRUE(result.task);
    EXPECT_EQ(result.task->status, TaskStatus::Completed);
    // Comparing the optional with false also proves that the callback ran, since an empty optional
    // does not equal false.
    EXPECT_EQ(result.activated, false);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("carCount").LongValue(), 5);
    EXPECT_EQ(config.Keys(), std::vector<std::string>{"carCount"});
}

TEST_F(OfflineServices, RemoteConfigReadsItsFileOverTheDefaults) {
    ASSERT_TRUE(
        Files::WriteAtomic(dir.path() / RemoteConfigFileName,
                           R"({"carCount": 7, "gameFlowMode": "1", "forceInterEverywhere": true, "tip": "go"})"));
    OfflineRemoteConfig config;
    config.SetDefaults({{"carCount", "5"}, {"healthPlayer", "100"}}, {});
    auto result = FetchAndActivate(config);
    EXPECT_EQ(result.activated, true);
    // The file's 7 wins over the default "5", while healthPlayer, which the file lacks, keeps its
    // default of 100.
    EXPECT_EQ(config.GetValue("carCount").LongValue(), 7);
    EXPECT_EQ(config.GetValue("healthPlayer").LongValue(), 100);
    EXPECT_EQ(config.GetValue("forceInterEverywhere").BooleanValue(), true);
    EXPECT_EQ(config.GetValue("tip").StringValue(), "go");
    // Four keys from the file plus healthPlayer from the defaults; carCount is in both and counts
    // once.
    EXPECT_EQ(config.Keys()->size(), 5u);
}

TEST_F(OfflineServices, MalformedRemoteConfigFileIsReportedOnceAndChangesNothing) {
    // The first text is an object cut off before its closing brace, so it is not JSON. The second
    // parses, but its top level is an array and holds no keys.
    for (const char* content : {"{\"carCount\": 7", "[1, 2]"}) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(Files::WriteAtomic(dir.path() / RemoteConfigFileName, std::string(content)));
        // A new config and a new capture in each round keep the first failure out of the second
        // round's status and counts.
        OfflineRemoteConfig config;
        config.SetDefaults({{"carCount", "5"}}, {});
        LogCapture capture;
        auto result = FetchAndActivate(config);
        ASSERT_TRUE(result.task);
        EXPECT_EQ(result.task->status, TaskStatus::Faulted);
        EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_EQ(capture.Count(RemoteConfigFileName), 1);
        // The default is still served after the failed fetch.
        EXPECT_EQ(config.GetValue("carCount").LongValue(), 5);
    }
}

TEST(ConfigValue, TypedViewsParseOrGiveNothing) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> number;
        std::optional<bool> flag;
    };
    // The two views are judged separately: "1" is both a number and a flag, "42" only a number,
    // "off" only a flag. Spaces around a number are accepted and a fraction is refused, not
    // truncated. INT64_MAX still parses, but one more gives nothing instead of wrapping or
    // clamping.
    const Case cases[] = {
        {"42", 42, std::nullopt},
        {" -7 ", -7, std::nullopt},
        {"1", 1, true},
        {"0", 0, false},
        {"True", std::nullopt, true},
        {"off", std::nullopt, false},
        {"9223372036854775807", INT64_MAX, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        ConfigValue value(c.text);
        EXPECT_EQ(value.LongValue(), c.number) << c.text;
        EXPECT_EQ(value.BooleanValue(), c.flag) << c.text;
    }
    EXPECT_EQ(ConfigValue("ab").ByteArrayValue(), (std::vector<std::uint8_t>{'a', 'b'}));
}

TEST_F(OfflineServices, AdNetworkIsNeverReadyAndFailsEveryLoadAndShow) {
    OfflineAdNetwork network("IronSource");
    std::vector<std::string> events;
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        // The callbacks append to `events`, which is declared outside the loop because they run
        // only in the frame after it.
        AdListener listener;
        listener.onLoaded = [&](const AdInfo&) { events.push_back("loaded"); };
        listener.onLoadFailed = [&](const AdError&) { events.push_back("load failed"); };
        listener.onShowFailed = [&](const AdError&) { events.push_back("show failed"); };
        network.SetListener(format, listener);
        network.Load(format, {});
        network.Show(format, "end");
        EXPECT_FALSE(network.IsReady(format));
    }
    EXPECT_TRUE(events.empty()); // never from inside the call
    Frames(1);
    // Failures arrive in the order of the calls, load before show for each format. Comparing the
    // whole list also rules out a stray "loaded" or a second report.
    EXPECT_EQ(events, (std::vector<std::string>{"load failed", "show failed", "load failed", "show failed"}));
}

TEST_F(OfflineServices, ServicesStartOfflineAndInstallFillsGaps) {
    // NotReachable differs from the state seen after the reset, so the check can tell the
    // installed service from the default one.
    auto reachability = std::make_shared<OfflineReachability>(NetworkReachability::NotReachable);
    ServiceSet set;
    set.reachability = reachability;
    Services::Install(set);
    EXPECT_EQ(Services::reachability().Reachability(), NetworkReachability::NotReachable);
    // The set holds only a reachability service, so both ad networks asked for here were filled in
    // by Install.
    EXPECT_EQ(Services::adNetwork(AdNetworkId::AdMob).Name(), "AdMob");
    EXPECT_FALSE(Services::adNetwork(AdNetworkId::Max).IsReady(AdFormat::Interstitial));
    Services::inGameAds().SetMainCamera(nullptr); // the offline in-game ad service ignores it all
    Services::inGameAds().Initialize({});
    Services::Reset();
    // Reset drops the installed service, and the next query gets the default, which reports a
    // local network.
    EXPECT_EQ(Services::reachability().Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}
