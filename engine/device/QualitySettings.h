#pragma once
// The engine's graphics quality settings and the device's memory sizes.
// Headless, they are records: the quality level the game chose, the
// anti-aliasing and DPI scaling of that level, and memory figures that tests
// and the runner set (a 4 GB phone with 1 GB of graphics memory by default).
namespace engine {

class QualitySettings {
public:
    /// 0 (lowest) to 3 (highest); values outside clamp.
    static int GetQualityLevel();
    /// `applyExpensiveChanges` is recorded only.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    /// Multisample count of the current level (0, 2 or 4).
    static int antiAliasing();
    /// Fixed DPI scaling factor of the current level.
    static float resolutionScalingFixedDPIFactor();
    static void Reset();
};

class SystemInfo {
public:
    /// Megabytes.
    static int systemMemorySize();
    static int graphicsMemorySize();
    static void SetMemorySizes(int systemMb, int graphicsMb);
    static void Reset();
};

} // namespace engine
