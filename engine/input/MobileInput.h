#pragma once
// The mobile input layer the vehicle controller reads: on-screen pedal and
// boost buttons whose value rises while pressed and falls when released, at
// the rates of VehicleSettings (the one store of the button feel); an
// auto-gas switch (full throttle while no brake is asked); a steering wheel turned by drag
// up to its maximum angle; tilt; the controller type with its changed
// notification and the three control layouts it switches between; and the
// one input record, handed out once and rewritten in place every frame with
// all six fields, before the components' Update (so a filter applied there
// holds until the next frame). A scripted source (tests, the headless runner)
// writes the same record instead, after it was cleared.
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/events/Event.h"
#include "engine/vehicle/VehicleInputs.h"
#include "engine/widgets/Pointer.h"

#include <functional>

namespace engine {

/// How the on-screen controls drive the player's car.
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

class OnScreenButton final : public Component, public IPointerDownHandler, public IPointerUpHandler {
    ENGINE_COMPONENT(OnScreenButton)

public:
    bool pressing() const { return pressing_; }
    /// 0..1.
    float input() const { return input_; }
    void SetPressed(bool pressed) { pressing_ = pressed; }
    /// Lets go at once: not pressing, value 0.
    void Release();
    /// Moves the value toward 1 while pressed at `rise`, else toward 0 at
    /// `gravity` (units of input a second).
    void Advance(float dt, float rise, float gravity);

    void OnPointerDown(const PointerEventData&) override { pressing_ = true; }
    void OnPointerUp(const PointerEventData&) override { pressing_ = false; }
    void OnEnable() override;
    void OnDisable() override { Release(); }

private:
    bool pressing_ = false;
    float input_ = 0.0f;
};

class SteeringWheelControl final : public Component,
                                   public IDragHandler,
                                   public IPointerDownHandler,
                                   public IPointerUpHandler {
    ENGINE_COMPONENT(SteeringWheelControl)

public:
    /// Degrees either way.
    float maximumSteeringAngle = 270.0f;
    /// Degrees per pixel of horizontal drag.
    float degreesPerPixel = 1.0f;
    /// Degrees per second back to centre once released.
    float returnSpeed = 400.0f;

    float angle() const { return angle_; }
    void SetAngle(float degrees);
    /// -1..1.
    float input() const { return maximumSteeringAngle > 0 ? angle_ / maximumSteeringAngle : 0.0f; }
    bool held() const { return held_; }
    void Advance(float dt);

    void OnPointerDown(const PointerEventData&) override { held_ = true; }
    void OnDrag(const PointerEventData& data) override { SetAngle(angle_ + data.delta.x * degreesPerPixel); }
    void OnPointerUp(const PointerEventData&) override { held_ = false; }

private:
    float angle_ = 0.0f;
    bool held_ = false;
};

/// A control layout the input layer switches on and off with the controller type.
class MobileLayout {
public:
    virtual ~MobileLayout() = default;
    virtual void InitLayout() = 0;
    virtual void DisableLayout() = 0;
};

class MobileInput {
public:
    static MobileController controller();
    /// Switches layouts (the new type's on, the others off) and notifies.
    static void SetController(MobileController type);
    static Event<MobileController>& controllerChanged();

    struct Buttons {
        Ref<OnScreenButton> gas, leftBrake, rightBrake, left, right, handbrake, leftNitro, rightNitro, leftShield,
            rightShield;
        Ref<SteeringWheelControl> steeringWheel;
    };
    static Buttons& buttons();
    /// Layouts for touch, steering wheel and tilt, in that order (Joystick
    /// has none); the current controller type's layout is switched on at once
    /// and the others off, as a type change does (without notifying).
    static void SetLayouts(MobileLayout* touch, MobileLayout* wheel, MobileLayout* gyro);

    /// Full throttle while the brake reads 0, whatever the gas pedal holds
    /// (the touch layout without a gas pedal sets it).
    static bool autoGas();
    static void SetAutoGas(bool on);

    /// Tilt to steering: steer = tilt x this, clamped to -1..1.
    static float gyroSensitivity;
    /// Sideways tilt of the device, -1..1 (headless: set by tests).
    static float tilt;

    /// The one record of what the driver asks this frame (never null, the
    /// same record for the whole run), for a car to read by reference.
    static const VehicleInputsRef& current();
    /// A function that writes the record every frame instead of the controls;
    /// it gets the record cleared.
    static void SetScriptedSource(std::function<void(VehicleInputs&)> source);
    static bool scripted();
    /// Rewrites the record for `dt` seconds (the frame does it before Update).
    static void Update(float dt);
    /// Clears every setting and the record (tests, new engines).
    static void Reset();
};

/// The scene's list of the three layouts (components that implement
/// MobileLayout, in the input layer's order touch, steering wheel, tilt; any
/// may be empty): hands them to the input layer when it starts, which switches
/// the current controller type's layout on at once.
class MobileLayoutList final : public Component {
    ENGINE_COMPONENT(MobileLayoutList)

public:
    Ref<Component> touch, wheel, gyro;

    void Start() override;
    void RemapReferences(const ObjectRemap& map) override;
};

/// Steps the input layer once a frame.
class MobileInputSystem final : public EngineSystem {
public:
    static void EnsureRunning();
    void OnBeforeUpdate() override;
};

} // namespace engine
