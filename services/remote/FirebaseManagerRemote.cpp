// FirebaseManager: the start-up check, the remote-configuration fetch and
// readers, and messaging.
#include "engine/base/Log.h"
#include "engine/sdk/Services.h"
#include "engine/time/Time.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/FirebaseManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <limits>

namespace Base {
namespace {

// Shared answer of the number readers when there is no usable value. A stored -9999 looks the same
// to the caller.
constexpr int MissingNumber = -9999;

std::string StatusText(FirebaseStatus status) { return std::string(FirebaseStatusName(status)); }

// The status name becomes part of the event name, so each step is a separate event and a change in
// FirebaseStatusName renames it.
void LogFetchStep(FirebaseStatus status) {
    FirebaseManager::LogEvent(std::string(AnalyticsEvents::DoFetchRemoteDataPrefix) + StatusText(status));
}

/// Defaults as the service stores them: flags as "true"/"false".
engine::ConfigValues DefaultsAsText(const FirebaseManager::RemoteDefaults& defaults) {
    engine::ConfigValues values;
    for (const auto& [key, value] : defaults) {
        if (auto* flag = std::get_if<bool>(&value))
            values[key] = *flag ? "true" : "false";
        else
            values[key] = EventValueText(value);
    }
    return values;
}

/// Waits frame by frame while `keepWaiting` holds and `elapsed` is below `timeOut` (seconds,
/// unscaled). A plain function keeps the awaited call free of temporaries with destructors.
engine::Routine WaitWhileWithin(bool (*keepWaiting)(), float& elapsed, float timeOut) {
    // The condition is tested before the first wait, so a settled state costs no frame. Counting
    // goes on from the caller's `elapsed`, which is why callers zero it first and can log it
    // afterwards. With frames of 0.5 s and a limit of 2.5 the loop ends after five frames.
    // `keepWaiting` is a plain function pointer, so the lambdas passed in cannot capture and read
    // static state instead.
    while (keepWaiting() && elapsed < timeOut) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
}

} // namespace

// Logs how a task ended and translates that into a status. It stores nothing: the caller decides
// which of the service statuses the result belongs to.
FirebaseStatus FirebaseManager::LogTaskCompletion(const engine::TaskResult& task, std::string_view operation) {
    const std::string op(operation);
    switch (task.status) {
    case engine::TaskStatus::Canceled: engine::Log::Info(op + " Canceled"); return FirebaseStatus::Canceled;
    case engine::TaskStatus::Faulted:
        engine::Log::Info(op + " Encounted an error");
        for (const auto& error : task.errors) engine::Log::Error("Error." + error.code + ": " + error.message);
        return FirebaseStatus::Faulted;
    case engine::TaskStatus::Completed: engine::Log::Info(op + " Completed"); return FirebaseStatus::Completed;
    case engine::TaskStatus::Running: break;
    }
    // A task still running is no result. Initialing is the value on which the waits in
    // DoCheckStatus keep waiting.
    return FirebaseStatus::Initialing;
}

engine::Routine FirebaseManager::DoCheckStatus(std::optional<RemoteDefaults> remoteDefaultConfig, float timeOut) {
    if (!instance) {
        engine::Log::Error("[Firebase] NULL");
        co_return;
    }
    float elapsed = 0;
    // Must come before the request: set afterwards, it would overwrite an answer that arrives at
    // once.
    SetStatus(FirebaseStatus::Checking);
    engine::Log::Info("[Firebase] CheckDependencies: Checking");
    // Only Available changes the status here. Other answers are logged and leave it at Checking,
    // so the wait below then lasts until its time-out.
    engine::Services::analytics().CheckAndFixDependencies([](std::optional<engine::DependencyStatus> answer) {
        if (!answer) {
            engine::Log::Error("[Firebase] CheckDependencies: task NULL");
            return;
        }
        const std::string text(engine::DependencyStatusName(*answer));
        if (*answer != engine::DependencyStatus::Available) {
            engine::Log::Error("[Firebase] CheckDependencies: " + text);
            return;
        }
        SetStatus(FirebaseStatus::Available);
        engine::Log::Info("[Firebase] CheckDependencies: " + text);
    });
    co_await WaitWhileWithin([] { return Status() == FirebaseStatus::Checking; }, elapsed, timeOut);
    // Covers a time-out and also the loss of the object during the wait, since Status() then
    // answers Faulted and ends the wait.
    if (Status() != FirebaseStatus::Available) co_return;

    try {
        AnalyticStatus = FirebaseStatus::Initialing;
        engine::Log::Info("[Firebase] Analytics Initialing");
        engine::Services::analytics().SetCollectionEnabled(true);
        AnalyticStatus = FirebaseStatus::Initialized;
        engine::Log::Info("[Firebase] Analytics Initialized");
    } catch (const std::exception& e) {
        AnalyticStatus = FirebaseStatus::UnkownError;
        engine::Log::Error(std::string("[Firebase] Analytics Initialized ") + e.what() + "\n");
    }

    // Without defaults this stage is skipped and RemoteStatus keeps its value. The Completed that
    // DoFetchRemoteData first waits for comes from this stage.
    if (remoteDefaultConfig && !remoteDefaultConfig->empty()) {
        DefaultRemoteConfig = *remoteDefaultConfig;
        elapsed = 0;
        // Initialing is what the wait below watches, so it is set before the callback can run.
        RemoteStatus = FirebaseStatus::Initialing;
        engine::Log::Info("[Firebase] RemoteConfig Initialing");
        try {
            engine::Services::remoteConfig().SetDefaults(
                DefaultsAsText(DefaultRemoteConfig), [](const engine::TaskResult& task) {
                    RemoteStatus = LogTaskCompletion(task, "[Firebase] RemoteConfig SetDefaultsAsync");
                });
        } catch (const std::exception& e) {
            // Leaving Initialing ends the wait at once when the call throws and no callback can be
            // expected.
            RemoteStatus = FirebaseStatus::Faulted;
            engine::Log::Error(std::string("[Firebase] RemoteConfig Initialized ") + e.what() + "\n");
        }
        co_await WaitWhileWithin([] { return RemoteStatus == FirebaseStatus::Initialing; }, elapsed, timeOut);
    }

    MessageStatus = FirebaseStatus::Initialing;
    engine::Log::Info("[Firebase] Messaging Initialing");
    try {
        auto& messaging = engine::Services::messaging();
        // The handlers are in place before permission is requested, so a token or message that
        // follows the request finds them.
        messaging.SetHandlers(&OnTokenReceived, &OnMessageReceived);
        messaging.RequestPermission([](const engine::TaskResult& task) {
            MessageStatus = LogTaskCompletion(task, "[Firebase] Messaging RequestPermissionAsync");
            engine::Log::Info("[Firebase] Messaging Initialized");
        });
    } catch (const std::exception& e) {
        MessageStatus = FirebaseStatus::Faulted;
        engine::Log::Error(std::string("[Firebase] Messaging Initialized ") + e.what() + "\n");
    }
    elapsed = 0;
    co_await WaitWhileWithin([] { return MessageStatus == FirebaseStatus::Initialing; }, elapsed, timeOut);
}

// Lets the defaults settle, checks the connection, then starts a fetch and waits for its answer.
// `timeOut` applies separately to the wait for defaults and to the fetch. RemoteStatus carries the
// progress between this routine and the callbacks.
engine::Routine FirebaseManager::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut) {
    engine::Log::Info("[Firebase] DoFetchRemoteData");
    // Capturing by reference is enough here because this lambda is called only inside the routine,
    // whose frame holds `status`.
    auto report = [&status](FirebaseStatus result) {
        if (status) status(result);
    };
    if (!instance) {
        engine::Log::Error("[Firebase] NULL");
        report(FirebaseStatus::Faulted);
        co_return;
    }
    LogFetchStep(FirebaseStatus::Checking);
    float elapsed = 0;
    // Running out of time here is not an error: the fetch goes ahead even if the defaults never
    // reached Completed.
    co_await WaitWhileWithin([] { return RemoteStatus != FirebaseStatus::Completed; }, elapsed, timeOut);

    // Checked after the wait, so the answer reflects the connection at the moment the fetch would
    // start.
    if (!IsConnected()) {
        engine::Log::Error("[Firebase] DoFetchRemoteData NoInternet");
        RemoteStatus = FirebaseStatus::NoInternet;
        report(FirebaseStatus::NoInternet);
        LogFetchStep(FirebaseStatus::NoInternet);
        co_return;
    }

    elapsed = 0;
    // Must precede FetchAsync, which can report an exception before it returns. The callback
    // accepts a result only while the status is Fetching, and ReportFetchInfo activates values
    // only then.
    RemoteStatus = FirebaseStatus::Fetching;
    LogFetchStep(FirebaseStatus::Fetching);
    // Only the answer of this fetch, arriving while it is still running, counts.
    const int generation = ++fetchGeneration_;
    // `status` is copied into the callback because the answer may arrive after this routine has
    // ended.
    FetchAsync(
        [generation, status](FirebaseStatus result) {
            // Both tests are needed. Suppose a fetch with generation 1 times out: the counter
            // moves to 2 and the next fetch takes 3. If the first answer arrives now, the status
            // is Fetching again, but 1 differs from 3 and the answer is dropped.
            if (RemoteStatus == FirebaseStatus::Fetching && generation == fetchGeneration_) {
                RemoteStatus = result;
                if (status) status(result);
            }
            // Logs the status that stands, not `result`, so a dropped answer does not appear as an
            // outcome.
            LogFetchStep(RemoteStatus);
        },
        cacheExpirationHours);
    co_await WaitWhileWithin([] { return RemoteStatus == FirebaseStatus::Fetching; }, elapsed, timeOut);

    // Any other status means that the callback has stored its result and told the caller.
    if (RemoteStatus != FirebaseStatus::Fetching) co_return;
    ++fetchGeneration_; // a late answer of this fetch changes nothing
    engine::Log::Error(fmt::format("[Firebase] DoFetchRemoteData TimeOut {:.1f}", elapsed));
    RemoteStatus = FirebaseStatus::TimeOut;
    report(FirebaseStatus::TimeOut);
    LogFetchStep(FirebaseStatus::TimeOut);
}

