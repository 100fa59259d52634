#pragma once
// One entry of the showroom's map list: the map's name and a button that
// makes the map the one the player picked. Filled, the entry is named after
// the map's id.
#include "data/stages/MapDatas.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"

#include <optional>

namespace game {

class UIMapItem final : public engine::Component {
    ENGINE_COMPONENT(UIMapItem)
public:
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Button> selectButton;
    std::optional<MapDatas::Map> data;

    void UpdateData(const MapDatas::Map& map);
    /// Makes the stored map the collection's current map (nothing before UpdateData).
    void SelectMap();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription selectSubscription_;
};

} // namespace game
