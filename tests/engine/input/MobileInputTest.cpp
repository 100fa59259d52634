/*
 * Plays touch input into the engine and checks the one vehicle input record that comes out.
 * Buttons, layouts, controller type, auto gas and the scripted source are static state on
 * MobileInput, so a test sets them up first, then steps the engine, then reads
 * MobileInput::current(). A step moves the pedal values up or down at the rates in VehicleSettings
 * and writes them to the record before components run Update. Fingers arrive through Pointer,
 * through UiQuery by object name, or straight through SetPressed.
 */
#include "engine/input/MobileInput.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiQuery.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MobileInputTest : public testing_support::EngineTest {
protected:
    OnScreenButton* Button(const char* name) { return GameObject::Create(name)->AddComponent<OnScreenButton>(); }
};

// Counts the switches it receives. It belongs to no game object, so the test that registers its
// address has to keep it alive.
struct Layout : MobileLayout {
    int inits = 0;
    int disables = 0;
    void InitLayout() override { ++inits; }
    void DisableLayout() override { ++disables; }
};

TEST_F(MobileInputTest, PedalsRiseAndFallAtTheRatesOfTheVehicleSettings) {
    auto* gas = Button("gas");
    auto* left = Button("left");
    MobileInput::buttons().gas = gas;
    MobileInput::buttons().left = left;
    auto& feel = VehicleSettings::Instance();
    feel.uiButtonSensitivity = 0.125f; // 1 + 0.125 x 8 = 2 a second
    feel.uiButtonGravity = 4.0f;
    Pointer finger;
    finger.Down(*gas->gameObject(), {});
    // SetPressed skips the pointer, yet this button rises at the same rate as the touched one: 2 a
    // second x 0.25 s = 0.5, negative because left steers to minus.
    left->SetPressed(true);
    engine->Step(0.25f);
    EXPECT_FLOAT_EQ(MobileInput::current()->throttleInput, 0.5f);
    EXPECT_FLOAT_EQ(MobileInput::current()->steerInput, -0.5f);
    // Three steps make 0.75 s, which at 2 a second would come to 1.5; the value stops at 1.
    engine->Step(0.25f);
    engine->Step(0.25f);
    EXPECT_FLOAT_EQ(MobileInput::current()->throttleInput, 1.0f);
    finger.Up({});
    // Gravity 4 for 0.125 s takes 0.5 off the full pedal.
    engine->Step(0.125f);
    EXPECT_FLOAT_EQ(MobileInput::current()->throttleInput, 0.5f);
    // Release empties the value at once. Falling at 4 a second instead, 0.01 s would leave the
    // steering at -0.96.
    left->Release();
    engine->Step(0.01f);
    EXPECT_FLOAT_EQ(MobileInput::current()->steerInput, 0.0f);

    // The slider's ends: the pedal still rises at its lowest.
    const struct {
        float sensitivity, perSecond;
    } rates[] = {{0.0f, 1.0f}, {0.5f, 5.0f}, {1.0f, 9.0f}, {-3.0f, 1.0f}, {7.0f, 9.0f}};
    // The sensitivity is held to 0..1 before the rate 1 + 8 x s is formed, so -3 acts like 0 and 7
    // like 1. At 0.5 the rate is 5 a second, and 0.1 s gives 0.5.
    for (const auto& rate : rates) {
        feel.uiButtonSensitivity = rate.sensitivity;
        // Drops what the row before left in the pedal, so that each rate is measured from 0.
        gas->Release();
        gas->SetPressed(true);
        engine->Step(0.1f);
        EXPECT_NEAR(MobileInput::current()->throttleInput, rate.perSecond * 0.1f, 1e-5f) << rate.sensitivity;
    }
}

TEST_F(MobileInputTest, AutoGasHoldsFullThrottleUntilABrakeIsAsked) {
    auto* gas = Button("gas");
    auto* brake = Button("brake");
    MobileInput::buttons().gas = gas;
    MobileInput::buttons().rightBrake = brake;
    // At this rate a full pedal is empty after 0.01 s, so the brake is gone within the step that
    // follows its release.
    VehicleSettings::Instance().uiButtonGravity = 100.0f;
    VehicleSettings::Instance().uiButtonSensitivity = 1.0f;
    MobileInput::SetAutoGas(true);
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current()->throttleInput, 1.0f) << "no pedal held";
    // The throttle has to drop to 0 in the first braked step, while the brake itself need only
    // have begun to rise.
    brake->SetPressed(true);
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current()->throttleInput, 0.0f);
    EXPECT_GT(MobileInput::current()->brakeInput, 0.0f);
    brake->SetPressed(false);
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current()->throttleInput, 1.0f) << "once the brake has fallen back";
    MobileInput::SetAutoGas(false);
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current()->throttleInput, 0.0f) << "the gas pedal again";
    // Auto gas outlives a step and a change of buttons; Reset is what must switch it off again.
    MobileInput::SetAutoGas(true);
    MobileInput::Reset();
    EXPECT_FALSE(MobileInput::autoGas());
}

