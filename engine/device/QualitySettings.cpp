/*
 * Holds the quality level and the reported memory sizes in one process-wide state. Rendering
 * values are not stored but looked up in a table by the current level.
 */
#include "engine/device/QualitySettings.h"

#include "engine/base/ProcessState.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Level {
    int antiAliasing;
    float dpiFactor;
};
// Indexed by level, so its size must match the clamp in SetQualityLevel.
constexpr std::array<Level, 4> Levels{{{0, 0.75f}, {0, 1.0f}, {2, 1.0f}, {4, 1.0f}}};

struct State {
    int level = 2;
    int systemMb = 4096;
    int graphicsMb = 1024;
};
State& Current() {
    static State state;
    return state;
}

} // namespace

int QualitySettings::GetQualityLevel() { return Current().level; }
// Out-of-range levels are pulled in, 9 to 3 and -1 to 0, which keeps the table lookups valid. The
// second argument is ignored.
void QualitySettings::SetQualityLevel(int level, bool) { Current().level = std::clamp(level, 0, 3); }
int QualitySettings::antiAliasing() { return Levels[static_cast<std::size_t>(Current().level)].antiAliasing; }
float QualitySettings::resolutionScalingFixedDPIFactor() {
    return Levels[static_cast<std::size_t>(Current().level)].dpiFactor;
}
// Takes the default from a fresh State, so it is written in one place; memory sizes are left
// alone.
void QualitySettings::Reset() { Current().level = State{}.level; }

int SystemInfo::systemMemorySize() { return Current().systemMb; }
int SystemInfo::graphicsMemorySize() { return Current().graphicsMb; }
void SystemInfo::SetMemorySizes(int systemMb, int graphicsMb) {
    Current().systemMb = systemMb;
    Current().graphicsMb = graphicsMb;
}
void SystemInfo::Reset() {
    Current().systemMb = State{}.systemMb;
    Current().graphicsMb = State{}.graphicsMb;
}

namespace {
const ProcessState::Registrar kQualitySettingsReset{"engine::QualitySettings", &QualitySettings::Reset};
const ProcessState::Registrar kSystemInfoReset{"engine::SystemInfo", &SystemInfo::Reset};
} // namespace

} // namespace engine
