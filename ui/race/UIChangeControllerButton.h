#pragma once
// One toggle of the control-settings screen per controller type: turning it
// on makes that type the input layer's controller (which switches the
// layouts), and its optional slider tunes that type, its value stored in the
// preferences under the toggle object's name:
// - SteeringWheel: the wheel's maximum steering angle, value x 25 degrees;
// - Gyro: the tilt sensitivity, the value itself;
// - TouchScreen: the on-screen button sensitivity, 0..1 (see VehicleSettings).
// The slider shows only while its toggle is on.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/input/MobileInput.h"

namespace engine {
class Slider;
class Toggle;
} // namespace engine

namespace game {

class UIChangeControllerButton final : public engine::Component {
    ENGINE_COMPONENT(UIChangeControllerButton)

public:
    /// Degrees of wheel steering per unit of the steering-wheel slider.
    static constexpr float kWheelDegreesPerUnit = 25.0f;

    /// Its own object's toggle (taken when created).
    engine::Ref<engine::Toggle> toggle;
    engine::MobileController controller = engine::MobileController::TouchScreen;
    /// May be absent.
    engine::Ref<engine::Slider> slider;
    /// The slider's value before one was stored.
    float defaultValue = 0.5f;

    /// The stored value under this object's name (loaded once), `defaultValue` when none.
    float sliderValue();
    /// Stores `value` under this object's name and saves the preferences at once.
    void SetSliderValue(float value);

    void SwitchController(bool isOn);
    void UpdateSliderValue(float value);
    void OnChanged();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    /// Warns when an earlier toggle of this kind has the same object name (they would share one stored value).
    void WarnOfSharedName() const;

    /// -1: not loaded yet.
    float _sliderValue = -1;
    engine::Subscription toggleSubscription_;
    engine::Subscription sliderSubscription_;
    engine::Subscription controllerSubscription_;
};

} // namespace game