// Starts the fetch and returns without waiting. The outcome comes through `status`, which may be
// called during this call if the service throws.
void FirebaseManager::FetchAsync(StatusCallback status, int cacheExpirationHours) {
    // The factor 3600.0 makes the product a double, so a large hour count cannot overflow an int;
    // 12 hours become 43200 seconds.
    const double cacheSeconds = isDebugMode ? 0.0 : cacheExpirationHours * 3600.0;
    try {
        engine::Services::remoteConfig().Fetch(
            cacheSeconds, [status](const engine::TaskResult& task) { OnFetchEnded(task, status); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Firebase] DoFetchRemoteData Exception: ") + e.what());
        if (status) status(FirebaseStatus::UnkownError);
    }
}

void FirebaseManager::OnFetchEnded(const engine::TaskResult& task, StatusCallback report) {
    // Calling an empty std::function throws, so a do-nothing callback stands in and the later
    // steps need no test.
    if (!report) report = [](FirebaseStatus) {};
    try {
        // A failed or cancelled fetch says nothing about the fetch information,
        // which may still describe an earlier fetch.
        if (task.status != engine::TaskStatus::Completed) {
            report(LogTaskCompletion(task, "[Firebase] DoFetchRemoteData Fetch"));
            return;
        }
        engine::Log::Info("[Firebase] DoFetchRemoteData Fetch completed successfully!");
        ReportFetchInfo(std::move(report));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Firebase] DoFetchRemoteData Exception: ") + e.what());
        report(FirebaseStatus::UnkownError);
    }
}

