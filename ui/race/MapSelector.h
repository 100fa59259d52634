#pragma once
// The showroom's list of the maps of one map mode: a title ("FREEMODE",
// "CAREERMODE") and one entry per map, made from a template as needed; entries
// beyond the mode's maps are hidden.
#include "data/stages/MapDatas.h"
#include "engine/core/Component.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/ScrollRect.h"

#include <string>
#include <vector>

namespace game {

class UIMapItem;

class MapSelector final : public engine::Component {
    ENGINE_COMPONENT(MapSelector)
public:
    MapDatas::Mode mode = MapDatas::Mode::Free;
    engine::Ref<engine::Text> modeLabel;
    engine::Ref<engine::ScrollRect> scrollMap;
    engine::Ref<engine::Transform> itemContainer;
    /// The entry template (kept inactive).
    engine::Ref<UIMapItem> itemPrefab;
    std::vector<engine::Ref<UIMapItem>> mapItems;
    std::string modeSuffixes = "Mode";

    void Show(MapDatas::Mode mapMode);
    /// A new entry under `itemContainer`, appended to `mapItems`; null without a template.
    UIMapItem* CreateUIMapItems();

    void RemapReferences(const engine::ObjectRemap& map) override;

    /// The mode's name as the title shows it ("Free", "Career").
    static const char* ModeName(MapDatas::Mode mapMode);
};

} // namespace game
