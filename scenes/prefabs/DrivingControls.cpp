/*
 * Builds the on-screen controls of a race, and the screen that tunes them, from game objects whose
 * references are set by hand. BuildDrivingControls makes the nitro and shield buttons first, ties
 * them to the HUD bars, then passes the same two pedals to the touch, wheel and gyro builders,
 * whose layouts are gathered in one MobileLayoutList. Each layout builder starts from an inactive
 * root, adds its own pedals and records through SetEntries which objects belong to which control.
 * BuildControlSettings stands apart and shares no objects with the controls.
 */
#include "scenes/prefabs/DrivingControls.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/MobileInput.h"
#include "engine/widgets/Slider.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/race/BoostBars.h"
#include "ui/race/DrivingFeelSliders.h"
#include "ui/race/UIButtonBoost.h"
#include "ui/race/UIChangeControllerButton.h"
#include "ui/race/UIMobileController.h"

#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using engine::GameObject;
using engine::OnScreenButton;
using engine::Transform;

// Shared by the plain pedals, the boost buttons and the boost fill picture, so the fill has the
// same size as its button.
constexpr engine::Vector2 kPedalSize{180, 180};

// Returns the component rather than the object, because the layouts store it in their button
// fields; SetEntries gets back to the object through gameObject().
OnScreenButton* Pedal(const char* name, Transform* parent) {
    GameObject* object = ui_parts::Rect(name, parent, kPedalSize);
    object->AddComponent<engine::Image>();
    return object->AddComponent<OnScreenButton>();
}

// Object names of one boost button, filled by position in BuildDrivingControls. All four are plain
// strings, so swapping two still compiles and names the wrong objects.
struct BoostNames {
    const char* button;
    const char* count;
    const char* offer;
    const char* offerText;
};

/// The pedal the car obeys and, on the same object, the button whose click fires the boost.
OnScreenButton* BoostButton(const BoostNames& names, BoostEventID id, Transform* parent) {
    GameObject* object = ui_parts::Rect(names.button, parent, kPedalSize);
    object->AddComponent<engine::Image>();
    auto* pedal = object->AddComponent<OnScreenButton>();
    auto* boost = object->AddComponent<UIButtonBoost>();
    boost->activeByEventId = id;
    boost->button = object->AddComponent<engine::Button>();
    // A std::string, so that suffixes can be appended: a button named X gets the children XStock,
    // XActive, XFill and XIcon.
    const std::string base = names.button;
    GameObject* stock = ui_parts::Rect(base + "Stock", object->transform());
    // The count label hangs under the stock object, so hiding ownerGroup hides the count with it.
    // The label reads 1 until something writes another count.
    boost->ownerGroup = stock;
    boost->ownerContent = ui_parts::Label(names.count, stock->transform(), "1");
    GameObject* offer = ui_parts::Rect(names.offer, object->transform());
    boost->buttonGetByAds = offer;
    boost->buttonGetByAdsContent = ui_parts::Label(names.offerText, offer->transform());
    // The offer starts hidden together with its label, so a new button shows its stock first.
    offer->SetActive(false);
    GameObject* active = ui_parts::Rect(base + "Active", object->transform());
    boost->activeBooter = active;
    engine::Image* fill = ui_parts::Picture(base + "Fill", object->transform(), kPedalSize);
    fill->SetFillAmount(0);
    boost->processImage = fill;
    boost->iconImage = ui_parts::Picture(base + "Icon", object->transform());
    return pedal;
}

/// The bar feeds the button's stock and fill, releases its pedal when it adds
/// a bought boost, and gets what a watched video gives through `AddMoreItem`.
template <typename Bar>
void WireBar(Bar* bar, OnScreenButton* pedal, const char* addOperation) {
    // Without a bar the button still exists but stays unfed. The test comes first because
    // everything below uses the bar.
    if (!bar) return;
    // BoostButton puts the UIButtonBoost on the pedal's own object, so the pedal is enough to find
    // it. A pedal made by Pedal has no such component and must not be passed here.
    auto* boost = pedal->GetComponent<UIButtonBoost>();
    bar->UIButtonBoost = boost;
    bar->pedalButton = pedal;
    // The target is named by object, type name and operation name, which the compiler cannot
    // check: renaming the bar's operation means changing the string in BuildDrivingControls as
    // well.
    boost->AddMoreItem.AddDynamicBinding(bar->gameObject(), std::string(Bar::StaticTypeName()), addOperation);
}

// A value outside the listed enumerators falls past the switch and gives an empty name.
const char* ControlName(CarControlSetting id) {
    switch (id) {
    case CarControlSetting::Full: return "Full";
    case CarControlSetting::None: return "None";
    case CarControlSetting::Gas: return "Gas";
    case CarControlSetting::Steering: return "Steering";
    case CarControlSetting::Nitro: return "Nitro";
    case CarControlSetting::Brake: return "Brake";
    case CarControlSetting::HandBrake: return "HandBrake";
    case CarControlSetting::Shield: return "Shield";
    }
    return "";
}

