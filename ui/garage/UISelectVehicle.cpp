/*
 * Extends the generic card with the vehicle's picture, star, rank and maximum stats. Each override
 * calls its base version first, so the shared parts are handled before the vehicle's own.
 */
#include "ui/garage/UISelectVehicle.h"

#include "engine/text/TextFormat.h"

namespace game {

void UISelectVehicle::Fill() {
    UISelectItemBase::Fill();
    if (!data) return;
    VehicleBase& vehicle = *data;
    if (thumbnail) thumbnail->SetSprite(engine::Sprite::Create(vehicle.thumbnail));
    // A star outside the list keeps the previous sprite: with five pictures, 0 to 4 are drawn and
    // 5 is skipped. The sign is tested before the cast, which would turn -1 into a huge index.
    if (star && vehicle.star >= 0 && static_cast<std::size_t>(vehicle.star) < stars.size()) {
        star->SetSprite(stars[static_cast<std::size_t>(vehicle.star)]);
    }
    if (rank) rank->SetText(vehicle.rank());
    if (maxSpeed) {
        if (auto upgrade = vehicle.topSpeed())
            maxSpeed->SetText(engine::TextFormat::Format(upgrade->maxValue(), "#0.0"));
    }
    if (maxAcceleration) {
        if (auto upgrade = vehicle.acceleration()) {
            maxAcceleration->SetText(engine::TextFormat::Format(upgrade->maxValue(), "#0.0"));
        }
    }
}

void UISelectVehicle::RemapReferences(const engine::ObjectRemap& map) {
    UISelectItemBase::RemapReferences(map);
    map.Remap(rank);
    map.Remap(maxSpeed);
    map.Remap(maxAcceleration);
    map.Remap(star);
    map.Remap(buySoft);
    map.Remap(buySoftPrice);
    map.Remap(buyAds);
    map.Remap(buyAdsPrice);
}

} // namespace game
