#pragma once
// Shows and hides one screen, popup or toast: slides it in from a screen edge
// (or fades it in when it has an opacity group), shows its child animations
// once it is in, reports every status change, and deactivates the element once
// it is hidden. Tweens run on the unscaled clock, so the UI animates while the
// game is paused. Durations in seconds, positions in UI units.
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Event.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "framework/uianim/UIAnimTypes.h"

#include <functional>
#include <vector>

namespace Base {

class UIAnim : public engine::Component {
    ENGINE_COMPONENT(UIAnim)

public:
    using Action = std::function<void()>;

    NavigationType navigation = NavigationType::None;
    /// Shown and hidden by the parent element's animation.
    bool playWithParent = true;
    bool playAnimAtStart = false;
    engine::Event<UIAnimStatus> OnAnimStatusChanged;

    AnimType animationIn = AnimType::SlideIn;
    engine::Ease easeIn = engine::Ease::OutCubic;
    MovePosition positionStart = MovePosition::BottomScreenEdge;
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0.0f;
    engine::ActionList onShowStart;
    engine::ActionList onShowCompleted;

    AnimType animationOut = AnimType::SlideOut;
    engine::Ease easeOut = engine::Ease::InCubic;
    MovePosition positionOut = MovePosition::BottomScreenEdge;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0.0f;
    engine::ActionList onHideCompleted;

    engine::Ref<engine::RectTransform> rectTransform;
    /// Present: the element fades instead of sliding.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Run once by the next completed hide.
    Action actionOnHideCompleted;
    std::vector<engine::Ref<UIAnim>> listAnimation;

    UIAnimStatus status() const { return status_; }
    /// Raises OnAnimStatusChanged when the value changes.
    void SetStatus(UIAnimStatus value);
    bool isAnimation() const { return status_ == UIAnimStatus::IsShowing || status_ == UIAnimStatus::IsHiding; }

    /// Shows a hidden element; refused with a warning in any other status, or
    /// while another element of the same registry is still showing.
    void Show(Action onShowStart = {}, Action onShowCompleted = {}, Action onHideCompletedAction = {});
    /// Hides the element unless it is hidden or hiding already (force hides again).
    void Hide(Action onCompleted = {}, bool force = false);
    void SetShow() { Show(); }
    void SetHide(bool force) { Hide({}, force); }
    void ShowChilds();
    void HideChilds();
    void SetActive(bool active);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void ResolveParts();
    bool ShowBlocked() const;
    void StartShowTween(Action onStart, Action onCompleted);
    void StartHideTween(Action onCompleted);
    void OnHideTweenCompleted(const Action& onCompleted);
    void CollectChildAnimations();

    UIAnimStatus status_ = UIAnimStatus::IsHide;
};

} // namespace Base