/// One entry per control, in the order Gas, Steering, Nitro, Brake, HandBrake, Shield.
struct ControlObjects {
    std::vector<engine::Component*> gas, steering, nitro, brake, handBrake, shield;
};

// Appends six entries, one per control, even for a control without objects: HandBrake is empty in
// all three layouts. Nothing is cleared first, so a second call on the same layout would double
// its entries.
void SetEntries(UIMobileController& layout, const ControlObjects& objects) {
    // Points at the caller's vectors instead of copying them. That holds even for a temporary
    // ControlObjects in the argument list, which lives until the call ends.
    const std::pair<CarControlSetting, const std::vector<engine::Component*>*> rows[] = {
        {CarControlSetting::Gas, &objects.gas},
        {CarControlSetting::Steering, &objects.steering},
        {CarControlSetting::Nitro, &objects.nitro},
        {CarControlSetting::Brake, &objects.brake},
        {CarControlSetting::HandBrake, &objects.handBrake},
        {CarControlSetting::Shield, &objects.shield},
    };
    for (const auto& [id, components] : rows) {
        UIMobileController::UIControllObject entry{ControlName(id), id, {}};
        // Callers pass components but entries keep game objects, so the touch layout's left and
        // right pedals become two objects under Steering.
        for (engine::Component* c : *components) entry.objects.emplace_back(c->gameObject());
        layout.controllObjects.push_back(std::move(entry));
    }
}

/// A layout's root, hidden until the input layer switches it on.
GameObject* LayoutRoot(const char* name, Transform* parent) {
    GameObject* root = ui_parts::Rect(name, parent, {1920, 1080});
    // Done before the caller adds components and pedals, so the whole layout is put together
    // beneath an inactive root.
    root->SetActive(false);
    return root;
}

// Serves both touch controller types, whose fields differ. The requires checks test for a field at
// compile time and discard the branch that does not fit, which would otherwise fail to compile.
template <typename Layout>
Layout* TouchLayout(Transform* parent, OnScreenButton* nitro, OnScreenButton* shield, bool withGas) {
    GameObject* root = LayoutRoot(names::kTouchLayout, parent);
    auto* layout = root->AddComponent<Layout>();
    OnScreenButton* left = Pedal(names::kTouchLeft, root->transform());
    OnScreenButton* right = Pedal(names::kTouchRight, root->transform());
    OnScreenButton* brake = Pedal(names::kTouchBrake, root->transform());
    layout->leftButton = left;
    layout->rightButton = right;
    layout->NOSRightButton = nitro;
    layout->shieldButtonRight = shield;
    // Filled by position: gas, steering, nitro, brake, handBrake, shield. Gas stays empty unless a
    // pedal is made below.
    ControlObjects objects{{}, {left, right}, {nitro}, {brake}, {}, {shield}};
    // Both conditions must hold: the caller asks for gas and the type has a gasButton. If either
    // fails, no pedal is built and the Gas entry has no objects.
    if (withGas) {
        if constexpr (requires(Layout & l) { l.gasButton; }) {
            OnScreenButton* gas = Pedal(names::kTouchGas, root->transform());
            layout->gasButton = gas;
            objects.gas = {gas};
        }
    }
    if constexpr (requires(Layout & l) { l.brakeButton; })
        layout->brakeButton = brake;
    else
        layout->brakeButtonRight = brake;
    SetEntries(*layout, objects);
    return layout;
}

// Steering is one wheel object here instead of two pedals, and it is that object the Steering
// entry lists.
UISteeringWheelController* WheelLayout(Transform* parent, OnScreenButton* nitro, OnScreenButton* shield) {
    GameObject* root = LayoutRoot(names::kWheelLayout, parent);
    auto* layout = root->AddComponent<UISteeringWheelController>();
    GameObject* wheelObject = ui_parts::Rect(names::kSteeringWheel, root->transform(), {360, 360});
    wheelObject->AddComponent<engine::Image>();
    auto* wheel = wheelObject->AddComponent<engine::SteeringWheelControl>();
    // Full lock at 20 degrees of wheel, the settings slider's default (0.8 x 25).
    wheel->maximumSteeringAngle = 0.8f * UIChangeControllerButton::kWheelDegreesPerUnit;
    OnScreenButton* gas = Pedal(names::kWheelGas, root->transform());
    OnScreenButton* brake = Pedal(names::kWheelBrake, root->transform());
    layout->steeringWheel = wheel;
    layout->gasButton = gas;
    layout->brakeButton = brake;
    layout->NOSRightButton = nitro;
    layout->shieldButtonRight = shield;
    SetEntries(*layout, {{gas}, {wheel}, {nitro}, {brake}, {}, {shield}});
    return layout;
}

