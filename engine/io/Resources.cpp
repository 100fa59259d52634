/*
 * Turns resource names into JSON files under the "Resources" folder of the assets root and parses
 * them on each request, with no cache. Names are relative, use "/" and leave out ".json". Bad
 * names, missing files and malformed JSON are logged and give no value, so callers must check the
 * result.
 */
#include "engine/io/Resources.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

// A leading "/" is refused because joining an absolute path would discard the assets root. ".." is
// refused only as a whole component: "cars/../x" fails, but "a..b" passes.
bool SafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    for (auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file, const std::string& path) {
    auto text = Files::ReadText(file);
    if (!text) {
        Log::Error("[Resources] missing resource \"" + path + "\" (" + file.string() + ")");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("[Resources] malformed resource \"" + path + "\" (" + file.string() + ") at byte " +
                   std::to_string(e.byte) + ": " + e.what());
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double, say.
        Log::Error("[Resources] malformed resource \"" + path + "\" (" + file.string() + "): " + e.what());
        return std::nullopt;
    }
}

} // namespace

std::filesystem::path Resources::AssetsRoot() {
    // The order is the override, then a non-empty environment variable, then the path compiled in.
    // Setting an empty override therefore returns to the other two.
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("RACER_ASSETS_DIR"); env && *env) return env;
    return RACER_ASSETS_DIR;
}

void Resources::SetAssetsRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::filesystem::path Resources::FileFor(const std::string& path) {
    // The extension is appended as text, so a dot in the name survives: "cars/v1.2" becomes
    // "cars/v1.2.json".
    return AssetsRoot() / "Resources" / (path + ".json");
}

bool Resources::Exists(const std::string& path) {
    std::error_code ec;
    return SafeResourcePath(path) && std::filesystem::is_regular_file(FileFor(path), ec);
}

std::optional<nlohmann::json> Resources::Load(const std::string& path) {
    if (!SafeResourcePath(path)) {
        Log::Error("[Resources] refused resource path \"" + path + "\"");
        return std::nullopt;
    }
    return ParseFile(FileFor(path), path);
}

std::vector<std::pair<std::string, nlohmann::json>> Resources::LoadAll(const std::string& folder) {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    // An empty folder name is allowed here and means the whole Resources tree.
    if (!folder.empty() && !SafeResourcePath(folder)) {
        Log::Error("[Resources] refused resource folder \"" + folder + "\"");
        return out;
    }
    auto base = AssetsRoot() / "Resources";
    auto dir = folder.empty() ? base : base / folder;
    std::error_code ec;
    // A folder that does not exist gives an empty list without a log line.
    if (!std::filesystem::is_directory(dir, ec)) return out;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // An error while walking ends the loop, and the files found so far are still loaded.
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting keeps the result the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Gives back the name that Load accepts: "Resources/cars/red.json" becomes "cars/red".
        // Files that fail to parse are left out and the rest still load.
        auto rel = std::filesystem::relative(file, base).replace_extension().generic_string();
        if (auto json = ParseFile(file, rel)) out.emplace_back(rel, std::move(*json));
    }
    return out;
}

namespace {
const ProcessState::Registrar kResourcesReset{"engine::Resources", [] { Resources::SetAssetsRoot({}); }};
} // namespace

} // namespace engine
