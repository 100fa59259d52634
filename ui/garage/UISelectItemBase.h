/*
 * Binds one item record to a card's widgets and turns a button click into a selection. Init stores
 * the record, Fill draws it, and OnSelect checks the lock before it changes the selected state and
 * raises OnSelected. SetIsSelected animates only on a change, either through an Animator or
 * through tweens on the content and checkmark. Awake has to run before clicks can arrive, because
 * it finds the button and subscribes to it. The record is shared, so what Fill and OnSelect write
 * to it is visible outside the card.
 */
#pragma once
// One card of a garage list: the item's picture, name, lock, price tag and
// availability marker, and its selection animation. Generic over the item
// record (wheels, paints, vehicles). Scales are factors, durations seconds.
#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "engine/camera/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiTweens.h"
#include "ui/common/UIToast.h"

#include <cctype>
#include <memory>
#include <string>

namespace game {

/// The player's level, for items that need one (1 without a profile).
int PlayerLevel();
/// `text` in upper case (ASCII).
std::string UpperCased(std::string text);

template <typename T>
class UISelectItemBase : public engine::Component {
public:
    using Item = std::shared_ptr<T>;

    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float contentScaleOnSelect = 1.1f;
    // Also the resting scale: Awake applies it at once, so a new card starts where AnimateOff
    // would leave it.
    float contentScaleOnUnSelect = 0.9f;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> thumbnail;
    engine::Color lockColor{1.0f, 1.0f, 1.0f, 0.5f};
    /// Shown while the item is locked.
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::Image> checkmark;
    /// Shown while the item can be got now.
    engine::Ref<engine::GameObject> suggestionObject;
    // When false, a locked card can be selected as well and the unlock notice is skipped.
    bool onlyUnlockedCanSelect = true;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::GameObject> priceGroup;
    engine::Ref<engine::Image> priceIcon;
    // One of these four icons goes beside the price; an unmet level requirement takes precedence
    // over the currency.
    engine::SpritePtr level;
    engine::SpritePtr hard;
    engine::SpritePtr soft;
    engine::SpritePtr ad;
    engine::Ref<engine::Text> priceLabel;
    // When set, it replaces the tweens: SetAnimation then only sets its flag and runs neither
    // AnimateOn nor AnimateOff.
    engine::Ref<engine::Animator> animator;
    bool _isSelected = false;
    Item data;
    /// Whether the availability marker may show; set on enable, cleared by a selection.
    bool isSuggestion = true;
    engine::Event<UISelectItemBase*> OnSelected;

    bool isSelected() const { return _isSelected; }
    /// The card's own state: the record's selection belongs to its collection.
    void SetIsSelected(bool value) {
        // Repeating the current value starts no animation, so Fill can reset an unselected card
        // without a visible effect.
        if (value == _isSelected) return;
        _isSelected = value;
        SetAnimation(value);
    }

    virtual void Init(const Item& item) {
        // A null item leaves the previous record and object name in place.
        if (!item) return;
        data = item;
        gameObject()->SetName(item->name);
    }

    virtual void Fill() {
        if (!data) return;
        T& item = *data;
        // Every refill drops the selection; a caller that wants the card selected must select it
        // again afterwards.
        SetIsSelected(false);
        if (item.isOwner) item.isUnlocked = true;
        // An ad item is reachable whatever its price, a soft one when the balance covers it: with
        // 500 soft, a price of 500 qualifies and 501 does not. Hard-currency items never raise the
        // marker.
        const bool reachable = item.currencyType == CurrencyType::Ad ||
                               (item.currencyType == CurrencyType::Soft && CurrencyManager::TotalSoft() >= item.price);
        if (suggestionObject) suggestionObject->SetActive(!item.isOwner && reachable && isSuggestion);
        if (thumbnail) thumbnail->SetColor(item.isUnlocked ? engine::Color::white() : lockColor);
        if (lockObject) lockObject->SetActive(!item.isUnlocked);
        FillPrice(item);
        if (nameLabel) nameLabel->SetText(UpperCased(item.name));
    }

    /// The card's click.
    void OnSelect() {
        if (!data) return;
        // Ownership is tested too, so an owned item passes even if Fill has not yet marked it
        // unlocked.
        if (onlyUnlockedCanSelect && !data->isUnlocked && !data->isOwner) {
            UIToast::ShowNotice("Upgrade MAX or WIN in race to unlock!", 3.0f);
            return;
        }
        // A negative count is reset to zero and the card redrawn. This must come before the
        // selection below, because Fill deselects the card.
        if (data->count < 0) {
            data->count = 0;
            Fill();
        }
        SetIsSelected(true);
        // Raised on each accepted click, even if the card was already selected and did not
        // animate.
        OnSelected.Invoke(this);
    }

