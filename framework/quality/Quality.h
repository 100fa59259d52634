#pragma once
// The graphics quality levels and the automatic choice from device memory.
#include <string_view>

namespace Base {

enum class Quality { Unknown = -1, Low = 0, Normal = 1, High = 2, Ultra = 3 };

/// "Unknown", "Low", "Normal", "High" or "Ultra".
std::string_view QualityName(Quality quality);

/// The level for a device with `systemMemoryMb` of system memory and
/// `graphicsMemoryMb` of graphics memory (megabytes). Android devices need more
/// system memory for each level than other platforms.
Quality QualityForMemory(bool isAndroid, int systemMemoryMb, int graphicsMemoryMb);

} // namespace Base
