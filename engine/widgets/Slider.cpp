/*
 * Sends each new value through one constrain-and-compare step, so a changed bound or rounding mode
 * checks the current value again, and listeners hear only of real changes.
 */
#include "engine/widgets/Slider.h"

#include "engine/base/Math.h"

#include <cmath>

namespace engine {

float Slider::Constrain(float v) const {
    // The bounds may be in either order, so they are sorted before clamping.
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const { return min_ == max_ ? 0.0f : Mathf::InverseLerp(min_, max_, value_); }

// Uses the bounds unsorted: from 10 to 0, t = 0.25 gives 7.5.
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t))); }

bool Slider::Drag(float v) {
    if (!IsInteractable()) return false;
    SetValue(v);
    return true;
}

} // namespace engine
