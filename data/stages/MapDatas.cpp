/*
 * Loads the map assets on first use and parses each JSON object into a typed list of maps. The
 * first asset acts as the entry point and points to all of them, itself included, while the shared
 * list `loaded` keeps them alive.
 */
#include "data/stages/MapDatas.h"

#include "data/content/AssetReader.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/io/Resources.h"

namespace game {

namespace {

std::shared_ptr<MapDatas> FromJson(const std::string& path, const nlohmann::json& json) {
    const AssetReader reader(path);
    auto asset = std::make_shared<MapDatas>();
    std::string mode;
    reader.Read(json, "mode", mode);
    // Any text other than exactly "Career", including a missing mode, gives Free.
    asset->mode = mode == "Career" ? MapDatas::Mode::Career : MapDatas::Mode::Free;
    for (const auto& map : reader.Array(json, "mapList")) {
        if (!map.is_object()) continue;
        MapDatas::Map entry;
        reader.Read(map, "name", entry.name);
        reader.Read(map, "id", entry.id);
        reader.Read(map, "thumb", entry.thumb);
        reader.Read(map, "model", entry.model);
        asset->mapList.push_back(std::move(entry));
    }
    return asset;
}

} // namespace

std::shared_ptr<MapDatas> MapDatas::instance() {
    // After a load that found nothing the instance stays null, so the next call tries again and
    // logs again.
    if (!_instance) LoadDatas();
    return _instance;
}

void MapDatas::LoadDatas() {
    loaded.clear();
    for (const auto& [path, json] : engine::Resources::LoadAll(resourceDataPath)) {
        if (json.is_object()) loaded.push_back(FromJson(path, json));
    }
    if (loaded.empty()) {
        engine::Log::Error("Cannot Load Map Data");
        _instance.reset();
        return;
    }
    _instance = loaded.front();
    // These are plain pointers into `loaded`, valid only until that list is cleared.
    for (const auto& asset : loaded) _instance->datas.push_back(asset.get());
}

// The result points into a loaded asset, so it must not be kept across LoadDatas or ResetForTests.
// With two assets of one mode, the earlier one wins.
const std::vector<MapDatas::Map>* MapDatas::GetListMap(Mode mode) {
    auto first = instance();
    if (!first) return nullptr;
    for (const auto& asset : first->datas) {
        if (asset->mode == mode) return &asset->mapList;
    }
    return nullptr;
}

void MapDatas::ResetForTests() {
    _instance.reset();
    loaded.clear();
    currentMap.reset();
}

namespace {
const engine::ProcessState::Registrar kMapDatasReset{"game::MapDatas", &MapDatas::ResetForTests};
} // namespace

} // namespace game
