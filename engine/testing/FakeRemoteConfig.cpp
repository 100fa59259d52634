/*
 * Plays back scripted outcomes over a real RemoteValueStore, so defaults, fetched values and
 * activation follow the store's own rules. Fetch and Activate touch the store only when their
 * answer is delivered, whereas SetDefaults does so at once. Each answer carries a copy of the
 * script taken at the call.
 */
#include "engine/testing/FakeRemoteConfig.h"

namespace engine {

FetchScript FetchScript::Success(ConfigValues values, AnswerTiming timing) {
    FetchScript s;
    s.info.lastFetchStatus = LastFetchStatus::Success;
    s.values = std::move(values);
    s.timing = timing;
    return s;
}

FetchScript FetchScript::Throttled(DateTime until) {
    // Failed supplies the status and the reason, so only the end time is added.
    FetchScript s = Failed(FetchFailureReason::Throttled);
    s.info.throttledEndTime = until;
    return s;
}

FetchScript FetchScript::Failed(FetchFailureReason reason) {
    FetchScript s;
    s.info.lastFetchStatus = LastFetchStatus::Failure;
    s.info.lastFetchFailureReason = reason;
    return s;
}

FetchScript FetchScript::StillPending() {
    FetchScript s;
    s.info.lastFetchStatus = LastFetchStatus::Pending;
    return s;
}

FetchScript FetchScript::Faulted(std::string message) {
    FetchScript s = Failed(FetchFailureReason::Error);
    // Both the task and the fetch information report the failure, whichever of them the caller
    // looks at.
    s.task = TaskResult::Faulted({{"Internal", std::move(message)}});
    return s;
}

FetchScript FetchScript::Canceled() {
    FetchScript s = Failed(FetchFailureReason::Error);
    s.task = TaskResult::Canceled();
    return s;
}

void FakeRemoteConfig::SetDefaults(const ConfigValues& defaults, TaskCallback done) {
    defaultsCalls.push_back(defaults);
    // The defaults apply even if defaultsResult is a failure or the answer is held.
    values_.SetDefaults(defaults);
    answers.Deliver(defaultsTiming, [done = std::move(done), result = defaultsResult] {
        if (done) done(result);
    });
}

void FakeRemoteConfig::Fetch(double cacheLifetimeSeconds, TaskCallback done) {
    fetchCacheLifetimes.push_back(cacheLifetimeSeconds);
    std::weak_ptr<FakeRemoteConfig> self = weak_from_this();
    answers.Deliver(fetchScript.timing, [self, done = std::move(done), script = fetchScript] {
        // Information and values change before `done` runs, so the callback already sees them. If
        // the fake has been destroyed, `done` still gets its answer.
        if (auto fake = self.lock()) {
            fake->info_ = script.info;
            // The fetch status decides this, not the task result.
            if (script.info.lastFetchStatus == LastFetchStatus::Success) fake->values_.SetFetched(script.values);
        }
        if (done) done(script.task);
    });
}

void FakeRemoteConfig::Activate(ActivateCallback done) {
    ++activateCalls;
    std::weak_ptr<FakeRemoteConfig> self = weak_from_this();
    answers.Deliver(activateTiming, [self, done = std::move(done), result = activateResult] {
        bool changed = false;
        // A result other than Completed leaves the store as it was and reports no change.
        if (auto fake = self.lock(); fake && result.status == TaskStatus::Completed) changed = fake->values_.Activate();
        if (done) done(result, changed);
    });
}

std::optional<std::vector<std::string>> FakeRemoteConfig::Keys() const {
    if (!hasKeyList) return std::nullopt;
    return values_.Keys();
}

} // namespace engine
