#pragma once
// The showroom's mode buttons: free drive and career each open the map list
// of their mode. The map list starts hidden.
#include "data/stages/MapDatas.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Selectable.h"

namespace game {

class CarSelector;
class MapSelector;

class UIShowRoom final : public engine::Component {
    ENGINE_COMPONENT(UIShowRoom)
public:
    engine::Ref<CarSelector> carSelector;
    engine::Ref<MapSelector> mapSelector;
    engine::Ref<engine::Button> freeModeButton;
    engine::Ref<engine::Button> careerModeButton;

    void ShowMap(MapDatas::Mode mode);

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription freeSubscription_;
    engine::Subscription careerSubscription_;
};

} // namespace game
