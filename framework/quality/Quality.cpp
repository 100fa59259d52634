/*
 * Names the quality levels and picks one from two memory sizes by walking a table of minimums.
 */
#include "framework/quality/Quality.h"

#include <array>

namespace Base {

std::string_view QualityName(Quality quality) {
    switch (quality) {
    case Quality::Low: return "Low";
    case Quality::Normal: return "Normal";
    case Quality::High: return "High";
    case Quality::Ultra: return "Ultra";
    case Quality::Unknown: break;
    }
    return "Unknown";
}

namespace {
struct Threshold {
    Quality level;
    int systemMb;
    int graphicsMb;
};
// Rows must run from highest to lowest, because the first match wins. Android's 6145 is exclusive
// of 6144: a device reporting 6144 and 1024 gets High.
constexpr std::array<Threshold, 3> AndroidThresholds{{
    {Quality::Ultra, 6145, 1024},
    {Quality::High, 4096, 512},
    {Quality::Normal, 2048, 256},
}};
constexpr std::array<Threshold, 3> OtherThresholds{{
    {Quality::Ultra, 4096, 1024},
    {Quality::High, 2048, 512},
    {Quality::Normal, 1024, 256},
}};
} // namespace

Quality QualityForMemory(bool isAndroid, int systemMemoryMb, int graphicsMemoryMb) {
    for (const Threshold& t : isAndroid ? AndroidThresholds : OtherThresholds) {
        // Both minimums must hold, so Android with 8192 and 512 fails Ultra on graphics memory and
        // gets High; below the last row, Low remains.
        if (systemMemoryMb >= t.systemMb && graphicsMemoryMb >= t.graphicsMb) return t.level;
    }
    return Quality::Low;
}

} // namespace Base