TEST_F(MobileInputTest, AFingerByNameHoldsThePedalAndItsReleaseClicksTheButton) {
    // The boost button's object: the pedal the input layer reads and the button whose click fires the boost.
    auto* nitro = Button("ButtonNitro");
    // The type needs its namespace here, because inside the fixture the plain name finds the
    // helper method Button().
    auto* button = nitro->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    auto clicked = button->onClick.Subscribe([&] { ++clicks; });
    MobileInput::buttons().rightNitro = nitro;
    VehicleSettings::Instance().uiButtonSensitivity = 1.0f;

    // Press goes down and up again before the next step, so the pedal has no held time in which to
    // rise. The click still counts.
    EXPECT_TRUE(UiQuery::Press("ButtonNitro"));
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(MobileInput::current()->boostInput, 0.0f) << "a press never reaches the pedal";

    ASSERT_TRUE(UiQuery::Down("ButtonNitro"));
    EXPECT_TRUE(UiQuery::Held("ButtonNitro"));
    // At sensitivity 1 the pedal gains 9 a second and needs about 0.11 s to fill, hence several
    // steps.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FLOAT_EQ(MobileInput::current()->boostInput, 1.0f) << "held";
    EXPECT_EQ(clicks, 1) << "no click while held";
    ASSERT_TRUE(UiQuery::Up("ButtonNitro"));
    EXPECT_EQ(clicks, 2) << "the release over the object clicks it";
    EXPECT_FALSE(nitro->pressing());

    // Captures from here on, since a name that matches no object is expected in the log as well as
    // in the return value.
    engine::LogCapture log;
    Button("ButtonBrake");
    ASSERT_TRUE(UiQuery::Down("ButtonBrake"));
    EXPECT_FALSE(UiQuery::Down("ButtonBrake")) << "one finger per name";
    EXPECT_FALSE(UiQuery::Down("NoSuchButton"));
    EXPECT_FALSE(UiQuery::Up("ButtonNitro")) << "not held any more";
    EXPECT_TRUE(log.Contains("NoSuchButton"));
}

// A layout that is also a component, so destroying its game object destroys the layout while
// MobileInput still has it registered. The counter lives outside the component and can be read
// after that.
class LayoutComponent final : public Component, public MobileLayout {
    ENGINE_COMPONENT(LayoutComponent)

public:
    int* calls = nullptr;
    void InitLayout() override { ++*calls; }
    void DisableLayout() override { ++*calls; }
};

TEST_F(MobileInputTest, DestroyedLayoutsAreNotSwitched) {
    int calls = 0;
    auto* layout = GameObject::Create("touch layout")->AddComponent<LayoutComponent>();
    layout->calls = &calls;
    // Null stands for a controller type without a layout. The registered one is switched on here,
    // which is the first of the two calls.
    MobileInput::SetLayouts(layout, nullptr, nullptr);
    MobileInput::SetController(MobileController::Gyro);
    EXPECT_EQ(calls, 2) << "switched on, then off";
    DestroyImmediate(layout->gameObject());
    // Touch is the type this layout was registered for, so switching back would call it again if
    // it were still alive.
    MobileInput::SetController(MobileController::TouchScreen);
    EXPECT_EQ(calls, 2);
}

TEST_F(MobileInputTest, ControllerTypeSwitchesLayoutsAndNotifies) {
    Layout touch, wheel, gyro;
    MobileInput::SetController(MobileController::Gyro);
    std::vector<MobileController> seen;
    // Subscribed after the switch to Gyro, so the list starts empty and shows that SetLayouts
    // alone announces nothing.
    auto changes = MobileInput::controllerChanged().Subscribe([&](MobileController c) { seen.push_back(c); });
    MobileInput::SetLayouts(&touch, &wheel, &gyro);
    EXPECT_EQ(gyro.inits, 1) << "new layouts get the current type at once";
    EXPECT_EQ(touch.disables + wheel.disables, 2);
    EXPECT_TRUE(seen.empty()) << "the type did not change";
    // Zeroes the counters by assignment. The objects keep their addresses, so the registered
    // pointers stay valid.
    touch = wheel = gyro = Layout{};
    MobileInput::SetController(MobileController::SteeringWheel);
    EXPECT_EQ(wheel.inits, 1);
    EXPECT_EQ(touch.disables, 1);
    EXPECT_EQ(gyro.disables, 1);
    MobileInput::SetController(MobileController::Joystick); // no layout of its own: nothing switches
    EXPECT_EQ(wheel.disables + touch.inits + gyro.inits, 0);
    EXPECT_EQ(seen, (std::vector<MobileController>{MobileController::SteeringWheel, MobileController::Joystick}));

    // Joystick was the last type set; the steering wheel is read only once its own type is back.
    MobileInput::SetController(MobileController::SteeringWheel);
    auto* control = GameObject::Create("wheel")->AddComponent<SteeringWheelControl>();
    control->maximumSteeringAngle = 20.0f;
    MobileInput::buttons().steeringWheel = control;
    Pointer finger;
    finger.Down(*control->gameObject(), {0, 0});
    // A drag of 10 against a maximum of 20 gives 10 / 20 = 0.5.
    finger.Drag({10, 0});
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current()->steerInput, 0.5f);
    finger.Drag({100, 0});
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current()->steerInput, 1.0f); // held at the maximum

    MobileInput::SetController(MobileController::Gyro);
    MobileInput::gyroSensitivity = 2.0f;
    // Tilt is multiplied by the sensitivity: 0.3 x 2 = 0.6.
    MobileInput::tilt = 0.3f;
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current()->steerInput, 0.6f);
}

