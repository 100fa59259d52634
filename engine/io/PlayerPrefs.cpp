/*
 * Keeps the preferences in a sorted map that is read from the JSON file on first access. The
 * public calls that touch the map lock the store's mutex before loading, and changes rewrite the
 * whole file while still holding it. On disk the values are split into three sections by type,
 * which is how an int and a float are told apart on reading. Reloading only forgets the map; the
 * next access reads the file.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/time/WallClock.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <variant>

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::recursive_mutex mutex;
    // Says that a load was attempted, not that a file was found.
    bool loaded = false;
    std::map<std::string, Value> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The JSON library parses non-negative integers as unsigned and negative ones as signed, so both
// need a range check. 2147483647 fits, 2147483648 does not, and 3.0 is refused because it is a
// floating-point number.
bool FitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// Whole numbers are accepted as well, so 5 in the floats section reads as 5.0. The range is
// checked as a double, before narrowing to float.
bool FitsFloat(const nlohmann::json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

/// A stored value of the section's type, or an exception naming the key: a
/// number that does not fit the type is as bad as a value of another type.
Value ReadValue(int kind, const std::string& key, const nlohmann::json& v) {
    if (kind == 0) {
        if (!FitsInt(v)) throw std::runtime_error("'" + key + "' is not an int");
        return v.get<int>();
    }
    if (kind == 1) {
        if (!FitsFloat(v)) throw std::runtime_error("'" + key + "' is not a float");
        return v.get<float>();
    }
    return v.get<std::string>();
}

void LoadFromFile(Store& store) {
    store.values.clear();
    // Set before reading, so a missing file leaves a loaded, empty store and is not looked for on
    // each access.
    store.loaded = true;
    auto path = PlayerPrefs::FilePath();
    auto text = Files::ReadText(path);
    if (!text) return;
    try {
        auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("not an object");
        // Sections are optional, and one that is absent is skipped. If a key appears in several,
        // the last read wins: strings over floats over ints.
        for (const auto& [section, kind] : {std::pair{"ints", 0}, {"floats", 1}, {"strings", 2}}) {
            if (!json.contains(section)) continue;
            for (const auto& [key, v] : json.at(section).items()) store.values[key] = ReadValue(kind, key, v);
        }
    } catch (const std::exception& e) {
        // One bad value rejects the whole file, so the entries read before it are dropped too. The
        // file is then moved aside, so the next write does not replace it.
        store.values.clear();
        std::string suffix = ".corrupt-" + DateTime::Now().Format("yyyyMMdd-HHmmss");
        auto moved = Files::MoveAside(path, suffix);
        Log::Warning("[PlayerPrefs] stored preferences " + path.string() + " could not be read (" + e.what() +
                     "); set aside as " + (moved ? moved->filename().string() : std::string("<not moved>")) +
                     ", starting empty");
    }
}

// The caller must hold the store's mutex, as loading changes the shared map.
Store& Loaded() {
    auto& store = TheStore();
    if (!store.loaded) LoadFromFile(store);
    return store;
}

void WriteStore(Store& store) {
    // Starting from empty objects makes an unused section come out as {} instead of null, which
    // the loader would not skip.
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [key, value] : store.values) {
        if (auto* i = std::get_if<int>(&value))
            ints[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            floats[key] = *f;
        else
            strings[key] = std::get<std::string>(value);
    }
    nlohmann::json json = {{"ints", ints}, {"floats", floats}, {"strings", strings}};
    Files::WriteAtomic(PlayerPrefs::FilePath(), json.dump(1));
}

template <typename T>
T Get(const std::string& key, const T& fallback) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return fallback;
    // The types must match exactly: a key holding int 1 gives the fallback when read as a float.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

void Set(const std::string& key, Value value) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Loaded();
    auto it = store.values.find(key);
    // An unchanged value costs no disk write. The comparison includes the type, so int 1 followed
    // by float 1.0 is a change, and the key moves to the floats section.
    if (it != store.values.end() && it->second == value) return;
    store.values[key] = std::move(value);
    WriteStore(store);
}

} // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: stored, it would make the whole file unreadable.
    if (!std::isfinite(value)) {
        Log::Warning("[PlayerPrefs] '" + key + "' not stored: the value is not a finite number");
        return;
    }
    Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    return Loaded().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Deleting a key that isn't there leaves the file alone.
    if (Loaded().values.erase(key) > 0) WriteStore(store);
}

void PlayerPrefs::DeleteAll() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Loaded().values.clear();
    WriteStore(store);
}

void PlayerPrefs::Save() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Loads first, so saving before any other access writes back what the file held and doesn't
    // empty it.
    WriteStore(Loaded());
}

// Built anew on each call, so it follows a changed data folder. Values already in memory stay
// until Reload.
std::filesystem::path PlayerPrefs::FilePath() { return Application::persistentDataPath() / "prefs.json"; }

void PlayerPrefs::Reload() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.loaded = false;
    store.values.clear();
}

namespace {
const ProcessState::Registrar kPlayerPrefsReset{"engine::PlayerPrefs", &PlayerPrefs::Reload};
} // namespace

} // namespace engine
