#pragma once
// A value between a minimum and a maximum, optionally whole numbers only.
#include "engine/events/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class Slider final : public Selectable {
    ENGINE_COMPONENT(Slider)

public:
    /// Raised with the new value when it changes.
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Changing a bound keeps the value inside the range (and notifies).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    /// Clamped to the range (and rounded when whole numbers); notifies on change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0 at the minimum, 1 at the maximum (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    /// Moves the handle as a player would; false when it cannot be used now.
    bool Drag(float v);

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

} // namespace engine
