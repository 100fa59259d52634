#pragma once
// The vehicle card: the generic card with the vehicle's picture, star class,
// rank and stat maxima, and the buy buttons the offer popups use.
#include "data/vehicles/VehicleData.h"
#include "ui/garage/UISelectItemBase.h"

#include <vector>

namespace game {

class UISelectVehicle final : public UISelectItemBase<VehicleBase> {
    ENGINE_COMPONENT(UISelectVehicle)

public:
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> maxSpeed;
    engine::Ref<engine::Text> maxAcceleration;
    engine::Ref<engine::Image> star;
    /// Pictures by star count.
    std::vector<engine::SpritePtr> stars;
    engine::Ref<engine::Button> buySoft;
    engine::Ref<engine::Text> buySoftPrice;
    engine::Ref<engine::Button> buyAds;
    engine::Ref<engine::Text> buyAdsPrice;

    void Fill() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
