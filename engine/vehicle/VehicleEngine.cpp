/*
 * Keeps torque as a table of samples and reads it back by linear interpolation. The constructor
 * and both setters end in the same rebuild, so the table follows the stored peak. Samples are
 * indexed by share of top speed, not by km/h, so the top speed passed to a lookup stretches the
 * curve.
 */
#include "engine/vehicle/VehicleEngine.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

constexpr int kCurveSamples = 100;
constexpr float kFullTorqueShare = 0.7f;

} // namespace

VehicleEngine::VehicleEngine(const Settings& settings) : settings_(settings) { RebuildTorqueCurve(); }

void VehicleEngine::SetMaxTorque(float newtonMetres) {
    settings_.maxTorque = std::max(0.0f, newtonMetres);
    RebuildTorqueCurve();
}

void VehicleEngine::SetMaxSpeed(float kmh) {
    settings_.maxSpeed = std::max(1.0f, kmh);
    RebuildTorqueCurve();
}

void VehicleEngine::RebuildTorqueCurve() {
    torqueCurve_.assign(kCurveSamples + 1, 0.0f);
    for (int i = 0; i <= kCurveSamples; ++i) {
        const float share = static_cast<float>(i) / kCurveSamples;
        // At share 0.85 this is 0.15 / 0.3, so half the peak torque.
        const float fall = share <= kFullTorqueShare ? 1.0f : (1 - share) / (1 - kFullTorqueShare);
        torqueCurve_[static_cast<std::size_t>(i)] = settings_.maxTorque * std::clamp(fall, 0.0f, 1.0f);
    }
}

float VehicleEngine::TorqueAt(float speedKmh, float topKmh) const {
    if (topKmh <= 0 || speedKmh >= topKmh) return 0;
    const float at = std::max(0.0f, speedKmh) / topKmh * kCurveSamples;
    // Capping at 99 keeps i + 1 inside the 101 samples even if rounding lifts `at` to 100.
    const int i = std::min(static_cast<int>(at), kCurveSamples - 1);
    const float t = at - static_cast<float>(i);
    return torqueCurve_[static_cast<std::size_t>(i)] * (1 - t) + torqueCurve_[static_cast<std::size_t>(i) + 1] * t;
}

} // namespace engine
