#pragma once
// Scriptable remote configuration for tests: each operation answers with the
// outcome and timing the test sets (late, never, faulted, cancelled, throttled,
// pending, failed); every call is recorded.
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/RemoteValueStore.h"
#include "engine/testing/ScriptedAnswer.h"

#include <memory>

namespace engine {

/// What one fetch answers: the task outcome, the fetch information it leaves
/// behind and, on success, the fetched values.
struct FetchScript {
    TaskResult task;
    FetchInfo info;
    ConfigValues values;
    AnswerTiming timing = AnswerTiming::NextFrame();

    static FetchScript Success(ConfigValues values, AnswerTiming timing = AnswerTiming::NextFrame());
    static FetchScript Throttled(DateTime until);
    static FetchScript Failed(FetchFailureReason reason);
    static FetchScript StillPending();
    static FetchScript Faulted(std::string message);
    static FetchScript Canceled();
    FetchScript& At(AnswerTiming when) {
        timing = when;
        return *this;
    }
};

class FakeRemoteConfig : public RemoteConfigService, public std::enable_shared_from_this<FakeRemoteConfig> {
public:
    // Script.
    TaskResult defaultsResult = TaskResult::Done();
    AnswerTiming defaultsTiming = AnswerTiming::NextFrame();
    FetchScript fetchScript = FetchScript::Success({});
    TaskResult activateResult = TaskResult::Done();
    AnswerTiming activateTiming = AnswerTiming::NextFrame();
    /// False: the service has no key list.
    bool hasKeyList = true;
    ScriptedAnswers answers;

    // Records.
    std::vector<ConfigValues> defaultsCalls;
    std::vector<double> fetchCacheLifetimes;
    int activateCalls = 0;

    void SetDefaults(const ConfigValues& defaults, TaskCallback done) override;
    void Fetch(double cacheLifetimeSeconds, TaskCallback done) override;
    void Activate(ActivateCallback done) override;
    std::optional<std::vector<std::string>> Keys() const override;
    ConfigValue GetValue(std::string_view key) const override { return values_.GetValue(key); }
    FetchInfo Info() const override { return info_; }

private:
    RemoteValueStore values_;
    FetchInfo info_;
};

} // namespace engine
