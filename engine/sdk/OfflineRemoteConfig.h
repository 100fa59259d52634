#pragma once
// Offline remote configuration: a fetch reads the optional file
// "remote_config.json" in the data folder, one JSON object of key-value pairs,
// so the game's remote keys can be tuned without a server. No file: the fetch
// succeeds with nothing new. A malformed file: one error line naming it, and
// the fetch fails.
#include "engine/sdk/RemoteValueStore.h"

namespace engine {

inline constexpr const char* RemoteConfigFileName = "remote_config.json";

class OfflineRemoteConfig : public RemoteConfigService {
public:
    void SetDefaults(const ConfigValues& defaults, TaskCallback done) override;
    void Fetch(double cacheLifetimeSeconds, TaskCallback done) override;
    void Activate(ActivateCallback done) override;
    std::optional<std::vector<std::string>> Keys() const override;
    ConfigValue GetValue(std::string_view key) const override;
    FetchInfo Info() const override { return info_; }

private:
    /// The file's pairs as text, or nothing when the file is malformed.
    std::optional<ConfigValues> ReadFile() const;

    RemoteValueStore values_;
    FetchInfo info_;
};

} // namespace engine
