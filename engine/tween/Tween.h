#pragma once
// One running animation: a value tween, a delayed call or a sequence of them.
//
// Timeline: an optional delay, then `duration` seconds per loop, `loops` times
// (-1 repeats forever), each loop restarting or playing back (yoyo). The tween
// advances on the scaled clock, or on the unscaled one when asked, so UI keeps
// animating while the game is paused.
//
// Callbacks: OnStart once when the delay has passed (and the start values are
// taken), OnUpdate after every step, OnStepComplete at the end of each loop,
// OnComplete at the end.
//
// Stopping, three ways: Kill leaves every value where it is and calls nothing;
// Complete jumps to the end and runs the callbacks still due (start if it had
// not started, then update, step and completion); JumpToEnd jumps to the end
// and calls nothing. A tween whose target (or any linked object) is destroyed
// is dropped without callbacks; an inactive target does not stop it.
//
// Tweens are owned by the runner; keep a TweenHandle to reach one later.
#include "engine/base/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class LoopType { Restart, Yoyo };
enum class TweenClock { Scaled, Unscaled };

/// A key callers give tweens to find them again: none, a number or a text.
using TweenId = std::variant<std::monostate, std::int64_t, std::string>;

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween for chaining.
    Tween& SetEase(Ease ease);
    /// Eases by a curve over time 0..1.
    Tween& SetEase(AnimationCurve curve);
    /// Seconds before the first step.
    Tween& SetDelay(float seconds);
    /// Loop count (-1 forever, 0 and 1 both play once) and how each loop plays.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetClock(TweenClock clock);
    /// Shorthand for SetClock: true runs on unscaled time.
    Tween& SetUnscaled(bool unscaled) { return SetClock(unscaled ? TweenClock::Unscaled : TweenClock::Scaled); }
    Tween& SetId(TweenId id);
    /// The object the tween animates: tweens are found and stopped by it, and
    /// the tween dies silently when it is destroyed.
    Tween& SetTarget(const Object* target);
    /// Another object the tween depends on; it dies silently with it too.
    Tween& SetLink(const Object* object);

    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);

    // Control of a tween that is not inside a sequence (ignored otherwise).
    void Kill();
    void Complete();
    void JumpToEnd();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    /// True once the delay has passed and the start values were taken.
    bool HasStarted() const { return startFired_; }
    bool IsNested() const { return nested_; }

    Ease ease() const { return ease_; }
    float delay() const { return delay_; }
    /// Seconds of one loop.
    float duration() const { return LoopDuration(); }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    TweenClock clock() const { return clock_; }
    const TweenId& id() const { return id_; }
    /// Instance id of the target, 0 without one.
    std::uint64_t targetId() const { return targetId_; }
    /// Seconds played after the delay, over all loops.
    float elapsed() const { return position_; }
    int completedLoops() const { return completedLoops_; }

    /// False once the target or a linked object has been destroyed.
    bool LinksAlive() const;

    // Used by the runner and by sequences.
    /// Advances by `seconds` of the tween's clock, delay first.
    void Advance(float seconds);
    /// Seconds from the start of the delay to the end of the last loop
    /// (infinite loops count once).
    float SpanWithDelay() const;
    /// Moves to `seconds` after the delay (clamped to the whole length).
    void GotoPosition(float seconds, bool withCallbacks);
    void MarkNested() { nested_ = true; }

protected:
    Tween() = default;

    virtual float LoopDuration() const = 0;
    /// Takes the start values (first step after the delay).
    virtual void Startup() {}
    /// Shows the state at eased progress of the current loop.
    virtual void ApplyProgress(float eased, bool withCallbacks) = 0;
    /// A restart loop begins again from its start.
    virtual void Rewind() {}

private:
    float FullDuration() const;
    float EasedProgress(float linear) const;
    bool FireIfAlive(const Callback& callback);
    void Finish(bool withCallbacks);

    Ease ease_ = Ease::Unset;
    std::optional<AnimationCurve> curve_;
    float delay_ = 0.0f;
    float delayElapsed_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TweenClock clock_ = TweenClock::Scaled;
    TweenId id_;
    std::uint64_t targetId_ = 0;
    std::vector<std::weak_ptr<const void>> links_;

    Callback onStart_;
    Callback onUpdate_;
    Callback onStepComplete_;
    Callback onComplete_;

    float position_ = 0.0f;
    int completedLoops_ = 0;
    bool startupDone_ = false;
    bool startFired_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;
};

/// A weak handle to a tween: empty once the tween was killed or finished.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}

    Tween* get() const {
        auto t = tween_.lock();
        return t && t->IsActive() ? t.get() : nullptr;
    }
    Tween* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsActive() const { return get() != nullptr; }

    void Kill() const {
        if (auto* t = get()) t->Kill();
    }
    void Complete() const {
        if (auto* t = get()) t->Complete();
    }
    void JumpToEnd() const {
        if (auto* t = get()) t->JumpToEnd();
    }
    void reset() { tween_.reset(); }

private:
    std::weak_ptr<Tween> tween_;
};

} // namespace engine
