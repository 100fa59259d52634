/*
 * Presents a gift, lets the player claim it and reveals the reward. Present resets the popup for a
 * new gift, OnShown offers the buttons or claims at once, Claim shakes the gift, and Reveal swaps
 * it for the reward, calls the claim callback and schedules the closing. These steps are joined by
 * animation callbacks, so each one holds a reference and tests that the popup still lives. The
 * claimed flag and the show counter keep a gift from being claimed twice or by a video that
 * belongs to an earlier one.
 */
#include "ui/popups/PopupReward.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "framework/audio/SoundManager.h"
#include "ui/common/VideoReward.h"

namespace game {

namespace {

constexpr float kClaimAnimation = 0.25f;
/// Seconds of real time the revealed reward stays before the popup closes.
constexpr float kAutoHideSeconds = 2.5f;
constexpr float kRewardRise = 150.0f;

// An empty text hides the label, so a gift without a title does not show the previous one.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (!label) return;
    if (!text.empty()) label->SetText(text);
    label->gameObject()->SetActive(!text.empty());
}

// A null sprite hides the picture in the same way.
void SetPicture(const engine::Ref<engine::Image>& image, const engine::SpritePtr& sprite) {
    if (!image) return;
    if (sprite) image->SetSprite(sprite);
    image->gameObject()->SetActive(sprite != nullptr);
}

} // namespace

void PopupReward::Awake() {
    instance_ = engine::Ref<PopupReward>(this);
    // A reference that is already set wins over the component on the same object.
    if (!anim) anim = GetComponent<Base::UIAnim>();
    if (imageBox) SpriteBoxDefault = imageBox->sprite();
}

void PopupReward::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    for (auto* o : {&giftCanvas, &titleDesGroup, &rewardCanvas}) map.Remap(*o);
    map.Remap(giftTransform);
    map.Remap(rewardTransform);
    map.Remap(giftAnimator);
    map.Remap(titleReward);
    map.Remap(descriptionReward);
    map.Remap(rewardParticle);
    map.Remap(imageBox);
    map.Remap(imageReward);
    for (auto* b : {&claimButton, &claimByAdsButton, &closeButton}) map.Remap(*b);
}

// Does nothing when no popup exists; neither callback is called then.
void PopupReward::Show(const std::shared_ptr<ItemData>& item, Callback onClamp, Callback onClampByAd,
                       const std::string& title, const std::string& description, engine::SpritePtr spriteReward,
                       engine::SpritePtr spriteBox, bool autoClaim, float scaleReward) {
    if (PopupReward* popup = instance()) {
        popup->Present(item, std::move(onClamp), std::move(onClampByAd), title, description, std::move(spriteReward),
                       std::move(spriteBox), autoClaim, scaleReward);
    }
}

void PopupReward::Hide() {
    if (PopupReward* popup = instance(); popup && popup->anim) popup->anim->Hide();
}

engine::Transform* PopupReward::GiftTransform() {
    const PopupReward* popup = instance();
    return popup ? popup->giftTransform.get() : nullptr;
}

engine::Transform* PopupReward::RewardTransform() {
    const PopupReward* popup = instance();
    return popup ? popup->rewardTransform.get() : nullptr;
}

// Without a popup, or without its animation, the status reads as hidden.
Base::UIAnimStatus PopupReward::animStatus() {
    const PopupReward* popup = instance();
    return popup && popup->anim ? popup->anim->status() : Base::UIAnimStatus::IsHide;
}

