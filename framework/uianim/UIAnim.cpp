/*
 * Moves one element through hidden, showing, shown and hiding, with tween callbacks advancing the
 * status. Show places the element at its start position, registers it with UIAnimManager and
 * leaves the rest to StartShowTween, whose completion shows the children. Hide hands over to
 * StartHideTween, which hides the children as it starts and ends in OnHideTweenCompleted, where
 * the element is deactivated.
 */
#include "framework/uianim/UIAnim.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/UiTweens.h"
#include "framework/uianim/UIAnimManager.h"

#include <utility>

namespace Base {

using engine::Tweens;
using engine::Vector2;

void UIAnim::SetStatus(UIAnimStatus value) {
    if (status_ == value) return;
    status_ = value;
    // The new value is stored before listeners run, so one that reads status() sees the value it
    // was passed.
    OnAnimStatusChanged.Invoke(value);
}

void UIAnim::Awake() { ResolveParts(); }

// Repeated calls fill only references that are still empty, so Show and Hide can call this without
// relying on Awake. A fade in either direction adds a canvas group, and the group then makes both
// directions fade: SlideIn with FadeOut also fades in.
void UIAnim::ResolveParts() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    if (canvasGroup) return;
    const bool fades = animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut;
    canvasGroup = fades ? gameObject()->GetOrAddComponent<engine::CanvasGroup>() : GetComponent<engine::CanvasGroup>();
}

void UIAnim::Start() {
    // A show requested before the first frame (by the scene or a caller) is kept.
    if (status_ != UIAnimStatus::IsHide) return;
    if (playAnimAtStart) {
        SetShow();
    } else {
        SetActive(false);
    }
}

void UIAnim::OnDestroy() { UIAnimManager::Unregister(this); }

void UIAnim::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(rectTransform);
    map.Remap(canvasGroup);
    for (auto& child : listAnimation) map.Remap(child);
    onShowStart.Remap(map);
    onShowCompleted.Remap(map);
    onHideCompleted.Remap(map);
}

// Popups are checked against popups and screens against screens. Only an element in IsShowing
// blocks; one that is fully shown or hiding does not. A blocked request is dropped, not queued.
bool UIAnim::ShowBlocked() const {
    if (navigation == NavigationType::None) return false;
    const auto registry =
        navigation == NavigationType::Popup ? UIAnimManager::PopupList() : UIAnimManager::ScreenList();
    for (UIAnim* other : registry) {
        if (other != this && other->status() == UIAnimStatus::IsShowing) return true;
    }
    return false;
}

void UIAnim::Show(Action onStart, Action onCompleted, Action onHideCompletedAction) {
    if (status_ != UIAnimStatus::IsHide || ShowBlocked()) {
        engine::Log::Warning(name() + " Show " + std::string(UIAnimStatusName(status_)));
        return;
    }
    ResolveParts();
    // The status leaves IsHide before activation, so a Start that runs afterwards returns early
    // instead of deactivating the element or showing it again.
    SetStatus(UIAnimStatus::IsShowing);
    UIAnimManager::Register(this);
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    SetActive(true);
    if (engine::RectTransform* rect = rectTransform.get()) {
        // An earlier tween on the rectangle is finished first, or it would go on overwriting the
        // position set next.
        Tweens::Complete(rect);
        // With a canvas group the show tween changes only the alpha, so this is also where a
        // fading element rests.
        rect->SetAnchoredPosition(UIAnimManager::GetPosBy(rect, positionStart));
    }
    StartShowTween(std::move(onStart), std::move(onCompleted));
    // This replaces the action left by an earlier show, even when the new one is empty.
    actionOnHideCompleted = std::move(onHideCompletedAction);
}

