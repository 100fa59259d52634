#pragma once
// A tween of one value: read through a getter when the tween starts (unless
// a start value was given), written through a setter on every step. Writing
// the value is not a callback: jumping to the end without callbacks still
// leaves the value at its end.
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

/// Unclamped blends for the tweenable value types (eases may overshoot).
namespace tween_blend {
inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Blend(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Blend(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Blend(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Quaternion Blend(Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }
} // namespace tween_blend

template <typename T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    /// The value at eased progress, from the start and end values.
    using Path = std::function<T(const T& start, const T& end, float eased)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(std::max(0.0f, duration)) {}

    /// Starts from `start` instead of reading the current value.
    Tweener& From(T start) {
        start_ = start;
        hasFrom_ = true;
        return *this;
    }
    /// Replaces the straight blend (punch and shake offsets, rotations).
    Tweener& SetPath(Path path) {
        path_ = std::move(path);
        return *this;
    }
    /// Adjusts the start and end values once they are known (shortest rotation).
    Tweener& OnStartValues(std::function<void(T& start, T& end)> adjust) {
        adjust_ = std::move(adjust);
        return *this;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    float LoopDuration() const override { return duration_; }
    void Startup() override {
        if (!hasFrom_ && getter_) start_ = getter_();
        if (adjust_) adjust_(start_, end_);
    }
    void ApplyProgress(float eased, bool) override {
        if (!setter_) return;
        setter_(path_ ? path_(start_, end_, eased) : tween_blend::Blend(start_, end_, eased));
    }

private:
    Getter getter_;
    Setter setter_;
    Path path_;
    std::function<void(T&, T&)> adjust_;
    T start_{};
    T end_;
    float duration_;
    bool hasFrom_ = false;
};

/// A tween with no value: waits its duration (delayed calls, intervals).
class TimerTween final : public Tween {
public:
    explicit TimerTween(float duration) : duration_(std::max(0.0f, duration)) {}

protected:
    float LoopDuration() const override { return duration_; }
    void ApplyProgress(float, bool) override {}

private:
    float duration_;
};

} // namespace engine
