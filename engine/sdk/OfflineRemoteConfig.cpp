/*
 * Serves remote configuration from a local JSON file. Fetch reads the file and passes its pairs to
 * the value store, Activate runs the store's activation, and lookups are forwarded to that store.
 * The fetch outcome is also kept in info_, which is updated before the callback is posted.
 */
#include "engine/sdk/OfflineRemoteConfig.h"

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/io/MainThread.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Text of a remote value as a server would send it: strings as they are,
/// anything else as its JSON text.
std::string ValueText(const nlohmann::json& value) {
    // dump() would put quotes around a string, so text is taken directly; 2.5 becomes "2.5" and
    // true becomes "true".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

void OfflineRemoteConfig::SetDefaults(const ConfigValues& defaults, TaskCallback done) {
    values_.SetDefaults(defaults);
    PostTaskResult(std::move(done), TaskResult::Done());
}

std::optional<ConfigValues> OfflineRemoteConfig::ReadFile() const {
    const auto path = Application::persistentDataPath() / RemoteConfigFileName;
    std::error_code ec;
    // A missing file gives an empty map, not nullopt, so Fetch treats it as a success. With the
    // error code, a check that fails does not throw and counts as a missing file too.
    if (!std::filesystem::exists(path, ec)) return ConfigValues{};
    auto text = Files::ReadText(path);
    std::string problem;
    if (!text) {
        problem = "cannot be read";
    } else {
        // With exceptions off, bad text yields a discarded value, which is not an object and so
        // falls through to the error. Valid JSON such as [1] is refused as well, with its own
        // message.
        auto parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object()) {
            ConfigValues values;
            for (const auto& [key, value] : parsed.items()) values[key] = ValueText(value);
            return values;
        }
        problem = parsed.is_discarded() ? "is not valid JSON" : "is not a JSON object of key-value pairs";
    }
    Log::Error("[RemoteConfig] " + path.string() + " " + problem + "; remote values left unchanged");
    return std::nullopt;
}

void OfflineRemoteConfig::Fetch(double /*cacheLifetimeSeconds*/, TaskCallback done) {
    if (auto values = ReadFile()) {
        values_.SetFetched(std::move(*values));
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = DateTime::UtcNow();
        PostTaskResult(std::move(done), TaskResult::Done());
        return;
    }
    // A failed fetch leaves the stored values and the time of the last successful fetch untouched.
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    PostTaskResult(std::move(done), TaskResult::Faulted({{"", RemoteConfigFileName + std::string(" is malformed")}}));
}

void OfflineRemoteConfig::Activate(ActivateCallback done) {
    // Activation happens at once and only the answer waits for the queue, so the result is
    // captured here. It runs even when no callback was given.
    const bool changed = values_.Activate();
    MainThread::Post([done = std::move(done), changed] {
        if (done) done(TaskResult::Done(), changed);
    });
}

std::optional<std::vector<std::string>> OfflineRemoteConfig::Keys() const { return values_.Keys(); }

ConfigValue OfflineRemoteConfig::GetValue(std::string_view key) const { return values_.GetValue(key); }

} // namespace engine
