#pragma once
// Stored preferences: small int, float and string values under string keys,
// written through at once and atomically to one JSON file in the data folder
// ("prefs.json"). A key holds one type; reading it as another gives the default.
// A store that cannot be parsed is renamed aside with a warning naming the file
// and the game starts with an empty store.
#include <filesystem>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the store now (every change already does).
    static void Save();

    /// The file behind the store: <data folder>/prefs.json.
    static std::filesystem::path FilePath();
    /// Drops the in-memory store so the next access reads the file again (a
    /// restart of the store, for tests and after the data folder changes).
    static void Reload();
};

} // namespace engine