void PopupReward::SetButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Everything left over from the previous gift is reset before the animation starts, because the
// same popup object serves one gift after another.
void PopupReward::Present(const std::shared_ptr<ItemData>& item, Callback claim, Callback claimByAd,
                          const std::string& title, const std::string& description, engine::SpritePtr spriteReward,
                          engine::SpritePtr spriteBox, bool autoClaim, float scale) {
    // This gift's number. The video callback compares it with the current count, so a video
    // finishing after another gift has been presented claims nothing.
    const int show = ++showCount_;
    claimed_ = false;
    autoHide_.Kill(); // an earlier claim's close must not close this gift
    SetLabel(titleReward, title);
    SetLabel(descriptionReward, description);
    SetPicture(imageReward, spriteReward);
    SetPicture(imageBox, spriteBox);
    if (giftCanvas) giftCanvas->SetActive(true);
    if (rewardCanvas) rewardCanvas->SetActive(false);
    onClamp = std::move(claim);
    onClampByAd = std::move(claimByAd);
    scaleReward = scale;
    if (claimButton) {
        // The handlers are rebuilt for every gift: the one of the video button captures this
        // gift's number and item id, and an old one must not stay beside it.
        claimButton->onClick.Clear();
        claimSubscription_ = claimButton->onClick.Subscribe([this] { Claim(kClaimAnimation); });
    }
    if (claimByAdsButton) {
        claimByAdsButton->onClick.Clear();
        // The id is copied so that the handler does not have to keep the item; without an item it
        // is empty.
        const std::string itemId = item ? item->id : std::string();
        adSubscription_ = claimByAdsButton->onClick.Subscribe([this, show, itemId] {
            engine::Ref<PopupReward> self(this);
            VideoReward::Request(gameObject()->name(), itemId, [self, show] {
                PopupReward* live = self.get();
                if (live && live->showCount_ == show) live->Claim(kClaimAnimation);
            });
        });
    }
    // The buttons stay hidden while the popup animates in; OnShown brings back the ones this gift
    // needs.
    SetButton(claimButton, false);
    SetButton(claimByAdsButton, false);
    SetButton(closeButton, false);
    if (!anim) return;
    engine::Ref<PopupReward> self(this);
    anim->Show({}, [self, autoClaim] {
        if (PopupReward* live = self.get()) live->OnShown(autoClaim);
    });
}

// Runs when the show animation has completed. An automatic claim skips the buttons and goes the
// same way as a click.
void PopupReward::OnShown(bool autoClaim) {
    if (autoClaim) {
        Claim(kClaimAnimation);
        return;
    }
    SetButton(claimButton, onClamp != nullptr);
    // The video button and the close button appear together, only for a gift that came with a
    // video callback.
    SetButton(claimByAdsButton, onClampByAd != nullptr);
    SetButton(closeButton, onClampByAd != nullptr);
    if (giftAnimator) giftAnimator->SetTrigger("Highlight");
}

void PopupReward::Claim(float timeAnimation) {
    // A second click, or a video ending after a normal claim, stops here, so the claim callback
    // runs at most once for a presentation.
    if (claimed_) return;
    claimed_ = true;
    SetButton(claimButton, false);
    SetButton(claimByAdsButton, false);
    engine::Transform* gift = giftTransform.get();
    // Without a gift to shake the reward is revealed immediately.
    if (!gift) {
        Reveal(timeAnimation);
        return;
    }
    engine::Tweens::Kill(gift);
    engine::Ref<PopupReward> self(this);
    // The shake lasts three times the given time, 0.75 seconds for 0.25, and the reveal waits for
    // it. Unscaled time keeps it running while game time is paused.
    engine::TweenShakePosition(*gift, 3.0f * timeAnimation, {10.0f, 10.0f, 0.0f}, 10)
        .SetUnscaled(true)
        .OnComplete([self, timeAnimation] {
            if (PopupReward* live = self.get()) live->Reveal(timeAnimation);
        });
}

void PopupReward::Reveal(float timeAnimation) {
    Base::SoundManager::Play("sfx_unlock");
    if (giftCanvas) giftCanvas->SetActive(false);
    if (rewardParticle) rewardParticle->Play();
    if (engine::Transform* reward = rewardTransform.get()) {
        // Tweens left from an earlier reveal would fight over the scale and position set here.
        engine::Tweens::Kill(reward);
        // The reward grows from half its size to full size: a scaleReward of 1 starts at 0.5.
        const float start = 0.5f * scaleReward;
        reward->SetLocalScale({start, start, start});
        const engine::Vector3 at = reward->localPosition();
        // Only the height is reset, so the rise always starts from 0 and x and z keep their layout
        // values.
        reward->SetLocalPosition({at.x, 0.0f, at.z});
        // Switched on after the start scale and position are set, so the reward does not appear
        // for a moment where the last reveal left it.
        if (rewardCanvas) rewardCanvas->SetActive(true);
        engine::TweenScale(*reward, scaleReward, timeAnimation).SetUnscaled(true);
        engine::TweenLocalMoveY(*reward, kRewardRise, timeAnimation).SetUnscaled(true);
    } else if (rewardCanvas) {
        rewardCanvas->SetActive(true);
    }
    // The claim callback runs here, at the reveal, not at the click; with a gift to shake that is
    // after the shake.
    if (onClamp) onClamp();
    engine::Ref<PopupReward> self(this);
    // The handle is kept so that Present can cancel this closing when the next gift comes before
    // the time is up.
    autoHide_ = engine::Tweens::DelayedCall(
        kAutoHideSeconds,
        [self] {
            if (PopupReward* live = self.get(); live && live->anim) live->anim->Hide();
        },
        true);
}

} // namespace game
