/*
 * Turns the pedals into drive and brake for the current direction and picks the gear. The
 * direction is kept between calls, so Update settles it before it gives the pedals their roles.
 */
#include "engine/vehicle/Gearbox.h"

#include "engine/vehicle/VehicleInputs.h"

#include <algorithm>

namespace engine {

Gearbox::Pedals Gearbox::Update(const VehicleInputs& in, float forwardSpeedKmh, float topKmh) {
    const float throttle = std::clamp(in.throttleInput, 0.0f, 1.0f);
    const float brakeInput = std::clamp(in.brakeInput, 0.0f, 1.0f);
    if (direction_ > 0 && brakeInput > 0.1f && throttle < 0.1f && forwardSpeedKmh < 1) direction_ = -1;
    if (direction_ < 0 && throttle > 0.1f && forwardSpeedKmh > -1) direction_ = 1;
    Pedals pedals;
    pedals.drive = direction_ > 0 ? throttle : brakeInput;
    pedals.brake = direction_ > 0 ? brakeInput : throttle;
    if (direction_ < 0) {
        currentGear_ = -1;
        return pedals;
    }
    const float share = std::max(0.0f, forwardSpeedKmh) / std::max(1.0f, topKmh);
    // With 6 gears and a top of 180 km/h, 90 km/h gives 1 + 3 = gear 4; the clamp keeps 180 km/h
    // in gear 6 instead of 7.
    currentGear_ =
        std::clamp(1 + static_cast<int>(share * static_cast<float>(settings_.gearCount)), 1, settings_.gearCount);
    return pedals;
}

} // namespace engine
