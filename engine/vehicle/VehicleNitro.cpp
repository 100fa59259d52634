/*
 * Turns each step's button state into active nitro, then drains the tank. A soft run sets
 * softRun_, which keeps the hold-mode branch from overwriting active_ until Stop clears it.
 */
#include "engine/vehicle/VehicleNitro.h"

#include <algorithm>

namespace engine {

void VehicleNitro::SetCurrent(float units) { current_ = std::clamp(units, 0.0f, settings_.maxNitro); }

void VehicleNitro::Stop() {
    active_ = false;
    softRun_ = false;
}

void VehicleNitro::AddEnergy(float units) { SetCurrent(current_ + std::max(0.0f, units)); }

void VehicleNitro::ActivateSoft() {
    if (current_ <= 0) return;
    soft_ = true;
    softRun_ = true;
    active_ = true;
}

void VehicleNitro::Step(bool pressed, float dt) {
    const bool pressedNow = pressed && !held_;
    // Recorded even when the press is refused, so a button kept down never counts as a new press.
    held_ = pressed;
    if (settings_.clickToActivate) {
        if (pressedNow && settings_.canUse && charges_ > 0 && !active_) {
            --charges_;
            current_ = settings_.maxNitro;
            soft_ = false;
            active_ = current_ > 0;
        }
    } else if (!softRun_) {
        active_ = pressed && settings_.canUse && current_ > 0;
        if (active_) soft_ = false;
    }
    if (!active_) return;
    // At 10 units a second, a 0.02 s step burns 0.2 units.
    current_ = std::max(0.0f, current_ - settings_.drainRate * dt);
    if (current_ <= 0) Stop();
}

} // namespace engine
