#pragma once
// The desktop's stand-in for a phone's tilt and pedals, through the mobile
// input layer: held keys press the on-screen gas, brake, steering, handbrake
// and nitro buttons, tilt the device and turn the steering wheel, so every
// controller type can be driven. While no on-screen controls are placed the
// keys write the input record themselves.
#include "engine/input/MobileInput.h"

namespace engine {

class KeyboardDriving {
public:
    enum class Control { Left, Right, Throttle, Brake, Handbrake, Nitro };

    KeyboardDriving() = default;
    /// Stops writing the input record.
    ~KeyboardDriving();
    KeyboardDriving(const KeyboardDriving&) = delete;
    KeyboardDriving& operator=(const KeyboardDriving&) = delete;

    /// A key went down or up.
    void Set(Control control, bool down);
    /// Once a frame before the engine steps.
    void Apply();
    bool held(Control control) const { return held_[static_cast<int>(control)]; }

private:
    float steer() const;
    /// Writes the held keys into `record`.
    void Write(VehicleInputs& record) const;

    bool held_[6] = {};
    bool writesRecord_ = false;
};

} // namespace engine
