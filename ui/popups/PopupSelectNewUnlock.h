#pragma once
// The unlock offer: the current vehicle beside the vehicle collection's two
// suggested vehicles, each bought with Cash or collected with videos; the
// current card's buy button declines.
#include "framework/uianim/UIAnim.h"
#include "ui/garage/UISelectVehicle.h"

namespace game {

class VehicleDatas;

class PopupSelectNewUnlock final : public engine::Component {
    ENGINE_COMPONENT(PopupSelectNewUnlock)

public:
    engine::Ref<Base::UIAnim> anim;
    /// Offer when an upgrade pushes the current vehicle above its maximum stage.
    bool isSuggestionOnMax = false;
    /// The current vehicle; its soft-buy button declines.
    engine::Ref<UISelectVehicle> uiCurrent;
    engine::Ref<UISelectVehicle> newVehicleSelect_00;
    engine::Ref<UISelectVehicle> newVehicleSelect_01;

    static PopupSelectNewUnlock* instance() { return instance_.get(); }
    /// Both suggestions exist.
    static bool IsTimeToShow();
    void CheckToShow();
    void Show();
    void InitData();
    void FillData();
    void Purchase(const std::shared_ptr<VehicleBase>& vehicle);
    void SetOwner(const std::shared_ptr<VehicleBase>& vehicle);
    std::shared_ptr<VehicleDatas> vehicleDatas() const;
    std::shared_ptr<VehicleBase> current() const;

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void OnUpgradeChanged();
    engine::Subscription upgradeSubscription_;
    std::vector<engine::Subscription> buttonSubscriptions_;
    static inline engine::Ref<PopupSelectNewUnlock> instance_;
};

} // namespace game
