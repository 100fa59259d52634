#pragma once
// The control-settings sliders of the driving feel. Each shows one setting of
// GameplaySettingManager inside its range as 0..1 on the slider and as the
// value "#0.00" on its text: button gravity (0.1 .. 30 units of input a
// second), the two steering-assist strengths and the driving aid (0.1 .. 1
// each). Moving the slider sets the value minimum + t x (maximum - minimum).
// UIButtonSentivityComponent puts its slider's 0..1 straight into the
// on-screen button sensitivity (see VehicleSettings) and stores nothing.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace game {

/// What the four driving-feel sliders share; each names its range and setting.
class UIDrivingFeelSlider : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    /// May be absent.
    engine::Ref<engine::Text> textValue;

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
    /// Slider position `t` (clamped to 0..1) to the setting.
    void OnSliderChanged(float t);

protected:
    virtual float Minimum() const = 0;
    virtual float Maximum() const = 0;
    virtual float Read() const = 0;
    virtual void Write(float value) const = 0;

private:
    void ShowText(float value) const;

    engine::Subscription sliderSubscription_;
};

class UIButtonGravityComponent final : public UIDrivingFeelSlider {
    ENGINE_COMPONENT(UIButtonGravityComponent)

public:
    float minGravity = 0.1f;
    float maxGravity = 30.0f;

protected:
    float Minimum() const override { return minGravity; }
    float Maximum() const override { return maxGravity; }
    float Read() const override;
    void Write(float value) const override;
};

/// A strength setting, 0.1 .. 1 by default.
class UIStrengthSlider : public UIDrivingFeelSlider {
public:
    float minValue = 0.1f;
    float maxValue = 1.0f;

protected:
    float Minimum() const override { return minValue; }
    float Maximum() const override { return maxValue; }
};

class UIButtonLinearVerlocity final : public UIStrengthSlider {
    ENGINE_COMPONENT(UIButtonLinearVerlocity)

protected:
    float Read() const override;
    void Write(float value) const override;
};

class UIButtonAngularVerlocity final : public UIStrengthSlider {
    ENGINE_COMPONENT(UIButtonAngularVerlocity)

protected:
    float Read() const override;
    void Write(float value) const override;
};

class UIButtonDriverHelper final : public UIStrengthSlider {
    ENGINE_COMPONENT(UIButtonDriverHelper)

protected:
    float Read() const override;
    void Write(float value) const override;
};

class UIButtonSentivityComponent final : public engine::Component {
    ENGINE_COMPONENT(UIButtonSentivityComponent)

public:
    /// Its own object's slider (taken when created).
    engine::Ref<engine::Slider> slider;

    void Awake() override;

private:
    engine::Subscription sliderSubscription_;
};

} // namespace game
