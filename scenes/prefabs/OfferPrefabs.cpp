/*
 * Assembles the popups that offer cars and rewards. Each builder makes an animated panel under its
 * shared name, adds the popup component to the panel's object and fills the component's fields
 * with the children it creates. The two vehicle popups are made wholly of cards from
 * BuildVehicleCard, while the reward popup builds its own gift and reward branches, texts and
 * buttons.
 */
#include "scenes/prefabs/OfferPrefabs.h"

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "scenes/prefabs/GaragePrefabs.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/popups/PopupReward.h"
#include "ui/popups/PopupSelectFTUE.h"
#include "ui/popups/PopupSelectNewUnlock.h"

namespace game::prefabs {

using namespace ui_parts;

PopupSelectNewUnlock* BuildUnlockOffer(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel(names::kUnlockOffer, parent);
    auto* popup = anim->gameObject()->AddComponent<PopupSelectNewUnlock>();
    popup->anim = anim;
    // The cards differ only in name here; their inner layout comes from BuildVehicleCard, so a
    // change there reaches this popup and the first-time choice alike.
    popup->uiCurrent = BuildVehicleCard("uiCurrent", anim->transform());
    popup->newVehicleSelect_00 = BuildVehicleCard("newVehicleSelect_00", anim->transform());
    popup->newVehicleSelect_01 = BuildVehicleCard("newVehicleSelect_01", anim->transform());
    return popup;
}

PopupSelectFTUE* BuildFirstTimeChoice(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel(names::kFirstTimeChoice, parent);
    auto* popup = anim->gameObject()->AddComponent<PopupSelectFTUE>();
    popup->anim = anim;
    popup->newVehicleSelect_00 = BuildVehicleCard("newVehicleSelect_00", anim->transform());
    popup->newVehicleSelect_01 = BuildVehicleCard("newVehicleSelect_01", anim->transform());
    popup->newVehicleSelect_02 = BuildVehicleCard("newVehicleSelect_02", anim->transform());
    return popup;
}

PopupReward* BuildRewardPopup(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel(names::kRewardPopup, parent);
    engine::Transform* panel = anim->transform();
    auto* popup = anim->gameObject()->AddComponent<PopupReward>();
    popup->anim = anim;
    popup->giftCanvas = Rect("giftCanvas", panel, {600, 600});
    popup->giftTransform = Rect("giftTransform", popup->giftCanvas->transform(), {300, 300})->transform();
    // The animator and the box picture share the inner object, so animating it leaves giftCanvas
    // in place, and switching giftCanvas off hides both.
    popup->giftAnimator = popup->giftTransform->gameObject()->AddComponent<engine::Animator>();
    popup->imageBox = popup->giftTransform->gameObject()->AddComponent<engine::Image>();
    popup->imageBox->SetSprite(engine::Sprite::Create("gift_box"));
    // Title and description share one parent, so they can be shown, hidden or moved together.
    popup->titleDesGroup = Rect("titleDesGroup", panel, {800, 200});
    popup->titleReward = Label("titleReward", popup->titleDesGroup->transform());
    popup->descriptionReward = Label("descriptionReward", popup->titleDesGroup->transform());
    popup->rewardCanvas = Rect("rewardCanvas", panel, {600, 600});
    popup->rewardTransform = Rect("rewardTransform", popup->rewardCanvas->transform(), {300, 300})->transform();
    popup->imageReward = popup->rewardTransform->gameObject()->AddComponent<engine::Image>();
    // The particles are a sibling of rewardTransform, not a child: moving or scaling the reward
    // picture does not carry them along, yet they still go with rewardCanvas.
    popup->rewardParticle =
        Rect("rewardParticle", popup->rewardCanvas->transform(), {10, 10})->AddComponent<engine::ParticleSystem>();
    popup->claimButton = ButtonWithLabel("claimButton", panel, "CLAIM");
    popup->claimByAdsButton = ButtonWithLabel("claimByAdsButton", panel, "CLAIM x2");
    popup->closeButton = ButtonWithLabel("closeButton", panel, "NO THANKS");
    // Subscribe returns a temporary handle that would be destroyed at the end of this statement,
    // so Release gives up its hold first. The lambda captures nothing and calls the static Hide,
    // so it keeps no pointer to this popup. The two claim buttons get no handler in this builder.
    popup->closeButton->onClick.Subscribe([] { PopupReward::Hide(); }).Release(); // lives with the button
    return popup;
}

} // namespace game::prefabs
