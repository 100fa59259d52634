/*
 * Fills a growing pool of entry views from the map list of the chosen mode. Show reuses the views
 * already in mapItems, lets CreateUIMapItems append the ones still lacking, and switches off the
 * surplus, so no view is destroyed when the mode changes.
 */
#include "ui/race/MapSelector.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "ui/race/UIMapItem.h"

#include <algorithm>

namespace game {

void MapSelector::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(modeLabel);
    map.Remap(scrollMap);
    map.Remap(itemContainer);
    map.Remap(itemPrefab);
    for (auto& item : mapItems) map.Remap(item);
}

const char* MapSelector::ModeName(MapDatas::Mode mapMode) {
    return mapMode == MapDatas::Mode::Career ? "Career" : "Free";
}

void MapSelector::Show(MapDatas::Mode mapMode) {
    mode = mapMode;
    if (modeLabel) {
        modeLabel->SetText(engine::TextFormat::ToUpperAscii(ModeName(mapMode)) +
                           engine::TextFormat::ToUpperAscii(modeSuffixes));
    }
    const std::vector<MapDatas::Map>* maps = MapDatas::GetListMap(mapMode);
    const std::size_t count = maps ? maps->size() : 0;
    // Runs over the longer of the two: with 5 maps and 8 views, views 5 to 7 are visited just to
    // be hidden; with 8 maps and 5 views, three are created.
    const std::size_t views = std::max(count, mapItems.size());
    for (std::size_t i = 0; i < views; ++i) {
        UIMapItem* view = i < mapItems.size() ? mapItems[i].get() : CreateUIMapItems();
        if (!view) continue;
        if (i < count) view->UpdateData((*maps)[i]);
        view->gameObject()->SetActive(i < count);
    }
}

UIMapItem* MapSelector::CreateUIMapItems() {
    const UIMapItem* prefab = itemPrefab.get();
    if (!prefab) return nullptr;
    UIMapItem* item = engine::Instantiate(prefab, itemContainer.get());
    mapItems.emplace_back(item);
    return item;
}

} // namespace game
