#pragma once
// The runner of the running engine's tweens (stepped after the components'
// Update, on each tween's clock) and the entry points that create, find and
// stop them. Tweens are found by target (the object they animate) or by id.
#include "engine/core/FrameLoop.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TweenRunner final : public EngineSystem {
public:
    /// The running engine's runner, created on first use; nullptr without an engine.
    static TweenRunner* Current();
    /// The running engine's runner if it has one (never creates it).
    static TweenRunner* Existing();

    /// Takes a new tween; without an engine it is kept aside and never runs.
    static void Adopt(std::shared_ptr<Tween> tween);
    /// Gives up a tween that joins a sequence.
    static void Release(const Tween& tween);

    void OnUpdate() override;

    /// Active top-level tweens, in creation order.
    const std::vector<std::shared_ptr<Tween>>& tweens() const { return tweens_; }

private:
    void Sweep();

    std::vector<std::shared_ptr<Tween>> tweens_;
    int stepping_ = 0;
};

/// How a stop request treats the tweens it finds.
enum class TweenStop {
    Kill,      // stay where they are, no callbacks
    Complete,  // jump to the end and run the completion
    JumpToEnd, // jump to the end, no callbacks
};

class Tweens {
public:
    /// A tween of any value from its current one (read at start) to `end`.
    template <typename T>
    static Tweener<T>& To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end,
                          float duration) {
        auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        Tweener<T>& ref = *tween;
        TweenRunner::Adopt(std::move(tween));
        return ref;
    }
    /// `To` with `target` set: the tween stops when `target` is destroyed and
    /// is found by the target's stop requests.
    template <typename T>
    static Tweener<T>& On(const Object& target, typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
                          T end, float duration) {
        Tweener<T>& tween = To<T>(std::move(getter), std::move(setter), end, duration);
        tween.SetTarget(&target);
        return tween;
    }
    /// A tween between two given values, reported through `onValue`.
    template <typename T>
    static Tweener<T>& Between(T from, T to, float duration, std::function<void(T)> onValue) {
        return To<T>(nullptr, std::move(onValue), to, duration).From(from);
    }
    /// Calls `call` after `seconds` (scaled unless `unscaled`).
    static Tween& DelayedCall(float seconds, std::function<void()> call, bool unscaled = false);
    static Sequence& NewSequence();

    /// Stops every tween of `target` (or with `id`). Returns how many.
    static int Stop(const Object* target, TweenStop how);
    static int Stop(const TweenId& id, TweenStop how);
    static int Kill(const Object* target) { return Stop(target, TweenStop::Kill); }
    static int Kill(const TweenId& id) { return Stop(id, TweenStop::Kill); }
    static int Complete(const Object* target) { return Stop(target, TweenStop::Complete); }
    static int Complete(const TweenId& id) { return Stop(id, TweenStop::Complete); }
    static int JumpToEnd(const Object* target) { return Stop(target, TweenStop::JumpToEnd); }
    static int JumpToEnd(const TweenId& id) { return Stop(id, TweenStop::JumpToEnd); }
    static void KillAll();

    static std::vector<TweenHandle> Find(const Object* target);
    static std::vector<TweenHandle> Find(const TweenId& id);
    static bool IsTweening(const Object* target) { return !Find(target).empty(); }
    /// Active top-level tweens.
    static int ActiveCount();

private:
    static int StopMatching(const std::function<bool(const Tween&)>& match, TweenStop how);
    static std::vector<TweenHandle> FindMatching(const std::function<bool(const Tween&)>& match);
};

} // namespace engine
