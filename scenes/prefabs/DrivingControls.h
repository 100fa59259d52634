#pragma once
// Builders of the race's driving controls and of their settings screen, as a
// designer would place them on the race canvas. The controls: the three
// layouts (touch, with or without a gas pedal; steering wheel; tilt), each
// with its pedals and its control entries for all six controls, handed to the
// input layer when they start, and the nitro and shield buttons all layouts
// share. The settings: one toggle per controller type with its slider, and
// the four driving-feel sliders. Names in PressableNames.h.
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class UINOSBar;
class UIShieldBar;

/// The HUD's nitro and shield bars that feed the boost buttons and add what
/// a watched video gives (either may be absent).
struct BoostBarsToWire {
    UINOSBar* nitro = nullptr;
    UIShieldBar* shield = nullptr;
};

/// Builds "DrivingControls" under `parent`; with `autoGas` the touch layout
/// has no gas pedal and drives on full throttle until a brake is held.
engine::GameObject* BuildDrivingControls(engine::Transform* parent, bool autoGas = false, BoostBarsToWire bars = {});
/// Builds "ControlSettings" under `parent`.
engine::GameObject* BuildControlSettings(engine::Transform* parent);

} // namespace game
