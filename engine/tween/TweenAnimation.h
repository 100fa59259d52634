#pragma once
// A tween set up in a scene: which transform value it animates, to what end
// value, how long and with which ease, delay and loops. It plays by itself
// when the object starts (autoPlay) or when code calls Play, such as the aim
// points a camera looks at while it flies over a map. The tween has the
// object's transform as its target, so it dies with the object. Positions in
// metres, angles in degrees, times in seconds.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenAnimationType { Move, LocalMove, Rotate, LocalRotate, Scale };

class TweenAnimation final : public Component {
    ENGINE_COMPONENT(TweenAnimation)

public:
    TweenAnimationType animationType = TweenAnimationType::Move;
    Vector3 endValue;
    /// The end value is an offset from the value at the start of each play.
    bool isRelative = false;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    /// -1 loops for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool unscaled = false;

    /// Starts the animation from the current value; a running one is killed first.
    void Play();
    /// Stops where it is, without callbacks.
    void Kill();
    bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }

    void Start() override;

private:
    Tween& Create(Transform& t) const;

    TweenHandle tween_;
};

} // namespace engine
