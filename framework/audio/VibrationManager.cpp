/*
 * Keeps one static on/off setting in step with the stored preference and a settings toggle, and
 * gates impact requests by that setting and by elapsed game time. The setting, the last request
 * time and the instance are static, so every component shares them. Enabling a component binds its
 * toggle, whose later changes come back through SetIsOn.
 */
#include "framework/audio/VibrationManager.h"

#include "engine/base/ProcessState.h"
#include "engine/device/Vibration.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace Base {

namespace {
constexpr const char* PreferenceKey = "VibrationsController";
}

int VibrationManager::IsOn() {
    if (isOn_ < 0) isOn_ = engine::PlayerPrefs::GetInt(PreferenceKey, 1);
    return isOn_;
}

void VibrationManager::SetIsOn(int value) {
    // Comparing through IsOn() loads the preference first, so an unchanged value causes no write.
    if (IsOn() == value) return;
    isOn_ = value;
    engine::PlayerPrefs::SetInt(PreferenceKey, value);
    engine::PlayerPrefs::Save();
}

void VibrationManager::Vibrate(int power) {
    if (power == 0 || IsOn() <= 0) return;
    const float now = engine::Time::time();
    if (now - lastTime_ <= vibrationDelay) return;
    // Recorded before the switch, so an unlisted power such as 5 also starts the delay.
    lastTime_ = now;
    switch (power) {
    case 1: TriggerLightImpact(); break;
    case 2: TriggerMediumImpact(); break;
    case 3: TriggerHeavyImpact(); break;
    default: break;
    }
}

void VibrationManager::TriggerDefault() { engine::Vibration::Vibrate(); }

void VibrationManager::CheckIsOn() {
    engine::Toggle* toggle = vibrationsToggle.get();
    if (!toggle) return;
    toggleSubscription_.Reset();
    // Set without notification, so showing the setting does not write it back.
    toggle->SetIsOnWithoutNotify(IsOn() > 0);
    toggleSubscription_ = toggle->onValueChanged.Subscribe(this, &VibrationManager::OnToggleChanged);
}

void VibrationManager::OnDisable() { toggleSubscription_.Reset(); }

void VibrationManager::ResetForTests() {
    isOn_ = -1;
    lastTime_ = 0.0f;
    instance_.reset();
}

void VibrationManager::Awake() { instance_ = this; }

void VibrationManager::Start() { lastTime_ = engine::Time::time(); }

namespace {
const engine::ProcessState::Registrar kVibrationManagerReset{"Base::VibrationManager",
                                                             &VibrationManager::ResetForTests};
} // namespace

} // namespace Base
