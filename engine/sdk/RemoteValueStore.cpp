/*
 * Activation copies the fetched set over the active one, and lookups fall back from active values
 * to defaults and then to an empty ConfigValue.
 */
#include "engine/sdk/RemoteValueStore.h"

#include <set>

namespace engine {

bool RemoteValueStore::Activate() {
    // Compared before the copy, since afterwards the two maps are equal in any case.
    const bool changed = fetched_ != active_;
    active_ = fetched_;
    return changed;
}

std::vector<std::string> RemoteValueStore::Keys() const {
    std::set<std::string> keys;
    for (const auto& [key, value] : defaults_) keys.insert(key);
    for (const auto& [key, value] : active_) keys.insert(key);
    return {keys.begin(), keys.end()};
}

ConfigValue RemoteValueStore::GetValue(std::string_view key) const {
    const std::string k(key);
    if (auto it = active_.find(k); it != active_.end()) return ConfigValue(it->second);
    if (auto it = defaults_.find(k); it != defaults_.end()) return ConfigValue(it->second);
    return {};
}

} // namespace engine
