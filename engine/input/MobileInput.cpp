/*
 * Once a frame MobileInputSystem calls MobileInput::Update, which turns buttons, wheel or tilt
 * into one shared input record. A scripted source, when set, fills the record alone, and the
 * controls are neither advanced nor read. Otherwise the buttons are ramped first and then
 * combined, and the current controller decides where steering comes from. Choosing a controller
 * also switches the layouts and notifies the subscribers.
 */
#include "engine/input/MobileInput.h"

#include "engine/base/Math.h"
#include "engine/base/ProcessState.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleSettings.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

/// A layout the input layer switches. One that is also an engine object (a
/// component) is held weakly: it reads as absent once it was destroyed.
struct LayoutSlot {
    MobileLayout* layout = nullptr;
    std::weak_ptr<const void> life;
    // Needed because a weak_ptr that was never set also reads as expired, which would hide a
    // layout that is not an engine object. Such a layout is returned as a raw pointer, so it has
    // to stay alive while it is in a slot.
    bool tracked = false;

    LayoutSlot() = default;
    explicit LayoutSlot(MobileLayout* l) : layout(l) {
        if (const auto* object = dynamic_cast<const Object*>(l)) {
            life = object->lifeline();
            tracked = true;
        }
    }
    MobileLayout* get() const { return tracked && life.expired() ? nullptr : layout; }
};

struct InputState {
    MobileController controller = MobileController::TouchScreen;
    Event<MobileController> changed;
    MobileInput::Buttons buttons;
    LayoutSlot layouts[3];
    std::function<void(VehicleInputs&)> script;
    bool autoGas = false;
    VehicleInputsRef record = NewVehicleInputs();
};

InputState& State() {
    static InputState state;
    return state;
}

// A button that is not placed counts as not pressed.
float Value(const Ref<OnScreenButton>& b) { return b ? b->input() : 0.0f; }

} // namespace

float MobileInput::gyroSensitivity = 1.0f;
float MobileInput::tilt = 0.0f;

void OnScreenButton::OnEnable() { MobileInputSystem::EnsureRunning(); }

// Drops the input to 0 at once, where Advance would let it fall gradually.
void OnScreenButton::Release() {
    pressing_ = false;
    input_ = 0.0f;
}

void OnScreenButton::Advance(float dt, float rise, float gravity) {
    // The input moves by rate times dt towards 1 or 0: with a rise of 5 and a dt of 0.02 a press
    // gains 0.1 a frame and is full after about ten.
    input_ = pressing_ ? Mathf::MoveTowards(input_, 1.0f, dt * rise) : Mathf::MoveTowards(input_, 0.0f, dt * gravity);
}

void SteeringWheelControl::SetAngle(float degrees) {
    angle_ = Mathf::Clamp(degrees, -maximumSteeringAngle, maximumSteeringAngle);
}

void SteeringWheelControl::Advance(float dt) {
    // A held wheel keeps its angle; a free one turns back to 0 at returnSpeed degrees per second
    // without overshooting.
    if (!held_) angle_ = Mathf::MoveTowards(angle_, 0.0f, returnSpeed * dt);
}

MobileController MobileInput::controller() { return State().controller; }
Event<MobileController>& MobileInput::controllerChanged() { return State().changed; }
MobileInput::Buttons& MobileInput::buttons() { return State().buttons; }

namespace {

/// Switches the layout of `type` on and the other two off; Joystick has none and changes nothing.
void ApplyLayouts(InputState& s, MobileController type) {
    const int live = type == MobileController::TouchScreen     ? 0
                     : type == MobileController::SteeringWheel ? 1
                     : type == MobileController::Gyro          ? 2
                                                               : -1;
    if (live < 0) return;
    // The others are disabled before the live one is initialised, so anything the layouts share
    // ends up as the live one sets it.
    for (int i = 0; i < 3; ++i) {
        if (MobileLayout* layout = s.layouts[i].get(); layout && i != live) layout->DisableLayout();
    }
    if (MobileLayout* layout = s.layouts[live].get()) layout->InitLayout();
}

} // namespace

void MobileInput::SetLayouts(MobileLayout* touch, MobileLayout* wheel, MobileLayout* gyro) {
    MobileInputSystem::EnsureRunning();
    auto& s = State();
    s.layouts[0] = LayoutSlot(touch);
    s.layouts[1] = LayoutSlot(wheel);
    s.layouts[2] = LayoutSlot(gyro);
    // Layouts may arrive after the controller was chosen, so the current choice is applied to them
    // here.
    ApplyLayouts(s, s.controller);
}

