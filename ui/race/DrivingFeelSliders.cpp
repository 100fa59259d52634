/*
 * Lets sliders edit driving settings. The shared class converts between a slider position of 0 to
 * 1 and a value between Minimum and Maximum, and its subclasses say which setting is read and
 * written. The sensitivity slider stands apart and stores its raw value in the vehicle settings.
 */
#include "ui/race/DrivingFeelSliders.h"

#include "data/settings/GameplaySettingManager.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Slider.h"

namespace game {

void UIDrivingFeelSlider::Awake() {
    if (engine::Slider* bar = slider.get())
        sliderSubscription_ = bar->onValueChanged.Subscribe(this, [this](float t) { OnSliderChanged(t); });
}

void UIDrivingFeelSlider::OnEnable() {
    const float value = Read();
    const float span = Maximum() - Minimum();
    // In a range of 2 to 6, a stored 3 puts the slider at 0.25. An empty range would divide by
    // zero, so it gives 0. Setting without notification keeps opening the screen from writing the
    // setting back.
    if (engine::Slider* bar = slider.get())
        bar->SetValueWithoutNotify(span == 0 ? 0.0f : engine::Mathf::Clamp01((value - Minimum()) / span));
    ShowText(value);
}

void UIDrivingFeelSlider::OnSliderChanged(float t) {
    // The inverse of OnEnable: position 0.25 in a range of 2 to 6 gives 3.
    const float value = Minimum() + engine::Mathf::Clamp01(t) * (Maximum() - Minimum());
    Write(value);
    ShowText(value);
}

void UIDrivingFeelSlider::ShowText(float value) const {
    // Two decimals are always shown, so 0.5 reads "0.50".
    if (engine::Text* text = textValue.get()) text->SetText(engine::TextFormat::Format(value, "#0.00"));
}

void UIDrivingFeelSlider::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(slider);
    map.Remap(textValue);
}

float UIButtonGravityComponent::Read() const { return GameplaySettingManager::GetUIButtonGravity(); }
void UIButtonGravityComponent::Write(float value) const { GameplaySettingManager::SetUIButtonGravity(value); }
float UIButtonLinearVerlocity::Read() const { return GameplaySettingManager::GetUILinearVerlocity(); }
void UIButtonLinearVerlocity::Write(float value) const { GameplaySettingManager::SetUILinearVerlocity(value); }
float UIButtonAngularVerlocity::Read() const { return GameplaySettingManager::GetUIAngularVerlocity(); }
void UIButtonAngularVerlocity::Write(float value) const { GameplaySettingManager::SetUIAngularVerlocity(value); }
float UIButtonDriverHelper::Read() const { return GameplaySettingManager::GetDrivelper(); }
void UIButtonDriverHelper::Write(float value) const { GameplaySettingManager::SetDrivelper(value); }

void UIButtonSentivityComponent::Awake() {
    // Replaces any slider assigned before with the one on this object.
    slider = GetComponent<engine::Slider>();
    if (engine::Slider* bar = slider.get()) {
        sliderSubscription_ = bar->onValueChanged.Subscribe(
            this, [](float t) { engine::VehicleSettings::Instance().uiButtonSensitivity = t; });
    }
}

} // namespace game
