/*
 * Key changes arrive through Set, which stores them and passes them to the matching on-screen
 * button and the tilt. Apply, run once a frame, decides who fills the input record: with no gas
 * button placed and no script installed it makes Write the scripted source, and it withdraws that
 * source once a gas button appears.
 */
#include "engine/input/KeyboardDriving.h"

namespace engine {
namespace {

// Brake and nitro press the left-hand button only, which is enough because MobileInput::Update
// takes the larger of the two sides.
Ref<OnScreenButton>* ButtonFor(KeyboardDriving::Control control) {
    MobileInput::Buttons& b = MobileInput::buttons();
    switch (control) {
    case KeyboardDriving::Control::Left: return &b.left;
    case KeyboardDriving::Control::Right: return &b.right;
    case KeyboardDriving::Control::Throttle: return &b.gas;
    case KeyboardDriving::Control::Brake: return &b.leftBrake;
    case KeyboardDriving::Control::Handbrake: return &b.handbrake;
    case KeyboardDriving::Control::Nitro: return &b.leftNitro;
    }
    return nullptr;
}

float Level(bool on) { return on ? 1.0f : 0.0f; }

} // namespace

KeyboardDriving::~KeyboardDriving() {
    // The installed source captures this, so it must not outlive the object.
    if (writesRecord_) MobileInput::SetScriptedSource(nullptr);
}

void KeyboardDriving::Set(Control control, bool down) {
    held_[static_cast<int>(control)] = down;
    // Only a change of the key moves the button, so a press by pointer on
    // the same button is not undone by a key that is up.
    if (OnScreenButton* button = ButtonFor(control)->get()) button->SetPressed(down);
    if (control == Control::Left || control == Control::Right) MobileInput::tilt = steer();
}

// Gives -1, 0 or 1; left and right held together cancel out to 0.
float KeyboardDriving::steer() const { return Level(held(Control::Right)) - Level(held(Control::Left)); }

void KeyboardDriving::Write(VehicleInputs& r) const {
    r.throttleInput = Level(held(Control::Throttle));
    r.brakeInput = Level(held(Control::Brake));
    r.steerInput = steer();
    r.handbrakeInput = Level(held(Control::Handbrake));
    r.boostInput = Level(held(Control::Nitro));
}

void KeyboardDriving::Apply() {
    const bool controlsPlaced = static_cast<bool>(MobileInput::buttons().gas);
    if (!controlsPlaced && !MobileInput::scripted()) {
        MobileInput::SetScriptedSource([this](VehicleInputs& record) { Write(record); });
        writesRecord_ = true;
    } else if (controlsPlaced && writesRecord_) {
        MobileInput::SetScriptedSource(nullptr);
        writesRecord_ = false;
    }
    // With no net steering the wheel is left alone, so its own Advance can turn it back gradually
    // instead of it snapping to 0.
    if (steer() == 0.0f) return;
    if (SteeringWheelControl* wheel = MobileInput::buttons().steeringWheel.get()) {
        wheel->SetAngle(steer() * wheel->maximumSteeringAngle);
    }
}

} // namespace engine
