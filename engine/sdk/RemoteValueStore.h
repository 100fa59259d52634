#pragma once
// The values a remote-configuration service holds: defaults, the last fetched
// values and the active ones. Lookup prefers active values over defaults.
#include "engine/sdk/RemoteConfig.h"

namespace engine {

class RemoteValueStore {
public:
    void SetDefaults(ConfigValues defaults) { defaults_ = std::move(defaults); }
    void SetFetched(ConfigValues fetched) { fetched_ = std::move(fetched); }
    /// Makes the fetched values active; true when that changed them.
    bool Activate();
    /// Keys with a default or an active value, sorted.
    std::vector<std::string> Keys() const;
    ConfigValue GetValue(std::string_view key) const;

private:
    ConfigValues defaults_;
    ConfigValues fetched_;
    ConfigValues active_;
};

} // namespace engine
