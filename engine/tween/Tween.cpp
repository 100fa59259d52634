/*
 * Runs the timeline shared by value tweens and sequences. Advance uses up the delay and then hands
 * a position to GotoPosition, which takes the start values, works through passed loops, shows the
 * eased state and fires callbacks. Complete and JumpToEnd use the same route with the position set
 * to the end. Subclasses supply the loop length and the drawing of a state. Stopping only sets a
 * flag, so a tween can be killed from its own callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // A stored curve takes precedence over the named ease, so it has to be cleared for the new
    // ease to show.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
    clock_ = clock;
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // Null clears the id, but links already added stay in force.
    targetId_ = target ? target->instanceId() : 0;
    return SetLink(target);
}

Tween& Tween::SetLink(const Object* object) {
    // Stored as a weak reference: the tween notices the object's end without prolonging its life.
    if (object) links_.push_back(object->lifeline());
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

bool Tween::LinksAlive() const {
    for (const auto& link : links_) {
        if (link.expired()) return false;
    }
    return true;
}

void Tween::Kill() {
    if (nested_) return;
    killed_ = true;
}

void Tween::Complete() {
    if (!nested_ && !killed_) Finish(true);
}

void Tween::JumpToEnd() {
    if (!nested_ && !killed_) Finish(false);
}

void Tween::Finish(bool withCallbacks) {
    if (!LinksAlive()) {
        killed_ = true;
        return;
    }
    // An endless tween ends at the end of the loop it is in.
    if (loops_ < 0) loops_ = completedLoops_ + 1;
    delayElapsed_ = delay_;
    GotoPosition(FullDuration(), withCallbacks);
    killed_ = true;
}

float Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return LoopDuration() * static_cast<float>(loops_);
}

// Endless loops count once to keep a sequence's length finite. A delay of 0.5 with three 2 s loops
// gives 6.5.
float Tween::SpanWithDelay() const { return delay_ + LoopDuration() * static_cast<float>(loops_ < 0 ? 1 : loops_); }

float Tween::EasedProgress(float linear) const {
    if (curve_) return curve_->Evaluate(linear);
    return EaseValue(ease_, linear);
}

// The result tells the caller whether to go on, since a callback may kill the tween or destroy a
// linked object.
bool Tween::FireIfAlive(const Callback& callback) {
    if (callback && !killed_ && LinksAlive()) callback();
    return !killed_ && LinksAlive();
}

void Tween::Advance(float seconds) {
    if (killed_ || paused_ || complete_) return;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ < delay_) return;
        // Time left over from the delay goes into the motion: delay 1, 0.9 already waited and a
        // step of 0.3 leave 0.2.
        seconds = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    GotoPosition(std::min(position_ + seconds, FullDuration()), true);
    if (complete_ && !nested_) killed_ = true;
}

void Tween::GotoPosition(float seconds, bool withCallbacks) {
    // A tween whose target is gone writes nothing more (inside a sequence too).
    if (killed_ || !LinksAlive()) return;
    if (!startupDone_) {
        // Set before the call, so a nested call cannot take the start values twice.
        startupDone_ = true;
        Startup();
    }
    if (!startFired_) {
        startFired_ = true;
        if (withCallbacks && !FireIfAlive(onStart_)) return;
    }
    const float full = FullDuration();
    const float d = LoopDuration();
    const float pos = std::clamp(seconds, 0.0f, full);
    const bool atEnd = pos >= full;

    int loop = 0;
    float local = d;
    if (d > 0.0f) {
        loop = static_cast<int>(std::floor(pos / d));
        // At the very end the division gives the loop count itself, one past the last index. Three
        // 2 s loops at 6 s become loop 2 with local time 2, while 5 s gives loop 2 with local time
        // 1.
        if (atEnd) loop = loops_ - 1;
        local = pos - static_cast<float>(loop) * d;
    }
    // Loops passed on the way: each ends at its own end value.
    while (completedLoops_ < loop) {
        const bool reversed = loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
        ApplyProgress(reversed ? 0.0f : 1.0f, withCallbacks);
        ++completedLoops_;
        if (withCallbacks && !FireIfAlive(onStepComplete_)) return;
        if (loopType_ == LoopType::Restart) Rewind();
    }
    if (loop < completedLoops_) completedLoops_ = loop; // moved backwards
    const bool reversed = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // A loop of zero length counts as finished, which avoids dividing by zero.
    const float linear = d > 0.0f ? std::clamp(local / d, 0.0f, 1.0f) : 1.0f;
    position_ = pos;
    // Mirroring comes before easing, so yoyo retraces the same curve: a quarter into a return
    // loop, OutQuad gets 0.75 and gives 0.9375.
    ApplyProgress(EasedProgress(reversed ? 1.0f - linear : linear), withCallbacks);
    if (withCallbacks && !FireIfAlive(onUpdate_)) return;
    if (!atEnd) complete_ = false; // a sequence took its child back
    // The flag lets the end callbacks run once per arrival, with the step callback before
    // completion.
    if (atEnd && !complete_) {
        complete_ = true;
        completedLoops_ = loops_;
        if (withCallbacks && !FireIfAlive(onStepComplete_)) return;
        if (withCallbacks) FireIfAlive(onComplete_);
    }
}

} // namespace engine
