/*
 * Every route to a quality level ends in SetQuality: the stored preference or the memory check in
 * Awake, and the three buttons connected in Start. The level is static, so it can be read and set
 * without a component; the instance is needed only to refresh the label and buttons. SetQuality
 * applies and stores the level first, then updates the display, then raises the event.
 */
#include "framework/quality/QualityManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/device/QualitySettings.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <exception>

namespace Base {

namespace {
constexpr const char* PreferenceKey = "GraphicManager";

std::string SettingsSummary() {
    return "DPIFactor: " + engine::TextFormat::ToString(engine::QualitySettings::resolutionScalingFixedDPIFactor()) +
           " antiAliasing " + std::to_string(engine::QualitySettings::antiAliasing()) +
           " getQualityLevel: " + std::to_string(engine::QualitySettings::GetQualityLevel());
}

// Turns an out-of-range step into the nearest level: 4 becomes 3 and -1 becomes 0.
Quality Clamped(int level) { return static_cast<Quality>(std::clamp(level, 0, 3)); }
} // namespace

// The clamp gives the engine and the preference a number from 0 to 3 even while the level is
// Unknown.
int QualityManager::QualityInt() { return std::clamp(static_cast<int>(quality_), 0, 3); }

std::string QualityManager::TAG() { return instance_ ? "[" + std::string(StaticTypeName()) + "] " : std::string(); }

void QualityManager::SetQuality(Quality level) {
    // An unchanged level ends here, so pressing next at level 3 (4 clamped back to 3) neither
    // writes the preference nor raises the event.
    if (level == quality_) return;
    try {
        // Assigned before the calls below because QualityInt and UpdateStatus read this field
        // rather than the parameter.
        quality_ = level;
        engine::QualitySettings::SetQualityLevel(QualityInt(), true);
        engine::PlayerPrefs::SetInt(PreferenceKey, QualityInt());
        engine::PlayerPrefs::Save();
        engine::Log::Info("OnQualityChanged --> " + SettingsSummary());
        if (QualityManager* manager = instance_.get()) manager->UpdateStatus();
        OnQualityChanged.Invoke(level);
    } catch (const std::exception& e) {
        engine::Log::Exception(TAG() + e.what());
    }
}

void QualityManager::Next() {
    const int level = static_cast<int>(quality_) + 1;
    // Here level is the unclamped target: stepping from 2 gives 3, which turns next off. When
    // SetQuality then sees a change, UpdateStatus sets both buttons again from the new level.
    SetInteractable(next, level < 3);
    SetInteractable(prev, true);
    SetQuality(Clamped(level));
}

void QualityManager::Prev() {
    const int level = static_cast<int>(quality_) - 1;
    SetInteractable(next, true);
    SetInteractable(prev, level > 0);
    SetQuality(Clamped(level));
}

void QualityManager::AutoCheckQuality() {
    engine::Log::Info("AutoCheckQuality --> " + SettingsSummary());
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    SetQuality(
        QualityForMemory(android, engine::SystemInfo::systemMemorySize(), engine::SystemInfo::graphicsMemorySize()));
}

void QualityManager::UpdateStatus() {
    if (engine::Text* label = status.get()) label->SetText(engine::TextFormat::ToUpperAscii(QualityName(quality_)));
    SetInteractable(prev, QualityInt() > 0);
    SetInteractable(next, QualityInt() < 3);
}

void QualityManager::SetInteractable(engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->SetInteractable(on);
}

void QualityManager::ResetForTests() {
    // Clearing the level keeps an earlier one from making the next SetQuality return early as
    // unchanged.
    quality_ = Quality::Unknown;
    instance_.reset();
    OnQualityChanged.Clear();
}

void QualityManager::Awake() {
    // Set before a level is chosen, since SetQuality reaches UpdateStatus through the instance.
    instance_ = this;
    // SetQuality stores only 0 to 3, so -1 can stand for "nothing stored". A larger stored number,
    // such as 7, is clamped to 3.
    const int stored = engine::PlayerPrefs::GetInt(PreferenceKey, -1);
    if (stored < 0) {
        AutoCheckQuality();
    } else {
        SetQuality(Clamped(stored));
    }
}

void QualityManager::Start() {
    if (engine::Button* b = next.get()) nextClick_ = b->onClick.Subscribe(this, &QualityManager::Next);
    if (engine::Button* b = prev.get()) prevClick_ = b->onClick.Subscribe(this, &QualityManager::Prev);
    if (engine::Button* b = reset.get()) resetClick_ = b->onClick.Subscribe(this, &QualityManager::Reset);
}

void QualityManager::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(status);
    map.Remap(next);
    map.Remap(prev);
    map.Remap(reset);
}

namespace {
// Constructed during static initialization, so the reset is registered whether or not a manager is
// ever created.
const engine::ProcessState::Registrar kQualityManagerReset{"Base::QualityManager", &QualityManager::ResetForTests};
} // namespace

} // namespace Base
