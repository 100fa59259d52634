/*
 * Turns the JSON map lists under the resource path into assets and answers look-ups of one mode's
 * maps. `loaded` keeps the assets alive, while the first of them doubles as the shared instance
 * and holds raw pointers to them all, itself included. The first look-up triggers the load.
 */
#include "data/MapDatas.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace game {

namespace {

std::shared_ptr<MapDatas> FromJson(const nlohmann::json& json) {
    auto asset = std::make_shared<MapDatas>();
    // A mode that is missing or anything but exactly "Career" gives Free.
    asset->mode = json.value("mode", std::string()) == "Career" ? MapDatas::Mode::Career : MapDatas::Mode::Free;
    if (auto it = json.find("mapList"); it != json.end() && it->is_array()) {
        for (const auto& map : *it) {
            if (!map.is_object()) continue;
            asset->mapList.push_back({map.value("name", std::string()), map.value("id", std::string()),
                                      map.value("thumb", std::string()), map.value("model", std::string())});
        }
    }
    return asset;
}

} // namespace

std::shared_ptr<MapDatas> MapDatas::instance() {
    if (!_instance) LoadDatas();
    return _instance;
}

void MapDatas::LoadDatas() {
    loaded.clear();
    for (const auto& [path, json] : engine::Resources::LoadAll(resourceDataPath)) {
        if (json.is_object()) loaded.push_back(FromJson(json));
    }
    if (loaded.empty()) {
        engine::Log::Error("Cannot Load Map Data");
        // With no instance kept, the next call of instance() tries the load again.
        _instance.reset();
        return;
    }
    _instance = loaded.front();
    for (const auto& asset : loaded) _instance->datas.push_back(asset.get());
}

const std::vector<MapDatas::Map>* MapDatas::GetListMap(Mode mode) {
    auto first = instance();
    if (!first) return nullptr;
    for (const auto& asset : first->datas) {
        // The first asset of a mode wins, and the pointer lasts only until `loaded` is cleared.
        if (asset->mode == mode) return &asset->mapList;
    }
    return nullptr;
}

void MapDatas::ResetForTests() {
    _instance.reset();
    loaded.clear();
    currentMap.reset();
}

} // namespace game
