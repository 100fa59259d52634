#pragma once
// Settings shared by every car and the on-screen controls: the mobile
// controller type, the on-screen button feel and the speed unit.
namespace engine {

/// How the on-screen controls drive the player's car.
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

struct VehicleSettings {
    /// Mobile controls on (phones) or keyboard-style input only.
    bool mobileControllerEnabled = false;
    MobileController mobileController = MobileController::TouchScreen;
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
