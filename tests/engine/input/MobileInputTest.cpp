#include "engine/core/GameObject.h"
#include "engine/input/MobileInput.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MobileInputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MobileInput::Reset();
    }
    void TearDown() override {
        MobileInput::Reset();
        EngineTest::TearDown();
    }
    OnScreenButton* Button(const char* name) { return GameObject::Create(name)->AddComponent<OnScreenButton>(); }
};

struct Layout : MobileLayout {
    int inits = 0;
    int disables = 0;
    void InitLayout() override { ++inits; }
    void DisableLayout() override { ++disables; }
};

TEST_F(MobileInputTest, PedalsRiseWithSensitivityAndFallWithGravity) {
    auto* gas = Button("gas");
    auto* left = Button("left");
    MobileInput::buttons().gas = gas;
    MobileInput::buttons().left = left;
    MobileInput::buttonSensitivity = 2.0f;
    MobileInput::buttonGravity = 4.0f;
    Pointer finger;
    finger.Down(*gas->gameObject(), {});
    left->SetPressed(true);
    engine->Step(0.25f);
    EXPECT_FLOAT_EQ(MobileInput::current().throttle, 0.5f);
    EXPECT_FLOAT_EQ(MobileInput::current().steer, -0.5f);
    engine->Step(0.25f);
    engine->Step(0.25f);
    EXPECT_FLOAT_EQ(MobileInput::current().throttle, 1.0f);
    finger.Up({});
    engine->Step(0.125f);
    EXPECT_FLOAT_EQ(MobileInput::current().throttle, 0.5f);
    left->Release();
    engine->Step(0.01f);
    EXPECT_FLOAT_EQ(MobileInput::current().steer, 0.0f);
}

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
    MobileInput::SetLayouts(layout, nullptr, nullptr);
    MobileInput::SetController(MobileController::Gyro);
    EXPECT_EQ(calls, 1);
    DestroyImmediate(layout->gameObject());
    MobileInput::SetController(MobileController::TouchScreen);
    EXPECT_EQ(calls, 1);
}

TEST_F(MobileInputTest, ControllerTypeSwitchesLayoutsAndNotifies) {
    Layout touch, wheel, gyro;
    MobileInput::SetLayouts(&touch, &wheel, &gyro);
    std::vector<MobileController> seen;
    MobileInput::controllerChanged().Subscribe([&](MobileController c) { seen.push_back(c); });
    MobileInput::SetController(MobileController::SteeringWheel);
    EXPECT_EQ(wheel.inits, 1);
    EXPECT_EQ(touch.disables, 1);
    EXPECT_EQ(gyro.disables, 1);
    MobileInput::SetController(MobileController::Joystick);  // no layout of its own: nothing switches
    EXPECT_EQ(wheel.disables + touch.inits + gyro.inits, 0);
    EXPECT_EQ(seen, (std::vector<MobileController>{MobileController::SteeringWheel, MobileController::Joystick}));

    MobileInput::SetController(MobileController::SteeringWheel);
    auto* control = GameObject::Create("wheel")->AddComponent<SteeringWheelControl>();
    control->maximumSteeringAngle = 20.0f;
    MobileInput::buttons().steeringWheel = control;
    Pointer finger;
    finger.Down(*control->gameObject(), {0, 0});
    finger.Drag({10, 0});
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current().steer, 0.5f);
    finger.Drag({100, 0});
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current().steer, 1.0f);  // held at the maximum

    MobileInput::SetController(MobileController::Gyro);
    MobileInput::gyroSensitivity = 2.0f;
    MobileInput::tilt = 0.3f;
    Step();
    EXPECT_FLOAT_EQ(MobileInput::current().steer, 0.6f);
}

TEST_F(MobileInputTest, ScriptedSourceWritesTheSameRecord) {
    auto* gas = Button("gas");
    MobileInput::buttons().gas = gas;
    gas->SetPressed(true);
    MobileInput::SetScriptedSource([](VehicleInput& in) {
        in.throttle = 0.8f;
        in.steer = -0.25f;
        in.boost = 1.0f;
    });
    const VehicleInput* record = &MobileInput::current();
    Step();
    EXPECT_EQ(&MobileInput::current(), record);  // updated in place
    EXPECT_FLOAT_EQ(record->throttle, 0.8f);
    EXPECT_FLOAT_EQ(record->steer, -0.25f);
    EXPECT_FLOAT_EQ(record->boost, 1.0f);
}

} // namespace
