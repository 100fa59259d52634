/*
 * Wires the vehicle popup to its data and controls. Awake registers the instance and follows
 * vehicle changes until OnDestroy; Start connects the play button and the mode dropdown, whose
 * last choice PlayClick reads as it hides the popup. The customisation popup is shown and hidden
 * statically through its own instance.
 */
#include "ui/garage/PopupVehicle.h"

#include "data/managers/DataManager.h"
#include "engine/core/GameObject.h"
#include "framework/core/GameStateManager.h"
#include "ui/common/UILoading.h"
#include "ui/menus/PopupStageLevel.h"

namespace game {

namespace {

/// Progress shown while the race scene starts loading.
constexpr float kRaceStartProgress = 0.1f;

} // namespace

void PopupVehicle::Awake() {
    instance_ = engine::Ref<PopupVehicle>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
    datasToken_ = ItemDatas<VehicleBase>::OnChanged.Subscribe(
        this, [this](const std::shared_ptr<VehicleBase>& vehicle) { UpdateInfo(vehicle); });
}

void PopupVehicle::OnDestroy() { datasToken_.Reset(); }

void PopupVehicle::Start() {
    if (buttonPlay) {
        // Drops earlier handlers so that one click does not also run them.
        buttonPlay->onClick.Clear();
        playSubscription_ = buttonPlay->onClick.Subscribe([this] { PlayClick(); });
    }
    if (dropdown) {
        // The option index is cast straight to the mode, so the dropdown's options must follow the
        // enum's values.
        modeSubscription_ =
            dropdown->onValueChanged.Subscribe([this](int option) { gameMode = static_cast<GameFlowMode>(option); });
    }
}

void PopupVehicle::RemapReferences(const engine::ObjectRemap& map) {
    VehicleInfoPanel::RemapReferences(map);
    map.Remap(anim);
    map.Remap(dropdown);
    map.Remap(buttonPlay);
}

void PopupVehicle::PlayClick() {
    if (!anim) return;
    // Copied so that the callback needs nothing from the popup, and a later dropdown change does
    // not affect this click.
    const GameFlowMode mode = gameMode;
    anim->Hide([mode] {
        if (mode == GameFlowMode::StageList) {
            PopupStageLevel::Show();
        } else {
            UILoading::Show([] { Base::GameStateManager::Init(); }, kRaceStartProgress);
        }
    });
}

void PopupVehicle::ShowClick() {
    if (anim) anim->Show();
}

void PopupVehicle::HideClick() {
    if (anim) anim->Hide();
}

std::shared_ptr<VehicleDatas> PopupVehicle::datas() const { return DataManager::VehicleDatas; }

void PopupVehicleCustomization::Awake() {
    instance_ = engine::Ref<PopupVehicleCustomization>(this);
    // Replaces a reference already assigned to anim, whereas PopupVehicle looks one up only when
    // none is set.
    anim = GetComponent<Base::UIAnim>();
}

void PopupVehicleCustomization::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    for (auto* button : {&buttonBuyPlay, &buttonEquid, &buttonBuySoft, &buttonBuyHard, &buttonBuyAds, &buttonBuyVip}) {
        map.Remap(*button);
    }
}

void PopupVehicleCustomization::ShowClick() {
    if (PopupVehicleCustomization* popup = instance(); popup && popup->anim) popup->anim->Show();
}

void PopupVehicleCustomization::HideClick() {
    if (PopupVehicleCustomization* popup = instance(); popup && popup->anim) popup->anim->Hide();
}

} // namespace game
