/*
 * Keeps two on/off flags in the stored preferences and announces their changes. Both flags are
 * read and written through ReadFlag and WriteFlag, which refresh a static mirror from storage, so
 * a mirror is only as fresh as the last call. A tap arrives in SetCount, which may call SetIsOn,
 * and a changed value goes out through OnChanged to the listeners. The flags work without a
 * component instance; the tap count needs one.
 */
#include "framework/debug/DebugMode.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/debug/VersionInfo.h"
#include "framework/notices/Toast.h"

#include <string>

namespace game {

namespace {

constexpr std::int32_t kTapsToSwitchOn = 10;

engine::Ref<DebugMode> g_debugMode;
engine::Ref<AdminMode> g_adminMode;

// Only a stored 1 reads as on; a missing key gives 0 and so off.
bool ReadFlag(const std::string& key, bool& mirror) {
    mirror = engine::PlayerPrefs::GetInt(key, 0) == 1;
    return mirror;
}

/// Compares with the stored value, so a change made elsewhere is not missed.
bool WriteFlag(const std::string& key, bool& mirror, bool on) {
    if (ReadFlag(key, mirror) == on) return false;
    mirror = on;
    // Stored before the caller invokes its event, so a handler that reads the flag already sees
    // the new value.
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    engine::PlayerPrefs::Save();
    return true;
}

} // namespace

engine::Event<bool> DebugMode::OnChanged;
engine::Event<bool> AdminMode::OnAdminModeChanged;

DebugMode* DebugMode::instance() { return g_debugMode.get(); }

// The component that woke last is the instance; counts held by an earlier one are no longer used.
void DebugMode::Awake() { g_debugMode = engine::Ref<DebugMode>(this); }

void DebugMode::Start() {
    if (versions.empty()) {
        for (VersionInfo* label : engine::GameObject::FindObjectsOfType<VersionInfo>(true))
            versions.emplace_back(label);
    }
    // Announced once at start even without a change, so handlers subscribed by then begin in step
    // with the stored state.
    if (!OnChanged.empty()) OnChanged.Invoke(IsOn());
}

std::int32_t DebugMode::Count() {
    const DebugMode* mode = instance();
    return mode ? mode->count : 0;
}

void DebugMode::SetCount(std::int32_t taps) {
    DebugMode* mode = instance();
    if (!mode) {
        engine::Log::Warning("DebugMode NULL --> Add DebugMode into Scene");
        return;
    }
    mode->count = taps;
    // After a restart with the mode still on, the count begins at 0 again: the tenth tap shows the
    // toast but raises no event, and the eleventh turns the mode off.
    if (taps == kTapsToSwitchOn) {
        SetIsOn(true);
        Toast::Show("Debug mode is ON", 3.0f);
    } else if (taps > kTapsToSwitchOn) {
        mode->count = 0;
        SetIsOn(false);
    }
}

void DebugMode::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& label : versions) map.Remap(label);
}

bool DebugMode::IsOn() { return ReadFlag("DebugModeIsOn", isOn); }

void DebugMode::SetIsOn(bool on) {
    if (WriteFlag("DebugModeIsOn", isOn, on)) OnChanged.Invoke(on);
}

void DebugModeListenner::Awake() {
    changedSubscription_ = DebugMode::OnChanged.Subscribe(this, &DebugModeListenner::DebugModeOnChanged);
}

// OnChanged reports only later changes, so the stored state is applied on enabling.
void DebugModeListenner::OnEnable() { DebugModeOnChanged(DebugMode::IsOn()); }

void DebugModeListenner::RemapReferences(const engine::ObjectRemap& map) {
    debugIsOn.Remap(map);
    debugIsOff.Remap(map);
}

// One list runs per call, so each has to undo what the other did.
void DebugModeListenner::DebugModeOnChanged(bool on) { (on ? debugIsOn : debugIsOff).Invoke(); }

AdminMode* AdminMode::instance() { return g_adminMode.get(); }

void AdminMode::Awake() { g_adminMode = engine::Ref<AdminMode>(this); }

bool AdminMode::IsOn() { return ReadFlag("admin_mode", isOn); }

void AdminMode::SetIsOn(bool on) {
    if (WriteFlag("admin_mode", isOn, on)) OnAdminModeChanged.Invoke(on);
}

void RegisterDebugModeOperations() {
    engine::ActionRegistry::Register<DebugModeListenner>(
        "DebugModeOnChanged",
        [](DebugModeListenner& l, const engine::ActionArgument& a) { l.DebugModeOnChanged(engine::ActionArgBool(a)); });
}

} // namespace game
