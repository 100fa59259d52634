#pragma once
// Settings shared by every car and the on-screen controls: whether mobile
// controls are on, the on-screen button feel and the speed unit. The mobile
// controller type is the input layer's (MobileInput::controller()).
namespace engine {

struct VehicleSettings {
    /// Mobile controls on (phones) or keyboard-style input only.
    bool mobileControllerEnabled = false;
    /// How fast released on-screen pedal and steering inputs fall back (1/s).
    float uiButtonGravity = 5.0f;
    /// Multiplier of on-screen button input speed (0..1).
    float uiButtonSensitivity = 1.0f;
    /// Dashboard in miles per hour instead of km/h.
    bool useMPH = false;

    /// The process-wide settings.
    static VehicleSettings& Instance() {
        static VehicleSettings settings;
        return settings;
    }
};

} // namespace engine