// Translates the service's fetch information into a status. Success is the one case that is not
// reported here directly: it leads on to activation, which reports when it ends.
void FirebaseManager::ReportFetchInfo(StatusCallback report) {
    const engine::FetchInfo info = engine::Services::remoteConfig().Info();
    switch (info.lastFetchStatus) {
    case engine::LastFetchStatus::Success:
        // If the time-out has already changed RemoteStatus, the fetched values are not activated
        // and nothing more is reported.
        if (RemoteStatus == FirebaseStatus::Fetching) ActivateFetched(std::move(report));
        return;
    case engine::LastFetchStatus::Failure:
        switch (info.lastFetchFailureReason) {
        case engine::FetchFailureReason::Throttled:
            engine::Log::Error("[Firebase] DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until " +
                               info.throttledEndTime.ToString());
            // Throttling shares TimeOut with a fetch that took too long; the log line with the end
            // time tells them apart.
            report(FirebaseStatus::TimeOut);
            return;
        case engine::FetchFailureReason::Error:
            engine::Log::Info("[Firebase] DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason");
            report(FirebaseStatus::UnkownError);
            return;
        // Leaves the inner switch for the shared UnAvailable report below.
        case engine::FetchFailureReason::Invalid: break;
        }
        engine::Log::Info("[Firebase] DoFetchRemoteData LastFetchStatus.Failure: " +
                          std::string(engine::FetchFailureReasonName(info.lastFetchFailureReason)));
        report(FirebaseStatus::UnAvailable);
        return;
    case engine::LastFetchStatus::Pending:
        engine::Log::Info("[Firebase] DoFetchRemoteData Latest Fetch call still pending.");
        report(FirebaseStatus::Pending);
        return;
    }
    // Reached only by a fetch status that none of the cases above handles.
    engine::Log::Info("[Firebase] DoFetchRemoteData Unkown " +
                      std::string(engine::LastFetchStatusName(info.lastFetchStatus)));
    report(FirebaseStatus::UnAvailable);
}

