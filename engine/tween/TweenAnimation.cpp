/*
 * Turns the component's settings into one running tween. Play kills the tween it still holds,
 * builds a new one for the chosen transform value, sets its options and keeps only a handle to it,
 * so a component drives one tween at a time.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::Play() {
    Kill();
    Tween& tween = Create(*transform());
    tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetUnscaled(unscaled);
    tween_ = TweenHandle(tween);
}

void TweenAnimation::Kill() { tween_.Kill(); }

// A relative end is worked out once per play: from x = 2 with endValue x = 3 the tween ends at 5,
// and a second play from there ends at 8.
Tween& TweenAnimation::Create(Transform& t) const {
    switch (animationType) {
    case TweenAnimationType::Move: return TweenMove(t, isRelative ? t.position() + endValue : endValue, duration);
    case TweenAnimationType::LocalMove:
        return TweenLocalMove(t, isRelative ? t.localPosition() + endValue : endValue, duration);
    case TweenAnimationType::Rotate:
        return TweenRotate(t, isRelative ? t.eulerAngles() + endValue : endValue, duration);
    case TweenAnimationType::LocalRotate:
        return TweenLocalRotate(t, isRelative ? t.localEulerAngles() + endValue : endValue, duration);
    case TweenAnimationType::Scale: break;
    }
    return TweenScale(t, isRelative ? t.localScale() + endValue : endValue, duration);
}

} // namespace engine
