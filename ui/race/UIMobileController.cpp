/*
 * Shows one on-screen control layout and hands its buttons to the input layer. The base class does
 * the common work: Init reads the car's control mask, listens for changes to it, shows the
 * permitted objects and activates the layout, and Disable undoes the listening and hides it. Each
 * layout supplies two things, HandButtons to fill the input slots and ButtonFields to list its
 * buttons for remapping. A layout with further state, such as auto gas or a steering wheel,
 * extends the base methods and calls them.
 */
#include "ui/race/UIMobileController.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "gameplay/player/Player.h"
#include "gameplay/race/GameplayController.h"

#include <string>

namespace game {
namespace {

// Upper limit for both KnownControl and Enables; a control with a higher id is rejected by both
// until this constant names it.
constexpr int kHighestControl = static_cast<int>(CarControlSetting::Shield);

bool KnownControl(CarControlSetting control) {
    const int id = static_cast<int>(control);
    return id >= static_cast<int>(CarControlSetting::Full) && id <= kHighestControl;
}

} // namespace

// Control id n is governed by bit n - 1 of the mask. A mask of 5 has bits 0 and 2 set, so id 1 is
// enabled and id 2 is not. Full ignores the mask and is enabled even at 0.
bool UIMobileController::Enables(int mask, CarControlSetting control) {
    if (control == CarControlSetting::Full) return true;
    const int id = static_cast<int>(control);
    // Also guards the shift below: an id of 0 would shift by -1, which is undefined.
    if (id < 1 || id > kHighestControl) return false;
    return (mask & (1 << (id - 1))) != 0;
}

void UIMobileController::Awake() {
    for (const UIControllObject& entry : controllObjects) {
        if (KnownControl(entry.id)) continue;
        engine::Log::Warning("[UIMobileController] " + name() + ": controllObjects entry \"" + entry.name +
                             "\" has an unknown id " + std::to_string(static_cast<int>(entry.id)) +
                             "; its objects stay hidden");
    }
}

// Can be called again without a Disable in between: the mask and the buttons are applied anew, the
// listener is not.
void UIMobileController::Init() {
    const PlayerControllerBase* car = GameplayController::PlayerController();
    // Without a car the mask is 0, which leaves only the objects of Full entries visible.
    const int mask = car ? car->controlSetting() : 0;
    // `listening_` pairs each registration with one removal, so a repeated Init does not register
    // the listener twice.
    if (!listening_) {
        Player::RegisterValueUpdateListener(StatisticsId::CONTROLID,
                                            StatisticsListener(this, &UIMobileController::OnControlId));
        listening_ = true;
    }
    // Objects and buttons are set up before the layout is activated, so it appears with the right
    // controls already chosen.
    ControlSettingChanged(mask);
    HandButtons(engine::MobileInput::buttons());
    gameObject()->SetActive(true);
}

void UIMobileController::Disable() {
    StopListening();
    gameObject()->SetActive(false);
}

// Covers a layout destroyed without a Disable; after one, `listening_` is false and this does
// nothing.
void UIMobileController::OnDestroy() { StopListening(); }

void UIMobileController::StopListening() {
    if (!listening_) return;
    // Built from the same object and method as in Init; the two have to stay the same pair.
    Player::RemoveValueUpdateListener(StatisticsId::CONTROLID,
                                      StatisticsListener(this, &UIMobileController::OnControlId));
    listening_ = false;
}

// Statistics values are floats, so the mask is cut back to a whole number, 5.0 to 5. A float holds
// whole numbers exactly up to 16777216, enough for masks of 24 bits.
void UIMobileController::ControlSettingChanged(float value) { ControlSettingChanged(static_cast<int>(value)); }

void UIMobileController::ControlSettingChanged(int mask) {
    engine::Log::Info("ControlSettingChanged: " + std::to_string(mask));
    // Every live object is set one way or the other, so a control taken out of the mask disappears
    // again. An object listed under two entries ends up as the later one decides.
    for (const UIControllObject& entry : controllObjects) {
        const bool shown = Enables(mask, entry.id);
        for (const auto& object : entry.objects) {
            if (engine::GameObject* live = object.get()) live->SetActive(shown);
        }
    }
}

void UIMobileController::RemapReferences(const engine::ObjectRemap& map) {
    for (UIControllObject& entry : controllObjects)
        for (auto& object : entry.objects) map.Remap(object);
    // The base class cannot see the layouts' fields, so each layout returns pointers to its own
    // and they are remapped in place. A button left out of ButtonFields would not be remapped.
    for (engine::Ref<engine::OnScreenButton>* button : ButtonFields()) map.Remap(*button);
}

// Shared by the layouts, which all have the same four nitro and shield buttons, left and right.
void UIMobileController::HandBoosts(engine::MobileInput::Buttons& slots,
                                    const engine::Ref<engine::OnScreenButton>& nitroLeft,
                                    const engine::Ref<engine::OnScreenButton>& nitroRight,
                                    const engine::Ref<engine::OnScreenButton>& shieldLeft,
                                    const engine::Ref<engine::OnScreenButton>& shieldRight) const {
    Hand(slots.leftNitro, nitroLeft);
    Hand(slots.rightNitro, nitroRight);
    Hand(slots.leftShield, shieldLeft);
    Hand(slots.rightShield, shieldRight);
}

// ---- layouts ----------------------------------------------------------------------------

void UITouchSceenController::HandButtons(engine::MobileInput::Buttons& slots) {
    // The steering buttons are assigned directly, so an empty reference empties the slot too.
    slots.left = leftButton;
    slots.right = rightButton;
    Hand(slots.gas, gasButton);
    Hand(slots.leftBrake, brakeButton);
    HandBoosts(slots, NOSLeftButton, NOSRightButton, shieldButtonLeft, shieldButtonRight);
}

// Has to list every button field that HandButtons uses; a new button belongs in both.
std::vector<engine::Ref<engine::OnScreenButton>*> UITouchSceenController::ButtonFields() {
    return {&leftButton,    &rightButton,    &gasButton,        &brakeButton,
            &NOSLeftButton, &NOSRightButton, &shieldButtonLeft, &shieldButtonRight};
}

// Auto gas is switched on once the layout is set up, and Disable switches it off again, so that it
// does not carry over into a layout with a gas button.
void UITouchSceenAutoGasController::Init() {
    UIMobileController::Init();
    engine::MobileInput::SetAutoGas(true);
}

void UITouchSceenAutoGasController::Disable() {
    engine::MobileInput::SetAutoGas(false);
    UIMobileController::Disable();
}

// Sets no gas button, since the car accelerates by itself here, and has a brake on each side
// instead.
void UITouchSceenAutoGasController::HandButtons(engine::MobileInput::Buttons& slots) {
    slots.left = leftButton;
    slots.right = rightButton;
    Hand(slots.leftBrake, brakeButtonLeft);
    Hand(slots.rightBrake, brakeButtonRight);
    HandBoosts(slots, NOSLeftButton, NOSRightButton, shieldButtonLeft, shieldButtonRight);
}

std::vector<engine::Ref<engine::OnScreenButton>*> UITouchSceenAutoGasController::ButtonFields() {
    return {&leftButton,    &rightButton,    &brakeButtonLeft,  &brakeButtonRight,
            &NOSLeftButton, &NOSRightButton, &shieldButtonLeft, &shieldButtonRight};
}

// The wheel takes the place of the left and right buttons, whose slots are not touched here.
void UISteeringWheelController::HandButtons(engine::MobileInput::Buttons& slots) {
    slots.steeringWheel = steeringWheel;
    Hand(slots.gas, gasButton);
    Hand(slots.leftBrake, brakeButton);
    HandBoosts(slots, NOSLeftButton, NOSRightButton, shieldButtonLeft, shieldButtonRight);
}

std::vector<engine::Ref<engine::OnScreenButton>*> UISteeringWheelController::ButtonFields() {
    return {&gasButton, &brakeButton, &NOSLeftButton, &NOSRightButton, &shieldButtonLeft, &shieldButtonRight};
}

// The wheel is not an on-screen button and so cannot be in ButtonFields; it is remapped here after
// the base class has done the buttons.
void UISteeringWheelController::RemapReferences(const engine::ObjectRemap& map) {
    UIMobileController::RemapReferences(map);
    map.Remap(steeringWheel);
}

// Fills no steering slot at all, neither buttons nor wheel; only gas, brakes and boosts are handed
// over.
void UIGyroController::HandButtons(engine::MobileInput::Buttons& slots) {
    Hand(slots.gas, gasButton);
    Hand(slots.leftBrake, brakeButtonLeft);
    Hand(slots.rightBrake, brakeButtonRight);
    HandBoosts(slots, NOSLeftButton, NOSRightButton, shieldButtonLeft, shieldButtonRight);
}

std::vector<engine::Ref<engine::OnScreenButton>*> UIGyroController::ButtonFields() {
    return {&gasButton,      &brakeButtonLeft,  &brakeButtonRight, &NOSLeftButton,
            &NOSRightButton, &shieldButtonLeft, &shieldButtonRight};
}

} // namespace game