void MobileInput::SetController(MobileController type) {
    MobileInputSystem::EnsureRunning();
    auto& s = State();
    s.controller = type;
    ApplyLayouts(s, type);
    // Comes last so that handlers already see the new controller and layouts. It also runs when
    // the type is the same as before.
    s.changed.Invoke(type);
}

bool MobileInput::autoGas() { return State().autoGas; }
void MobileInput::SetAutoGas(bool on) { State().autoGas = on; }

const VehicleInputsRef& MobileInput::current() { return State().record; }

// An empty function or nullptr ends scripting, and the next Update reads the controls again.
void MobileInput::SetScriptedSource(std::function<void(VehicleInputs&)> source) {
    MobileInputSystem::EnsureRunning();
    State().script = std::move(source);
}

bool MobileInput::scripted() { return static_cast<bool>(State().script); }

void MobileInput::Update(float dt) {
    auto& s = State();
    VehicleInputs& r = *s.record;
    if (s.script) {
        // Cleared first, so a field the script does not write holds its default and not last
        // frame's value.
        r = VehicleInputs{};
        s.script(r);
        return;
    }
    auto& b = s.buttons;
    const VehicleSettings& feel = VehicleSettings::Instance();
    const float rise = feel.ButtonRiseRate();
    for (auto* button : {&b.gas, &b.leftBrake, &b.rightBrake, &b.left, &b.right, &b.handbrake, &b.leftNitro,
                         &b.rightNitro, &b.leftShield, &b.rightShield}) {
        // Every placed button advances before the values are read below, so the record reflects
        // this frame's presses.
        if (OnScreenButton* live = button->get()) live->Advance(dt, rise, feel.uiButtonGravity);
    }
    r.brakeInput = std::max(Value(b.leftBrake), Value(b.rightBrake));
    // Auto gas gives full throttle only while there is no brake input. While a released brake is
    // still falling, say at 0.3, the gas button's own value counts.
    r.throttleInput = s.autoGas && r.brakeInput <= 0 ? 1.0f : Value(b.gas);
    r.handbrakeInput = Value(b.handbrake);
    r.boostInput = std::max(Value(b.leftNitro), Value(b.rightNitro));
    r.shieldInput = std::max(Value(b.leftShield), Value(b.rightShield));
    switch (s.controller) {
    case MobileController::SteeringWheel:
        if (SteeringWheelControl* wheel = b.steeringWheel.get()) {
            // The wheel moves only while it is the chosen controller; under another one its angle
            // stays where it was.
            wheel->Advance(dt);
            r.steerInput = wheel->input();
        } else {
            r.steerInput = 0.0f;
        }
        break;
    // A tilt of 0.6 at a sensitivity of 2 gives 1.2, which is held to 1.
    case MobileController::Gyro: r.steerInput = Mathf::Clamp(tilt * gyroSensitivity, -1.0f, 1.0f); break;
    // Joystick lands here too and steers by the left and right buttons; both fully pressed give 0.
    default: r.steerInput = Mathf::Clamp(Value(b.right) - Value(b.left), -1.0f, 1.0f); break;
    }
}

void MobileInput::Reset() {
    // The record stays the same one, cleared: cars may hold it.
    const VehicleInputsRef record = State().record;
    // This also replaces the record pointer, so the old one is saved before and put back after.
    // Layouts, script, buttons and the controllerChanged handlers are dropped.
    State() = InputState{};
    *record = VehicleInputs{};
    State().record = record;
    gyroSensitivity = 1.0f;
    tilt = 0.0f;
}

namespace {
// An empty reference, or a component that is not a MobileLayout, gives null, and its slot then
// counts as absent.
MobileLayout* AsLayout(const Ref<Component>& component) { return dynamic_cast<MobileLayout*>(component.get()); }
} // namespace

void MobileLayoutList::Start() { MobileInput::SetLayouts(AsLayout(touch), AsLayout(wheel), AsLayout(gyro)); }

void MobileLayoutList::RemapReferences(const ObjectRemap& map) {
    map.Remap(touch);
    map.Remap(wheel);
    map.Remap(gyro);
}

void MobileInputSystem::EnsureRunning() {
    // Without a current loop nothing is added, which is why several entry points call this again.
    // The GetSystem check keeps a loop from getting a second system, which would advance the
    // controls twice a frame.
    if (FrameLoop* loop = FrameLoop::Current(); loop && !loop->GetSystem<MobileInputSystem>()) {
        loop->AddSystem(std::make_unique<MobileInputSystem>());
    }
}

void MobileInputSystem::OnBeforeUpdate() { MobileInput::Update(Time::deltaTime()); }

namespace {
const ProcessState::Registrar kMobileInputReset{"engine::MobileInput", &MobileInput::Reset};
} // namespace

} // namespace engine
