/*
 * Assembles the notice widgets in code. The toast, loading screen and message popup start from an
 * animated panel whose UIAnim goes into the component's anim field; the version label and the
 * currency labels start from a plain label or rectangle. Each builder then creates the children,
 * stores them in the component's fields and returns the component. The activation scope opened on
 * the first line of a builder lives until it returns, so it spans the whole wiring.
 */
#include "scenes/prefabs/NoticePrefabs.h"

#include "data/currency/CurrencyManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "framework/debug/VersionInfo.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/common/PopupMessage.h"
#include "ui/common/UILoading.h"
#include "ui/common/UIToast.h"

#include <string>

namespace game::prefabs {

using namespace ui_parts;

UIToast* BuildToast(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel("UIToast", parent, Base::NavigationType::None);
    // Both positions name the same edge, so the toast comes and goes at the top of the screen.
    anim->positionStart = Base::MovePosition::TopScreenEdge;
    anim->positionOut = Base::MovePosition::TopScreenEdge;
    engine::Transform* panel = anim->transform();
    auto* toast = anim->gameObject()->AddComponent<UIToast>();
    toast->anim = anim;
    // The blocker covers the full 1080 x 1920 panel and is created ahead of the icon and the
    // message, so it precedes them among the panel's children. Its image has alpha 0 and so stays
    // invisible.
    toast->disableTouch = Rect("disableTouch", panel, {1080, 1920});
    toast->disableTouch->AddComponent<engine::Image>()->SetAlpha(0.0f);
    toast->icon = Picture("icon", panel, {64, 64});
    toast->message = Label("message", panel);
    toast->soundNotice = engine::AudioClips::Load("Sounds/sfx_notice");
    toast->soundLoading = engine::AudioClips::Load("Sounds/sfx_loading");
    toast->soundError = engine::AudioClips::Load("Sounds/sfx_error");
    return toast;
}

UILoading* BuildLoading(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel("UILoading", parent, Base::NavigationType::None);
    anim->gameObject()->AddComponent<engine::CanvasGroup>(); // fades in and out
    engine::Transform* panel = anim->transform();
    auto* loading = anim->gameObject()->AddComponent<UILoading>();
    loading->anim = anim;
    loading->imageBackground = Picture("imageBackground", panel, {1080, 1920});
    loading->imageFill = Picture("imageFill", panel, {800, 24});
    loading->imageFill->type = engine::ImageType::Filled;
    loading->status = Label("status", panel);
    // The names are appended in order, so the digit in a name is its index in sprites. Each sprite
    // has the 1080 x 1920 size of imageBackground, which lets one replace another without a
    // resize.
    for (const char* name : {"loading_bg_0", "loading_bg_1", "loading_bg_2"}) {
        loading->sprites.push_back(engine::Sprite::Create(name, {1080, 1920}));
    }
    loading->tipTricks = {"Hold nitro on the straights to keep it for the last lap.",
                          "Upgrades in the garage raise top speed, acceleration, handling and nitro.",
                          "Finish a track to open the next one."};
    return loading;
}

PopupMessage* BuildMessagePopup(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel("PopupMessage", parent);
    engine::Transform* panel = anim->transform();
    auto* popup = anim->gameObject()->AddComponent<PopupMessage>();
    popup->anim = anim;
    popup->title = Label("title", panel);
    popup->message = Label("message", panel);
    popup->confirmButton = ButtonWithLabel("confirmButton", panel);
    // The caption is fetched by position: child 0 of the button must carry the Text. Anything
    // placed ahead of the label inside ButtonWithLabel would break this lookup and the cancel
    // button's below.
    popup->contentConfirmButton = popup->confirmButton->transform()->GetChild(0)->GetComponent<engine::Text>();
    popup->cancelButton = ButtonWithLabel("cancelButton", panel);
    popup->contentCancelButton = popup->cancelButton->transform()->GetChild(0)->GetComponent<engine::Text>();
    return popup;
}

VersionInfo* BuildVersionLabel(engine::Transform* parent) {
    engine::ActivationScope scope;
    engine::Text* label = Label(names::kVersionLabel, parent);
    // The button sits on the label's own object, so the version text itself is what gets pressed.
    label->gameObject()->AddComponent<engine::Button>();
    auto* info = label->gameObject()->AddComponent<VersionInfo>();
    info->version = label;
    return info;
}

namespace {

/// One wallet's label, its coin effect and the point the coins fly to.
void Wallet(const std::string& prefix, engine::Transform* parent, engine::Ref<engine::Text>& label,
            engine::Ref<Base::ParticleLockAt>& coins, engine::Ref<engine::Transform>& target) {
    // The three reference parameters are the manager's own fields, filled in place. Object names
    // grow from the prefix: "soft" gives "softLabel", "softParticle" and "softFXPos". The label
    // names must stay equal to kSoftLabel and kHardLabel, which are spelled out separately.
    label = Label(prefix + "Label", parent, "0");
    engine::GameObject* fx = Rect(prefix + "Particle", parent, {10, 10});
    fx->AddComponent<engine::ParticleSystem>()->bursts = {{0.0f, 10}};
    coins = fx->AddComponent<Base::ParticleLockAt>();
    // The target hangs under the label and so moves with it, while the particle object is the
    // label's sibling.
    target = Rect(prefix + "FXPos", label->transform(), {1, 1})->transform();
}

} // namespace

CurrencyManager* BuildCurrencyLabels(engine::Transform* parent) {
    engine::ActivationScope scope;
    engine::GameObject* root = Rect("CurrencyManager", parent, {600, 80});
    auto* manager = root->AddComponent<CurrencyManager>();
    Wallet("soft", root->transform(), manager->softLabel, manager->softParticle, manager->softFXPos);
    Wallet("hard", root->transform(), manager->hardLabel, manager->hardParticle, manager->hardFXPos);
    return manager;
}

} // namespace game::prefabs
