#pragma once
// Settings shared by every car and the on-screen controls: whether mobile
// controls are on, the on-screen button feel and the speed unit. The mobile
// controller type is the input layer's (MobileInput::controller()). These are
// the one store of the button feel: the input layer steps its buttons with
// them and the driving-feel settings write them.
namespace engine {

struct VehicleSettings {
    /// Units of input a second a held on-screen input rises at sensitivity 0 and at 1.
    static constexpr float kSlowestButtonRise = 1.0f;
    static constexpr float kFastestButtonRise = 9.0f;

    /// Mobile controls on (phones) or keyboard-style input only.
    bool mobileControllerEnabled = false;
    /// How fast released on-screen pedal and steering inputs fall back (units of input a second).
    float uiButtonGravity = 5.0f;
    /// How fast held on-screen inputs rise, 0..1: 0 is the slowest rise
    /// (kSlowestButtonRise a second, the pedal still rises), 1 the fastest
    /// (kFastestButtonRise); the default 0.5 rises 5 a second.
    float uiButtonSensitivity = 0.5f;
    /// Dashboard in miles per hour instead of km/h.
    bool useMPH = false;

    /// Units of input a second a held on-screen input rises (sensitivity clamped to 0..1).
    float ButtonRiseRate() const {
        const float s = uiButtonSensitivity < 0 ? 0 : uiButtonSensitivity > 1 ? 1 : uiButtonSensitivity;
        return kSlowestButtonRise + s * (kFastestButtonRise - kSlowestButtonRise);
    }

    /// The process-wide settings.
    static VehicleSettings& Instance();
    /// The settings back to their defaults (registered with the process reset).
    static void Reset() { Instance() = VehicleSettings{}; }
};

} // namespace engine