TEST_F(MobileInputTest, ScriptedSourceWritesTheSameRecordAfterClearingIt) {
    auto* gas = Button("gas");
    MobileInput::buttons().gas = gas;
    gas->SetPressed(true);
    int frame = 0;
    // Runs once per step in place of the buttons: the held gas pedal must not show in the record
    // it gets. From the second call on it writes nothing, which leaves the cleared values
    // standing.
    MobileInput::SetScriptedSource([&frame](VehicleInputs& in) {
        EXPECT_EQ(in.throttleInput + in.steerInput + in.boostInput + in.handbrakeInput, 0.0f) << "a cleared record";
        if (++frame > 1) return;
        in.throttleInput = 0.8f;
        in.steerInput = -0.25f;
        in.boostInput = 1.0f;
        in.handbrakeInput = 1.0f;
    });
    // Kept across steps and the reset to prove that the record is never replaced; code holding
    // this reference goes on seeing current input.
    const VehicleInputsRef record = MobileInput::current();
    Step();
    EXPECT_EQ(MobileInput::current(), record) << "updated in place";
    EXPECT_FLOAT_EQ(record->throttleInput, 0.8f);
    EXPECT_FLOAT_EQ(record->steerInput, -0.25f);
    EXPECT_FLOAT_EQ(record->boostInput, 1.0f);
    Step();
    EXPECT_EQ(record->throttleInput + record->steerInput + record->boostInput + record->handbrakeInput, 0.0f)
        << "what the source leaves alone reads 0";
    MobileInput::Reset();
    EXPECT_EQ(MobileInput::current(), record) << "a reset clears the same record";
}

// Writes what the driver asked into the shared record during Update, as a
// driving aid filtering the player's input does.
class ThrottleFilter final : public Component {
    ENGINE_COMPONENT(ThrottleFilter)

public:
    // A pedal gives 0 to 1, so -1 tells that the method has not run yet.
    float seenInUpdate = -1;
    float seenInFixedUpdate = -1;
    void FixedUpdate() override { seenInFixedUpdate = MobileInput::current()->throttleInput; }
    void Update() override {
        seenInUpdate = MobileInput::current()->throttleInput;
        MobileInput::current()->throttleInput = 0;
    }
};

TEST_F(MobileInputTest, EveryFieldIsRewrittenBeforeUpdateSoAFilterThereHoldsForTheCar) {
    struct Case {
        const char* button;
        float VehicleInputs::*field;
    };
    const Case cases[] = {
        {"gas", &VehicleInputs::throttleInput},     {"leftBrake", &VehicleInputs::brakeInput},
        {"right", &VehicleInputs::steerInput},      {"handbrake", &VehicleInputs::handbrakeInput},
        {"rightNitro", &VehicleInputs::boostInput}, {"leftShield", &VehicleInputs::shieldInput},
    };
    auto& b = MobileInput::buttons();
    // Same order as the cases: row i expects the field that button i drives.
    OnScreenButton* all[] = {Button("gas"),       Button("leftBrake"),  Button("right"),
                             Button("handbrake"), Button("rightNitro"), Button("leftShield")};
    b.gas = all[0];
    b.leftBrake = all[1];
    b.right = all[2];
    b.handbrake = all[3];
    b.rightNitro = all[4];
    b.leftShield = all[5];
    VehicleSettings::Instance().uiButtonSensitivity = 1.0f;
    VehicleSettings::Instance().uiButtonGravity = 100.0f;
    const VehicleInputsRef record = MobileInput::current();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].button);
        // Exactly one button is held per row. The one from the row before is let go and falls to 0
        // within the step.
        for (OnScreenButton* button : all) button->SetPressed(button == all[i]);
        *record = VehicleInputs{};
        // 0.2 s at 9 a second would give 1.8, so the held pedal reaches its limit of 1.
        engine->Step(0.2f);
        // Rows are told apart by address: the field of the held button reads 1, the others 0.
        for (const Case& c : cases) EXPECT_FLOAT_EQ((*record).*c.field, &c == &cases[i] ? 1.0f : 0.0f) << c.button;
    }

    for (OnScreenButton* button : all) button->SetPressed(button == all[0]);
    auto* filter = GameObject::Create("filter")->AddComponent<ThrottleFilter>();
    engine->Step(0.2f);
    // A fixed step comes before the frame's input is written, so it reads the 0 that the filter
    // left in the frame before. Update then sees the held pedal at 1 again.
    engine->Step(0.02f);
    EXPECT_FLOAT_EQ(filter->seenInUpdate, 1.0f) << "the frame's input, before Update";
    EXPECT_FLOAT_EQ(filter->seenInFixedUpdate, 0.0f) << "the filter held until the next fixed step";
}

} // namespace
