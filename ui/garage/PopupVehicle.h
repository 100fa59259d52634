#pragma once
// The vehicle popup: the current vehicle's picture, name, rank, stars,
// upgrade rows and stage, and the play button that opens the level list or
// starts a race at once. Beside it the customisation popup, which only shows
// and hides.
#include "data/config/GameConfig.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Selectable.h"
#include "framework/uianim/UIAnim.h"
#include "ui/garage/VehicleInfoPanel.h"

namespace game {

class PopupVehicle final : public VehicleInfoPanel {
    ENGINE_COMPONENT(PopupVehicle)

public:
    engine::Ref<Base::UIAnim> anim;
    /// What the play button opens: the level list, or a race at once.
    GameFlowMode gameMode = GameFlowMode::StageList;
    /// Chooses `gameMode` by its option index.
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::Button> buttonPlay;

    static PopupVehicle* instance() { return instance_.get(); }
    void ShowClick();
    void HideClick();
    std::shared_ptr<VehicleDatas> datas() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void PlayClick();

    engine::Subscription datasToken_;
    engine::Subscription playSubscription_;
    engine::Subscription modeSubscription_;
    static inline engine::Ref<PopupVehicle> instance_;
};

class PopupVehicleCustomization final : public engine::Component {
    ENGINE_COMPONENT(PopupVehicleCustomization)

public:
    engine::Ref<Base::UIAnim> anim;
    engine::Ref<engine::Button> buttonBuyPlay;
    engine::Ref<engine::Button> buttonEquid;
    engine::Ref<engine::Button> buttonBuySoft;
    engine::Ref<engine::Button> buttonBuyHard;
    engine::Ref<engine::Button> buttonBuyAds;
    engine::Ref<engine::Button> buttonBuyVip;

    static PopupVehicleCustomization* instance() { return instance_.get(); }
    static void ShowClick();
    static void HideClick();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    static inline engine::Ref<PopupVehicleCustomization> instance_;
};

} // namespace game
