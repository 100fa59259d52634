#pragma once
// The remote-configuration service: defaults, a fetch with a cache lifetime,
// activation of the fetched values, the key list, value lookup and the
// information about the last fetch. Completions run on the main thread.
#include "engine/sdk/Task.h"
#include "engine/time/WallClock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
std::string_view LastFetchStatusName(LastFetchStatus status);
std::string_view FetchFailureReasonName(FetchFailureReason reason);

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    /// UTC time until which fetches are refused after throttling.
    DateTime throttledEndTime;
    /// UTC time of the last successful fetch.
    DateTime fetchTime;
};

/// One remote value, held as text; the typed views parse it.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : text_(std::move(text)) {}
    const std::string& StringValue() const { return text_; }
    /// The text as a decimal 64-bit integer (surrounding blanks allowed), or
    /// nothing when it is not one.
    std::optional<std::int64_t> LongValue() const;
    /// "true", "t", "yes", "y", "on", "1" and their opposites (any case), or
    /// nothing for any other text.
    std::optional<bool> BooleanValue() const;
    std::vector<std::uint8_t> ByteArrayValue() const { return {text_.begin(), text_.end()}; }

private:
    std::string text_;
};

using ConfigValues = std::map<std::string, std::string>;

class RemoteConfigService {
public:
    /// Completion of an activation: the task outcome and whether new values
    /// became active.
    using ActivateCallback = std::function<void(const TaskResult&, bool activated)>;

    virtual ~RemoteConfigService() = default;
    virtual void SetDefaults(const ConfigValues& defaults, TaskCallback done) = 0;
    /// Fetches values no older than `cacheLifetimeSeconds` (0 asks for fresh ones).
    virtual void Fetch(double cacheLifetimeSeconds, TaskCallback done) = 0;
    virtual void Activate(ActivateCallback done) = 0;
    /// Every key with a default or an active value, or nothing when the
    /// service has no key list.
    virtual std::optional<std::vector<std::string>> Keys() const = 0;
    /// The active value of `key`, else its default, else empty text.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
    virtual FetchInfo Info() const = 0;
};

} // namespace engine
