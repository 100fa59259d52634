#pragma once
// The garage's vehicle list: the generic list whose first button plays, where
// choosing an owned card makes that vehicle the player's current vehicle, and
// whose buttons buy with soft currency or collect videos.
#include "data/vehicles/VehicleData.h"
#include "ui/garage/UIItemBaseListView.h"
#include "ui/garage/UISelectVehicle.h"

namespace game {

class UIVehicleListView final : public UIItemBaseListView<UISelectVehicle, VehicleBase> {
    ENGINE_COMPONENT(UIVehicleListView)

public:
    engine::Ref<engine::Button> buttonPlay;

    /// Refills every card and, when asked, scrolls to the current vehicle.
    void FillData(bool scrollToCurrent);
    void FillData() override { FillData(true); }
    void ScrollToCurrrent(Callback onDone = {});
    void OnVehicleSelected(UISelectItemBase<VehicleBase>* sender);
    void OnItemSelected(UISelectItemBase<VehicleBase>* sender) override { OnVehicleSelected(sender); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

protected:
    engine::Button* FirstButton() const override { return buttonPlay.get(); }
    void OnCurrentCardChanged(UISelectVehicle& card) override;
    void OnScrolled(int index) override;

private:
    void BuySoft();
    void BuyWithVideo();

    engine::Subscription datasToken_;
};

} // namespace game
