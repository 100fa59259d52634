#pragma once
// The driving input of one car, read by its vehicle controller every fixed
// step. Records are shared by reference (std::shared_ptr): whoever holds the
// record the controller reads (the input layer, an AI driver) changes the car
// by writing into it.
#include <memory>

namespace engine {

struct VehicleInputs {
    /// Accelerator, 0..1.
    float throttleInput = 0;
    /// Brake (and reverse when stopped), 0..1.
    float brakeInput = 0;
    /// Steering, −1 (full left) .. +1 (full right).
    float steerInput = 0;
    /// Handbrake on the rear wheels, 0..1.
    float handbrakeInput = 0;
    /// Nitro button, 0 (released) or above 0 (pressed).
    float boostInput = 0;
    /// Shield button, 0 or above 0; the controller only carries it for the game.
    float shieldInput = 0;
};

using VehicleInputsRef = std::shared_ptr<VehicleInputs>;

/// A fresh record with every input 0.
inline VehicleInputsRef NewVehicleInputs() { return std::make_shared<VehicleInputs>(); }

} // namespace engine
