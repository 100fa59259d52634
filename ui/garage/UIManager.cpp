/*
 * Hands out the two vehicle popups through the registered manager; the result is null without a
 * manager or when its reference is empty, so callers must check it.
 */
#include "ui/garage/UIManager.h"

#include "ui/garage/PopupVehicle.h"

namespace game {

game::PopupVehicle* UIManager::PopupVehicle() {
    const UIManager* manager = instance();
    return manager ? manager->popupVehicle.get() : nullptr;
}

game::PopupVehicleCustomization* UIManager::PopupVehicleCustomization() {
    const UIManager* manager = instance();
    return manager ? manager->popupVehicleCustomization.get() : nullptr;
}

void UIManager::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(popupVehicle);
    map.Remap(popupVehicleCustomization);
}

} // namespace game
