/*
 * Applies the quality level to scene objects, both when the level changes and when a component is
 * enabled. QualityFollower subscribes in Awake and feeds the two sources into the same
 * OnQualityChanged, which the derived classes implement.
 */
#include "framework/quality/QualityListener.h"

#include "engine/base/Log.h"
#include "framework/quality/QualityManager.h"

namespace Base {

namespace {
void Switch(const engine::Ref<engine::GameObject>& object, bool on, std::string_view owner) {
    if (engine::GameObject* o = object.get()) {
        o->SetActive(on);
    } else {
        engine::Log::Warning(std::string(owner) + ": a switched object is missing");
    }
}
} // namespace

void QualityFollower::Awake() {
    qualitySubscription_ = QualityManager::OnQualityChanged.Subscribe(this, &QualityFollower::OnQualityChanged);
}

// Runs the full handler even if the level has not changed, so a QualityListener above its level
// invokes its actions again on each enabling.
void QualityFollower::OnEnable() { OnQualityChanged(QualityManager::quality()); }

void QualityListener::OnQualityChanged(Quality level) {
    // The comparison is strict: Unknown is -1, so the default lets Low (0) and up pass, while High
    // lets only Ultra pass.
    const bool above = static_cast<int>(onlyActiveThan) < static_cast<int>(level);
    for (const auto& object : activeObjects) Switch(object, above, name());
    if (above) action.Invoke();
}

void QualityListener::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& object : activeObjects) map.Remap(object);
    action.Remap(map);
}

void QualityListenerForLight::OnQualityChanged(Quality level) {
    Switch(directionalLightSoft, level == Quality::Ultra, name());
    Switch(directionalLightHard, level == Quality::High, name());
    // The exact complement of the two tests above, so one variant is switched on for any level,
    // Unknown included.
    Switch(directionalLightNone, level != Quality::Ultra && level != Quality::High, name());
}

void QualityListenerForLight::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(directionalLightSoft);
    map.Remap(directionalLightHard);
    map.Remap(directionalLightNone);
}

} // namespace Base
