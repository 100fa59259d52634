/*
 * Ties one toggle and its optional slider to one mobile control scheme. Turning the toggle on
 * selects the scheme, and moving the slider saves the value and applies it to the setting that
 * belongs to the scheme. The value is kept in PlayerPrefs under the object's name, so names must
 * differ between these buttons. OnChanged brings the slider in line after each toggle or
 * controller change.
 */
#include "ui/race/UIChangeControllerButton.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace game {

float UIChangeControllerButton::sliderValue() {
    // A negative cached value means it has not been read yet; after the first read the cache
    // answers, and SetSliderValue keeps both in step.
    if (_sliderValue < 0) _sliderValue = engine::PlayerPrefs::GetFloat(name(), defaultValue);
    return _sliderValue;
}

void UIChangeControllerButton::SetSliderValue(float value) {
    _sliderValue = value;
    engine::PlayerPrefs::SetFloat(name(), value);
    engine::PlayerPrefs::Save();
}

void UIChangeControllerButton::Awake() {
    toggle = GetComponent<engine::Toggle>();
    WarnOfSharedName();
}

void UIChangeControllerButton::WarnOfSharedName() const {
    // Only the later ones of a name warn, so a pair gives one warning.
    for (const UIChangeControllerButton* other :
         engine::GameObject::FindObjectsOfType<UIChangeControllerButton>(true)) {
        // Reaching itself ends the search, so a button is compared only with those listed before
        // it.
        if (other == this) return;
        if (other->name() != name()) continue;
        engine::Log::Warning("[UIChangeControllerButton] " + name() +
                             ": another controller toggle has this object name, and both keep their slider value "
                             "under the preference key \"" +
                             name() + "\"");
        return;
    }
}

void UIChangeControllerButton::Start() {
    if (engine::Toggle* own = toggle.get())
        toggleSubscription_ = own->onValueChanged.Subscribe(this, [this](bool isOn) { SwitchController(isOn); });
    if (engine::Slider* bar = slider.get()) {
        const float value = sliderValue();
        bar->SetValue(value);
        UpdateSliderValue(value);
        // Subscribed after the slider has been set, so the stored value is applied once by the
        // direct call above and not a second time through the event.
        sliderSubscription_ = bar->onValueChanged.Subscribe(this, [this](float v) { UpdateSliderValue(v); });
    }
    OnChanged();
}

void UIChangeControllerButton::OnEnable() {
    if (engine::Toggle* own = toggle.get()) own->SetIsOn(controller == engine::MobileInput::controller());
    controllerSubscription_ =
        engine::MobileInput::controllerChanged().Subscribe(this, [this](engine::MobileController) { OnChanged(); });
    OnChanged();
}

void UIChangeControllerButton::OnDisable() { controllerSubscription_.Reset(); }

void UIChangeControllerButton::SwitchController(bool isOn) {
    if (isOn) engine::MobileInput::SetController(controller);
    // Needed for switching off too: that selects no controller, yet the slider must still be
    // hidden.
    OnChanged();
}

void UIChangeControllerButton::UpdateSliderValue(float value) {
    // Saved before it is applied, so the value is kept even when there is no steering wheel to
    // receive it, and for the joystick, which has nothing to set.
    SetSliderValue(value);
    switch (controller) {
    case engine::MobileController::SteeringWheel:
        if (engine::SteeringWheelControl* wheel = engine::MobileInput::buttons().steeringWheel.get())
            wheel->maximumSteeringAngle = value * kWheelDegreesPerUnit;
        break;
    case engine::MobileController::Gyro: engine::MobileInput::gyroSensitivity = value; break;
    case engine::MobileController::TouchScreen: engine::VehicleSettings::Instance().uiButtonSensitivity = value; break;
    case engine::MobileController::Joystick: break;
    }
}

void UIChangeControllerButton::OnChanged() {
    engine::Slider* bar = slider.get();
    if (!bar) return;
    // A notifying call would run UpdateSliderValue and write the preferences again on each
    // refresh.
    bar->SetValueWithoutNotify(sliderValue());
    const engine::Toggle* own = toggle.get();
    // The slider shows only while its own toggle is on; without a toggle it stays hidden.
    bar->gameObject()->SetActive(own && own->isOn());
}

void UIChangeControllerButton::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(toggle);
    map.Remap(slider);
}

} // namespace game