// The canvas group takes precedence over the rectangle; with neither, a plain delay keeps the
// timing and callbacks the same. A slide ends at anchored position (0, 0), so the layout must have
// its resting place there.
void UIAnim::StartShowTween(Action onStart, Action onCompleted) {
    engine::Tween* tween = nullptr;
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        Tweens::Complete(group);
        tween = &engine::TweenFade(*group, 1.0f, timeAnimationIn);
    } else if (engine::RectTransform* rect = rectTransform.get()) {
        tween = &engine::TweenAnchorPos(*rect, Vector2::zero(), timeAnimationIn);
    } else {
        tween = &Tweens::DelayedCall(timeAnimationIn, nullptr, true);
    }
    tween->SetDelay(timeDelayIn)
        .SetEase(easeIn)
        .SetClock(engine::TweenClock::Unscaled)
        .SetLink(this)
        .OnStart([this, onStart = std::move(onStart)] {
            if (onStart) onStart();
            onShowStart.Invoke();
        })
        .OnComplete([this, onCompleted = std::move(onCompleted)] {
            // Children start while this element is still IsShowing, so ShowBlocked refuses a child
            // that has the same navigation, unless that is None.
            ShowChilds();
            SetStatus(UIAnimStatus::IsShow);
            if (onCompleted) onCompleted();
            onShowCompleted.Invoke();
        });
}

void UIAnim::Hide(Action onCompleted, bool force) {
    if (!force && (status_ == UIAnimStatus::IsHiding || status_ == UIAnimStatus::IsHide)) return;
    ResolveParts();
    SetStatus(UIAnimStatus::IsHiding);
    StartHideTween(std::move(onCompleted));
}

void UIAnim::StartHideTween(Action onCompleted) {
    engine::Tween* tween = nullptr;
    // Completing a running show first lets it finish (children, status, actions).
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        Tweens::Complete(group);
        tween = &engine::TweenFade(*group, 0.0f, timeAnimationOut);
    } else if (engine::RectTransform* rect = rectTransform.get()) {
        const Vector2 end = UIAnimManager::GetPosBy(rect, positionOut);
        Tweens::Complete(rect);
        tween = &engine::TweenAnchorPos(*rect, end, timeAnimationOut);
    } else {
        // With nothing to animate, only time passes: by default 0.175 s after timeDelayOut, the
        // element is hidden.
        tween = &Tweens::DelayedCall(timeAnimationOut, nullptr, true);
    }
    tween->SetDelay(timeDelayOut)
        .SetEase(easeOut)
        .SetClock(engine::TweenClock::Unscaled)
        .SetLink(this)
        .OnStart([this] { HideChilds(); })
        .OnComplete([this, onCompleted = std::move(onCompleted)] { OnHideTweenCompleted(onCompleted); });
}

void UIAnim::OnHideTweenCompleted(const Action& onCompleted) {
    SetStatus(UIAnimStatus::IsHide);
    // The stored action is taken out before it runs, so a later hide cannot repeat it and an
    // action assigned from inside it is not wiped.
    if (Action stored = std::exchange(actionOnHideCompleted, nullptr)) stored();
    onHideCompleted.Invoke();
    if (onCompleted) onCompleted();
    // Deactivation comes last, after the callbacks have run.
    SetActive(false);
}

// A list that already has entries is kept as it is; an empty one is filled from direct children
// only, leaving out those with playWithParent off.
void UIAnim::CollectChildAnimations() {
    if (!listAnimation.empty()) return;
    engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        UIAnim* child = own->GetChild(i)->gameObject()->GetComponent<UIAnim>();
        if (child && child->playWithParent) listAnimation.emplace_back(child);
    }
}

void UIAnim::ShowChilds() {
    CollectChildAnimations();
    // The loop runs over a copy because a child's callbacks may change listAnimation.
    for (const auto& child : std::vector(listAnimation)) {
        if (child) child->Show();
    }
}

void UIAnim::HideChilds() {
    CollectChildAnimations();
    for (const auto& child : std::vector(listAnimation)) {
        if (child) child->Hide();
    }
}

void UIAnim::SetActive(bool active) { gameObject()->SetActive(active); }

} // namespace Base
