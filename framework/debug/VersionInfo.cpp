/*
 * Turns each click on the label's button into one more tap on the DebugMode counter, and writes
 * the label's text.
 */
#include "framework/debug/VersionInfo.h"

#include "engine/core/GameObject.h"
#include "framework/debug/DebugMode.h"

namespace game {

void VersionInfo::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (engine::Button* tap = button.get()) {
        // The count lives in DebugMode, so taps on several labels add up.
        tapSubscription_ = tap->onClick.Subscribe([] { DebugMode::SetCount(DebugMode::Count() + 1); });
    }
}

void VersionInfo::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(version);
    map.Remap(button);
}

void VersionInfo::SetText(const std::string& text) {
    if (!version) version = GetComponent<engine::Text>();
    if (engine::Text* label = version.get()) label->SetText(text);
}

} // namespace game