void FirebaseManager::ActivateFetched(StatusCallback report) {
    // The callback's bool is ignored: a completed task alone counts as Success. `report` is copied
    // in because activation may end after this function returns.
    engine::Services::remoteConfig().Activate([report](const engine::TaskResult& task, bool) {
        if (task.status != engine::TaskStatus::Completed) {
            report(LogTaskCompletion(task, "[Firebase] DoFetchRemoteData ActivateAsync"));
            return;
        }
        auto& config = engine::Services::remoteConfig();
        engine::Log::Info(fmt::format("[Firebase] DoFetchRemoteData Remote data loaded and ready (last fetch time {}).",
                                      config.Info().fetchTime.ToString()));
        std::string values = "[Firebase] DoFetchRemoteData";
        // value_or returns a vector of its own that lives as long as the loop. Without a key list
        // only the heading is logged.
        for (const auto& key : config.Keys().value_or(std::vector<std::string>{}))
            values += "\n" + key + ": " + config.GetValue(key).StringValue();
        engine::Log::Info(values);
        report(FirebaseStatus::Success);
    });
}

// The readers ask this first, so that a missing key gets their own fallback instead of whatever
// GetValue returns for it. An absent key list counts as a missing key.
bool FirebaseManager::HasRemoteKey(std::string_view title) {
    const auto keys = engine::Services::remoteConfig().Keys();
    return keys && std::find(keys->begin(), keys->end(), title) != keys->end();
}

// A missing key and a stored empty text both give an empty string.
std::string FirebaseManager::RemoteGetValueString(std::string_view title) {
    if (!HasRemoteKey(title)) return {};
    return engine::Services::remoteConfig().GetValue(title).StringValue();
}

int FirebaseManager::RemoteGetValueInt(std::string_view title) {
    if (!HasRemoteKey(title)) return MissingNumber;
    const auto value = engine::Services::remoteConfig().GetValue(title).LongValue();
    if (!value) return MissingNumber;
    // A plain cast could turn a large value into an unrelated number; the clamp makes 3000000000
    // into 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool FirebaseManager::RemoteGetValueBoolean(std::string_view title) {
    if (!HasRemoteKey(title)) return false;
    // False stands for a stored false, a missing key and a value that is no boolean;
    // RemoteReadBoolean separates the last case.
    return engine::Services::remoteConfig().GetValue(title).BooleanValue().value_or(false);
}

float FirebaseManager::RemoteGetValueFloat(std::string_view title) {
    if (!HasRemoteKey(title)) return MissingNumber;
    const std::string text = engine::Services::remoteConfig().GetValue(title).StringValue();
    // Keeps out signs, exponents and spaces: "-1" and "1e5" both give -9999. An empty text passes
    // this test and is caught by the next one.
    const bool digitsAndPoint =
        std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    const bool oneDigit = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The digit test rejects "." and the count rejects "1.2.3", while "1.5" and ".5" go on to the
    // parser.
    if (!digitsAndPoint || !oneDigit || std::count(text.begin(), text.end(), '.') > 1) return MissingNumber;
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches a number outside the float range and any text the parser left unread.
    if (error != std::errc() || end != text.data() + text.size()) return MissingNumber;
    return value;
}

std::optional<std::vector<std::uint8_t>> FirebaseManager::RemoteGetValueArray(std::string_view title) {
    // An empty optional means the key is missing, which differs from a key with an empty array.
    if (!HasRemoteKey(title)) return std::nullopt;
    return engine::Services::remoteConfig().GetValue(title).ByteArrayValue();
}

std::optional<int> FirebaseManager::RemoteReadInt(std::string_view title) {
    // Nothing is returned only when the key exists but does not hold an integer. A missing key
    // falls through and gives -9999.
    if (HasRemoteKey(title) && !engine::Services::remoteConfig().GetValue(title).LongValue()) return std::nullopt;
    return RemoteGetValueInt(title);
}

std::optional<bool> FirebaseManager::RemoteReadBoolean(std::string_view title) {
    // Same split as RemoteReadInt: a missing key gives false, an unreadable value gives nothing.
    if (HasRemoteKey(title) && !engine::Services::remoteConfig().GetValue(title).BooleanValue()) return std::nullopt;
    return RemoteGetValueBoolean(title);
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    // A new token replaces the old one, and the log records only that it arrived, not its text.
    FirebaseToken = token;
    engine::Log::Info("[Firebase] Messaging token received");
}

// Keeps only the latest message; an earlier one is overwritten.
void FirebaseManager::OnMessageReceived(const engine::PushMessage& message) { FirebaseMessage = message; }

} // namespace Base
