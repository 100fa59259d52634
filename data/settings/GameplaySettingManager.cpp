/*
 * Reads and writes driving preferences, each under its own key and with a default for when nothing
 * is stored. Button gravity is the only one that also lives in the global vehicle settings, so its
 * setter updates both places and the stored value is copied there again after DataManager reports
 * its data loaded.
 */
#include "data/settings/GameplaySettingManager.h"

#include "data/managers/DataManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/vehicle/VehicleSettings.h"

namespace game {

float GameplaySettingManager::GetUIButtonGravity() {
    // The fallback is the current global value, so LoadAllSetting writes that same value back when
    // no preference exists.
    return engine::PlayerPrefs::GetFloat(KEY_UIBUTTONGRAVITY, engine::VehicleSettings::Instance().uiButtonGravity);
}

void GameplaySettingManager::SetUIButtonGravity(float value) {
    engine::PlayerPrefs::SetFloat(KEY_UIBUTTONGRAVITY, value);
    engine::VehicleSettings::Instance().uiButtonGravity = value;
}

float GameplaySettingManager::GetUILinearVerlocity() {
    return engine::PlayerPrefs::GetFloat(KEY_UILINEARVERLOCITY, 0.85f);
}
void GameplaySettingManager::SetUILinearVerlocity(float value) {
    engine::PlayerPrefs::SetFloat(KEY_UILINEARVERLOCITY, value);
}
float GameplaySettingManager::GetUIAngularVerlocity() {
    return engine::PlayerPrefs::GetFloat(KEY_UIANGULARVERLOCITY, 0.85f);
}
void GameplaySettingManager::SetUIAngularVerlocity(float value) {
    engine::PlayerPrefs::SetFloat(KEY_UIANGULARVERLOCITY, value);
}
float GameplaySettingManager::GetDrivelper() { return engine::PlayerPrefs::GetFloat(KEY_DRIVEHELPER, 0.0f); }
void GameplaySettingManager::SetDrivelper(float value) { engine::PlayerPrefs::SetFloat(KEY_DRIVEHELPER, value); }

void GameplaySettingManager::LoadAllSetting() {
    engine::VehicleSettings::Instance().uiButtonGravity = GetUIButtonGravity();
}

void GameplaySettingManager::Awake() {
    // The subscription is held in a member, tying it to this component, whose LoadAllSetting the
    // handler calls through `this`.
    loadedSubscription_ = DataManager::OnLoaded.Subscribe([this] { LoadAllSetting(); });
}

} // namespace game
