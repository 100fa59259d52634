/*
 * Gathers the own materials of the listed renderers once at start, then sets the colour of one
 * randomly drawn paint on every material that is not null.
 */
#include "gameplay/traffic/CityCarBodyColorSetter.h"

#include "data/items/PartDatas.h"
#include "data/managers/DataManager.h"
#include "engine/base/Random.h"

namespace game {

void CityCarBodyColorSetter::Start() {
    for (const auto& renderer : renderers) {
        if (engine::Renderer* own = renderer.get()) materials.push_back(own->material());
    }
    // The renderers serve only to reach their materials; with the list emptied, another Start
    // could not add the same materials twice.
    renderers.clear();
    SetRandomColor();
}

void CityCarBodyColorSetter::SetRandomColor() {
    const std::shared_ptr<PaintDatas> paints = DataManager::PaintDatas;
    if (materials.empty() || !paints || paints->list.empty()) return;
    OnDataChanged(
        paints->list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(paints->list.size())))]);
}

void CityCarBodyColorSetter::OnDataChanged(const std::shared_ptr<PaintBase>& paint) {
    if (!paint) return;
    for (const engine::MaterialPtr& material : materials) {
        if (material) material->SetColor(colorName, paint->color);
    }
}

} // namespace game
