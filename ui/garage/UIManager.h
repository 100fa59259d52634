#pragma once
// Static access to the garage's two vehicle popups.
#include "engine/core/Component.h"

namespace game {

class PopupVehicle;
class PopupVehicleCustomization;

class UIManager final : public engine::Component {
    ENGINE_COMPONENT(UIManager)

public:
    engine::Ref<game::PopupVehicle> popupVehicle;
    engine::Ref<game::PopupVehicleCustomization> popupVehicleCustomization;

    static UIManager* instance() { return instance_.get(); }
    /// The registered popups; nothing without a manager.
    static game::PopupVehicle* PopupVehicle();
    static game::PopupVehicleCustomization* PopupVehicleCustomization();

    void Awake() override { instance_ = engine::Ref<UIManager>(this); }
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    static inline engine::Ref<UIManager> instance_;
};

} // namespace game
