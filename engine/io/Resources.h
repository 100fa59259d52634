#pragma once
// Authored data loaded by resource path: "Datas/CarDatas" is
// <assets>/Resources/Datas/CarDatas.json. The assets folder is the one the
// build ships (RACER_ASSETS_DIR), unless the environment variable of the same
// name or SetAssetsRoot says otherwise.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Resources {
public:
    /// The parsed asset, or nothing with an error line naming the path (and the
    /// position, for malformed JSON).
    static std::optional<nlohmann::json> Load(const std::string& path);
    /// Every asset under a folder, as (resource path, content), sorted by path.
    /// Malformed ones are logged and left out.
    static std::vector<std::pair<std::string, nlohmann::json>> LoadAll(const std::string& folder);
    /// True when the asset file exists.
    static bool Exists(const std::string& path);

    static std::filesystem::path AssetsRoot();
    static void SetAssetsRoot(std::filesystem::path root);
    /// <assets>/Resources/<path>.json
    static std::filesystem::path FileFor(const std::string& path);
};

} // namespace engine