    void SetAnimation(bool isOn) {
        if (animator) {
            animator->SetBool("IsSelected", isOn);
            return;
        }
        // Running tweens are finished first, so an old and a new one do not drive the same scale
        // or alpha together.
        if (contentTransform) engine::Tweens::Complete(contentTransform->transform());
        if (checkmark) engine::Tweens::Complete(checkmark.get());
        isOn ? AnimateOn() : AnimateOff();
    }

    void SetActive(bool active) {
        SetIsSelected(false);
        gameObject()->SetActive(active);
    }

    /// The creation step.
    void Awake() override {
        // References assigned beforehand are kept; the searches here and below are only fallbacks.
        if (!button) button = FirstButton();
        if (engine::Button* click = button.get()) clickToken_ = click->onClick.Subscribe([this] { OnSelect(); });
        if (!contentTransform) contentTransform = ContentRect();
        if (contentTransform) {
            const float s = contentScaleOnUnSelect;
            contentTransform->transform()->SetLocalScale({s, s, s});
        }
        if (checkmark) checkmark->gameObject()->SetActive(false);
    }
    void OnEnable() override { isSuggestion = true; }
    void OnDestroy() override {
        if (engine::Button* click = button.get()) clickToken_.Reset();
    }
    // A derived card that overrides this must call it as well, or the shared references stay
    // unmapped.
    void RemapReferences(const engine::ObjectRemap& map) override {
        map.Remap(contentTransform);
        map.Remap(canvasGroup);
        map.Remap(button);
        map.Remap(thumbnail);
        map.Remap(lockObject);
        map.Remap(checkmark);
        map.Remap(suggestionObject);
        map.Remap(nameLabel);
        map.Remap(priceGroup);
        map.Remap(priceIcon);
        map.Remap(priceLabel);
        map.Remap(animator);
    }

private:
    void FillPrice(const T& item) {
        if (priceGroup) priceGroup->SetActive(!item.isOwner);
        if (item.isOwner) return;
        // The level requirement hides the price until it is met: at player level 3 with
        // unlockPrice 5, the tag shows the level icon and 5; from level 5 on it shows the currency
        // icon and the price.
        const bool needsLevel = PlayerLevel() < item.unlockPrice;
        const engine::SpritePtr& icon = needsLevel                                ? level
                                        : item.currencyType == CurrencyType::Soft ? soft
                                        : item.currencyType == CurrencyType::Hard ? hard
                                                                                  : ad;
        if (priceIcon && icon) priceIcon->SetSprite(icon);
        if (priceLabel) {
            priceLabel->SetText(needsLevel ? engine::TextFormat::Format(item.unlockPrice, "00")
                                           : std::to_string(item.price));
        }
    }

    void AnimateOn() {
        isSuggestion = false;
        if (suggestionObject) suggestionObject->SetActive(false);
        if (contentTransform) {
            engine::TweenScale(*contentTransform->transform(), contentScaleOnSelect, 0.25f)
                .SetEase(engine::Ease::InCubic)
                .SetUnscaled(true);
        }
        if (engine::Image* tick = checkmark.get()) {
            tick->gameObject()->SetActive(true);
            // Starting from transparent makes the fade cover its full range, wherever an earlier
            // fade left the alpha.
            tick->SetAlpha(0.0f);
            engine::TweenFade(*tick, 1.0f, 0.25f).SetUnscaled(true);
        }
    }

    void AnimateOff() {
        if (contentTransform) {
            engine::TweenScale(*contentTransform->transform(), contentScaleOnUnSelect, 0.125f)
                .SetEase(engine::Ease::InCubic)
                .SetUnscaled(true);
        }
        if (engine::Image* tick = checkmark.get()) {
            // The callback keeps a Ref and looks it up again, because the checkmark may be gone
            // when the fade ends. Hiding waits for that moment so the fade stays visible.
            engine::Ref<engine::Image> tickRef(tick);
            engine::TweenFade(*tick, 0.0f, 0.25f).SetUnscaled(true).OnComplete([tickRef] {
                if (engine::Image* live = tickRef.get()) live->gameObject()->SetActive(false);
            });
        }
    }

    // Children are searched before the card's own object, so a nested button wins. The result may
    // be null, which Awake accepts.
    engine::Button* FirstButton() const {
        for (const auto& child : gameObject()->children()) {
            if (auto* found = child->template GetComponentInChildren<engine::Button>(true)) return found;
        }
        return GetComponent<engine::Button>();
    }

    // Only the first child is tried before falling back to the card's own rectangle.
    engine::RectTransform* ContentRect() const {
        const auto& children = gameObject()->children();
        if (!children.empty()) {
            if (auto* rect = children.front()->template GetComponent<engine::RectTransform>()) return rect;
        }
        return GetComponent<engine::RectTransform>();
    }

    engine::Subscription clickToken_;
};

} // namespace game
