/*
 * Keeps keyframes sorted by time and interpolates between the two that surround the requested
 * time. The constructor's stable sort and the insertion in AddKey both leave keys of equal time in
 * the order they were given, and Evaluate relies on that sorting for its binary search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Keys at the same time would divide by zero, so their slope is 0.
    const float slope = span == 0.0f ? 0.0f : (valueEnd - valueStart) / span;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at =
        std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Depends on the end checks above, which keep the search from stopping at the first key or
    // past the last.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // For EaseInOut(0, 0, 1, 1) at time 0.25, t2 is 0.0625 and t3 is 0.015625, giving -0.03125 +
    // 0.1875 = 0.15625.
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Hermite basis with slopes scaled to the segment length.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

} // namespace engine
