#pragma once
// A keyframed curve: cubic Hermite segments between keys, each key with its
// time, value and in and out slopes. Outside the keys the curve holds the
// first or last value. Used as an ease (time and value 0 to 1) and for
// authored value-over-time settings.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope arriving at the key (value per unit time)
    float outTangent = 0.0f; // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat slopes at both keys (a smooth S between them).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// Keeps keys ordered by time.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
