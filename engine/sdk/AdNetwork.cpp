/*
 * Turns ad formats and ad errors into text; OfflineAdNetwork builds its test unit ids from these
 * format names.
 */
#include "engine/sdk/AdNetwork.h"

namespace engine {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::Banner: return "Banner";
    case AdFormat::AppOpen: return "AppOpen";
    case AdFormat::MediumRectangle: return "MediumRectangle";
    }
    // Reached only by a value that matches no enumerator, such as an integer cast to AdFormat.
    return "Unknown";
}

std::string AdError::ToString() const {
    std::string text = "code " + std::to_string(code) + ": " + message;
    if (!cause.empty()) text += " (cause: " + cause + ")";
    return text;
}

} // namespace engine
