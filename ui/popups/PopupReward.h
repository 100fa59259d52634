#pragma once
// The reward popup: a closed gift that the player claims with a button or a
// watched video; the gift shakes, opens into the reward with particles and a
// sound, the caller's claim action runs, and the popup closes 2.5 s of real
// time later. Durations in seconds, positions in canvas units.
#include "engine/camera/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/items/ItemData.h"
#include "framework/uianim/UIAnim.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class PopupReward final : public engine::Component {
    ENGINE_COMPONENT(PopupReward)

public:
    using Callback = std::function<void()>;

    engine::Ref<Base::UIAnim> anim;
    engine::Ref<engine::GameObject> giftCanvas;
    engine::Ref<engine::Transform> giftTransform;
    engine::Ref<engine::Animator> giftAnimator;
    engine::Ref<engine::GameObject> titleDesGroup;
    engine::Ref<engine::Text> titleReward;
    engine::Ref<engine::Text> descriptionReward;
    engine::Ref<engine::GameObject> rewardCanvas;
    engine::Ref<engine::Transform> rewardTransform;
    engine::Ref<engine::ParticleSystem> rewardParticle;
    engine::Ref<engine::Image> imageBox;
    engine::Ref<engine::Image> imageReward;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> claimByAdsButton;
    engine::Ref<engine::Button> closeButton;
    /// The caller's claim action, and the marker that a video claim is offered.
    Callback onClamp;
    Callback onClampByAd;
    float scaleReward = 1.0f;

    /// The box picture found when the popup was created.
    static inline engine::SpritePtr SpriteBoxDefault;

    static PopupReward* instance() { return instance_.get(); }
    static void Show(const std::shared_ptr<ItemData>& item, Callback onClamp, Callback onClampByAd,
                     const std::string& title, const std::string& description, engine::SpritePtr spriteReward,
                     engine::SpritePtr spriteBox, bool autoClaim, float scaleReward);
    static void Hide();
    /// Opens the gift; runs once per Show.
    void Claim(float timeAnimation);
    static engine::Transform* GiftTransform();
    static engine::Transform* RewardTransform();
    static Base::UIAnimStatus animStatus();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void Present(const std::shared_ptr<ItemData>& item, Callback claim, Callback claimByAd, const std::string& title,
                 const std::string& description, engine::SpritePtr spriteReward, engine::SpritePtr spriteBox,
                 bool autoClaim, float scale);
    void OnShown(bool autoClaim);
    void Reveal(float timeAnimation);
    static void SetButton(const engine::Ref<engine::Button>& button, bool shown);

    /// Counts the Show calls, so a late answer of an earlier one is ignored.
    int showCount_ = 0;
    bool claimed_ = false;
    engine::TweenHandle autoHide_;
    engine::Subscription claimSubscription_;
    engine::Subscription adSubscription_;
    static inline engine::Ref<PopupReward> instance_;
};

} // namespace game