// The Steering entry is left empty because tilting has no object on screen; gas and brake are
// still pedals of this layout.
UIGyroController* GyroLayout(Transform* parent, OnScreenButton* nitro, OnScreenButton* shield) {
    GameObject* root = LayoutRoot(names::kGyroLayout, parent);
    auto* layout = root->AddComponent<UIGyroController>();
    OnScreenButton* gas = Pedal(names::kGyroGas, root->transform());
    OnScreenButton* brake = Pedal(names::kGyroBrake, root->transform());
    layout->gasButton = gas;
    layout->brakeButtonRight = brake;
    layout->NOSRightButton = nitro;
    layout->shieldButtonRight = shield;
    SetEntries(*layout, {{gas}, {}, {nitro}, {brake}, {}, {shield}});
    return layout;
}

engine::Slider* SliderObject(const char* name, Transform* parent) {
    GameObject* object = ui_parts::Rect(name, parent, {400, 60});
    return object->AddComponent<engine::Slider>();
}

// The controller component sits on the toggle's object and the slider is its child, so each choice
// carries its own slider. defaultValue is in slider units: 0.8 for the wheel means 0.8 x 25 = 20
// degrees.
void ControllerToggle(const char* name, const char* sliderName, engine::MobileController type, float defaultValue,
                      Transform* parent, engine::ToggleGroup* group) {
    engine::Toggle* toggle = ui_parts::Toggle(name, parent, group);
    auto* button = toggle->gameObject()->AddComponent<UIChangeControllerButton>();
    button->controller = type;
    button->defaultValue = defaultValue;
    button->slider = SliderObject(sliderName, toggle->transform());
}

// Feel can be any component with slider and textValue fields. It shares the slider's object, and
// the value label hangs beneath it.
template <typename Feel>
void FeelSlider(const char* name, const char* textName, Transform* parent) {
    engine::Slider* slider = SliderObject(name, parent);
    auto* feel = slider->gameObject()->AddComponent<Feel>();
    feel->slider = slider;
    feel->textValue = ui_parts::Label(textName, slider->transform());
}

} // namespace

GameObject* BuildDrivingControls(Transform* parent, bool autoGas, BoostBarsToWire bars) {
    engine::ActivationScope scope;
    GameObject* root = ui_parts::Rect("DrivingControls", parent, {1920, 1080});
    GameObject* boosts = ui_parts::Rect("BoostButtons", root->transform(), {1920, 1080});
    // The boost buttons come before the layouts because all three layouts store these same two
    // pedals. They live under BoostButtons, not under a layout root, so switching a layout off
    // leaves them in place.
    OnScreenButton* nitro =
        BoostButton({names::kButtonNitro, names::kNitroCount, names::kNitroGetByAds, names::kNitroGetByAdsText},
                    BoostEventID::BoostNitro, boosts->transform());
    OnScreenButton* shield =
        BoostButton({names::kButtonShield, names::kShieldCount, names::kShieldGetByAds, names::kShieldGetByAdsText},
                    BoostEventID::BoostShield, boosts->transform());
    WireBar(bars.nitro, nitro, "AddNosAmount");
    WireBar(bars.shield, shield, "AddShieldAmount");
    auto* list = root->AddComponent<engine::MobileLayoutList>();
    // The choice is made once, at build time: the two modes use different controller types, so
    // changing autoGas later means building the controls again.
    if (autoGas) {
        list->touch = TouchLayout<UITouchSceenAutoGasController>(root->transform(), nitro, shield, false);
    } else {
        list->touch = TouchLayout<UITouchSceenController>(root->transform(), nitro, shield, true);
    }
    list->wheel = WheelLayout(root->transform(), nitro, shield);
    list->gyro = GyroLayout(root->transform(), nitro, shield);
    return root;
}

GameObject* BuildControlSettings(Transform* parent) {
    engine::ActivationScope scope;
    GameObject* root = ui_parts::Rect("ControlSettings", parent, {1920, 1080});
    // One group for all three toggles, so that the controller types are alternatives to each
    // other.
    auto* group = root->AddComponent<engine::ToggleGroup>();
    // Touch sensitivity 0.5 rises 5 a second; the wheel locks at 20 degrees; tilt as it comes.
    ControllerToggle(names::kToggleTouch, names::kSliderTouch, engine::MobileController::TouchScreen, 0.5f,
                     root->transform(), group);
    ControllerToggle(names::kToggleWheel, names::kSliderWheel, engine::MobileController::SteeringWheel, 0.8f,
                     root->transform(), group);
    ControllerToggle(names::kToggleGyro, names::kSliderGyro, engine::MobileController::Gyro, 1.0f, root->transform(),
                     group);
    FeelSlider<UIButtonGravityComponent>(names::kSliderButtonGravity, names::kButtonGravityValue, root->transform());
    FeelSlider<UIButtonLinearVerlocity>(names::kSliderLinearVerlocity, names::kLinearVerlocityValue, root->transform());
    FeelSlider<UIButtonAngularVerlocity>(names::kSliderAngularVerlocity, names::kAngularVerlocityValue,
                                         root->transform());
    FeelSlider<UIButtonDriverHelper>(names::kSliderDriveHelper, names::kDriveHelperValue, root->transform());
    return root;
}

} // namespace game
