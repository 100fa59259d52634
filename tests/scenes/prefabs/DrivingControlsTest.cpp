// The driving controls and their settings as the race canvas has them, used
// by name as a player would: each controller type picked by its toggle drives
// the race car, the control mask shows and hides the controls, the settings
// sliders keep their values and change the pedal feel, and the nitro and
// shield buttons boost only while the race plays.
#include "scenes/prefabs/DrivingControls.h"

#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/input/MobileInput.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/testing/FakeAdNetwork.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RaceFlowFixture.h"
#include "scenes/prefabs/HudPrefabs.h"
#include "scenes/prefabs/PressableNames.h"
#include "services/ads/AdsManager.h"
#include "services/ads/networks/IronHelper.h"
#include "support/EngineFixture.h"
#include "ui/race/UIButtonBoost.h"
#include "ui/race/UIChangeControllerButton.h"
#include "ui/race/UIMobileController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace names = game::names;
using Base::GameState;
using engine::GameObject;
using engine::UiQuery;
using game::StatisticsId;

// Finds hidden objects too, which the tests need in order to reach a button before the race shows
// it.
GameObject* Named(const char* name) { return GameObject::FindIncludingInactive(name); }
// True only if the object and all its parents are active. A name that no object carries counts as
// hidden.
bool Shown(const char* name) {
    GameObject* object = Named(name);
    return object && object->activeInHierarchy();
}

/// Degrees, growing as the car turns right (from +z towards +x).
float Heading(const game::PlayerControllerBase& car) {
    // Only the ground plane counts: forward (0, 0, 1) gives 0 and (1, 0, 0) gives 90. The result
    // jumps from 180 to -180, so two headings are compared through DeltaDegrees and not by
    // subtraction.
    const engine::Vector3 f = car.carTranform->forward();
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

float DeltaDegrees(float from, float to) {
    // Brings the difference into -180 to 180, the short way round. From 170 to -170 the plain
    // difference is -340; adding 360 gives 20, a small turn to the right.
    float d = to - from;
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

class DrivingControlsRaceTest : public race_flow::RaceFlowTest {
protected:
    /// The controls and their settings on a canvas, a time run on TestRing,
    /// and frames until the car may drive; with `untilPlay` false only until
    /// the car stands on the grid while the level still sets up.
    void StartRace(bool autoGas = false, bool untilPlay = true) {
        // A failed ASSERT in this helper ends only the helper and not the test that called it,
        // which is why the tests check the car again before using it.
        GameObject* canvas = GameObject::Create("Canvas");
        if (autoGas) {
            game::BuildDrivingControls(canvas->transform(), true);
        } else {
            ASSERT_NE(engine::Prefabs::Instantiate(game::kHudCanvasPrefab), nullptr) << "the HUD with its controls";
        }
        // Needed in both branches: the controller toggles that the tests switch by name are part
        // of the settings.
        game::BuildControlSettings(canvas->transform());
        world->UseLevel(game::GameMode::Time, {60, 75, 90});
        ASSERT_NE(world->StartRace(), nullptr);
        if (untilPlay) {
            ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
            return;
        }
        // Stops on the first step that has a car, well before Play. The empty state list proves
        // that no race state has been entered yet, so tests of the hidden controls really start
        // during the setup.
        for (int frame = 0; frame < 500 && !world->Car(); ++frame) Step();
        ASSERT_NE(world->Car(), nullptr);
        ASSERT_TRUE(world->states.empty()) << "still setting up";
    }
};

// The gesture that steers in a layout: holding the right button, dragging the wheel or tilting the
// device.
enum class Steer { Button, Wheel, Tilt };

struct DriveCase {
    const char* what;
    const char* toggle;
    engine::MobileController type;
    // The one layout that may be visible after the toggle; the other two must be hidden.
    const char* layout;
    bool autoGas;
    /// Held to drive; nullptr: the layout drives on its own.
    const char* gas;
    Steer steer;
};

// GoogleTest finds this by the argument type and prints the row's name in a failure instead of its
// raw bytes.
void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.what; }

class DriveByToggleTest : public DrivingControlsRaceTest, public testing::WithParamInterface<DriveCase> {};

// Runs the same drive for each row: switch the layout, hold the gas for two seconds, then steer
// for one second with the gas still held. Distance and turn are measured against values taken just
// before each part.
TEST_P(DriveByToggleTest, TheToggledLayoutDrivesTheCarForwardAndSteersRight) {
    const DriveCase& c = GetParam();
    StartRace(c.autoGas);
    // Another type first, so the case's own toggle makes the switch.
    ASSERT_TRUE(
        UiQuery::SetToggle(c.type == engine::MobileController::Gyro ? names::kToggleWheel : names::kToggleGyro, true));
    ASSERT_TRUE(UiQuery::SetToggle(c.toggle, true));
    EXPECT_EQ(engine::MobileInput::controller(), c.type);
    // The comparison goes through std::string because two const char pointers would be compared by
    // address and not by text.
    for (const char* layout : {names::kTouchLayout, names::kWheelLayout, names::kGyroLayout})
        EXPECT_EQ(Shown(layout), std::string(layout) == c.layout) << layout;

    game::PlayerControllerBase* car = world->Car();
    ASSERT_NE(car, nullptr);
    const engine::Vector3 start = car->carTranform->position();
    // Kept from before the drive, so that the dot product measures the way covered along the first
    // direction. Moving by (1, 0, 5) with ahead at (0, 0, 1) counts as 5, which passes the limit
    // of 4; sliding sideways counts as nothing.
    const engine::Vector3 ahead = car->carTranform->forward();
    if (c.gas) {
        // Nothing releases this button, so the car keeps its speed while it steers below.
        ASSERT_TRUE(UiQuery::Down(c.gas));
    }
    world->Seconds(2);
    EXPECT_GT(engine::Vector3::Dot(car->carTranform->position() - start, ahead), 4.0f) << "forward";
    EXPECT_GT(car->statistics->speed(), 10.0f);

    const float heading = Heading(*car);
    // Declared outside the switch so that it outlives the case block. The wheel is pressed,
    // dragged 200 to the right and never let go, so it stays turned for the second that follows.
    engine::Pointer finger;
    switch (c.steer) {
    case Steer::Button: ASSERT_TRUE(UiQuery::Down(names::kTouchRight)); break;
    case Steer::Wheel: {
        GameObject* wheel = UiQuery::FindObject(names::kSteeringWheel);
        ASSERT_NE(wheel, nullptr);
        finger.Down(*wheel, {0, 0});
        finger.Drag({200, 0});
        break;
    }
    case Steer::Tilt: engine::MobileInput::tilt = 0.6f; break;
    }
    world->Seconds(1);
    EXPECT_GT(DeltaDegrees(heading, Heading(*car)), 5.0f) << "turned right";
}

// The last argument names each test after its row. GoogleTest takes only letters, digits and
// underscores there and needs every name to be different, so "touch_auto_gas" works where spaces
// would not.
INSTANTIATE_TEST_SUITE_P(
    Types, DriveByToggleTest,
    testing::Values(DriveCase{"touch", names::kToggleTouch, engine::MobileController::TouchScreen, names::kTouchLayout,
                              false, names::kTouchGas, Steer::Button},
                    DriveCase{"touch_auto_gas", names::kToggleTouch, engine::MobileController::TouchScreen,
                              names::kTouchLayout, true, nullptr, Steer::Button},
                    DriveCase{"wheel", names::kToggleWheel, engine::MobileController::SteeringWheel,
                              names::kWheelLayout, false, names::kWheelGas, Steer::Wheel},
                    DriveCase{"gyro", names::kToggleGyro, engine::MobileController::Gyro, names::kGyroLayout, false,
                              names::kGyroGas, Steer::Tilt}),
    [](const auto& info) { return std::string(info.param.what); });

// Starts during the setup to see all six controls hidden, lets the level's own mask show them at
// Play, and then sets masks by hand.
TEST_F(DrivingControlsRaceTest, TheControlMaskShowsExactlyTheEnabledControls) {
    StartRace(false, false);
    const std::vector<const char*> all{names::kTouchGas,    names::kTouchLeft,  names::kTouchRight,
                                       names::kButtonNitro, names::kTouchBrake, names::kButtonShield};
    for (const char* control : all) EXPECT_FALSE(Shown(control)) << control << " hidden while the level sets up";
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
    for (const char* control : all) EXPECT_TRUE(Shown(control)) << control << ": the level's mask, -1";

    // Each mask is a set of bits. 3 is 1 + 2 and shows the gas and both steering buttons, so left
    // and right share one bit; 32 is bit 5 alone and shows the shield; -1 has every bit set and
    // shows everything.
    const struct {
        int mask;
        std::vector<const char*> shown;
    } rows[] = {
        {3, {names::kTouchGas, names::kTouchLeft, names::kTouchRight}},
        {0, {}},
        {32, {names::kButtonShield}},
        {-1, all},
    };
    // The rows run one after another in the same race, so the order matters: the last row also
    // proves that controls hidden by 0 and 32 come back.
    for (const auto& row : rows) {
        game::GameplayController::SetControlSetting(row.mask);
        for (const char* control : all) {
            // The string_view makes std::find compare the text of the names and not their
            // addresses.
            const bool expected =
                std::find(row.shown.begin(), row.shown.end(), std::string_view(control)) != row.shown.end();
            EXPECT_EQ(Shown(control), expected) << "mask " << row.mask << ": " << control;
        }
    }
}

// Tries the button in three ways: hidden and out of reach of a finger, called directly before
// Play, and held down in Play. Only the last may start nitro, and it costs exactly one charge.
TEST_F(DrivingControlsRaceTest, HoldingTheNitroButtonInPlayStartsNitroAndSpendsACharge) {
    StartRace(false, false);
    game::PlayerControllerBase* car = world->Car();
    ASSERT_NE(car, nullptr);
    engine::VehicleController& vehicle = *car->carController;
    // Makes sure there is a charge to spend, or the count of one less at the end could not be
    // reached.
    if (vehicle.nitroCharges() < 1) car->AddNOSAmount(1);
    const int charges = vehicle.nitroCharges();
    EXPECT_FALSE(UiQuery::Down(names::kButtonNitro)) << "hidden while the level sets up";
    // Called on the component itself, since a hidden button takes no press from UiQuery.
    Named(names::kButtonNitro)->GetComponent<game::UIButtonBoost>()->ActiveBuff();

    // Counts the BoostNitro events from here on, so the next ActiveBuff call is the first one it
    // could see.
    int posts = 0;
    Base::Observer::EventDispatcher::Instance()->RegisterListener(
        static_cast<int>(game::BoostEventID::BoostNitro),
        Base::Observer::DispatcherCallback([&](const std::any&) { ++posts; }), Base::Observer::DispatcherType::Normal);
    Named(names::kButtonNitro)->GetComponent<game::UIButtonBoost>()->ActiveBuff();
    EXPECT_EQ(posts, 0) << "a click outside Play fires nothing";
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
    // Down without Up is a hold, which starts the nitro by itself. The later Up completes a click,
    // and that click must not post a BoostNitro event on top.
    ASSERT_TRUE(UiQuery::Down(names::kButtonNitro));
    world->Seconds(0.3f);
    EXPECT_TRUE(vehicle.nitroActive());
    EXPECT_EQ(vehicle.nitroCharges(), charges - 1);
    ASSERT_TRUE(UiQuery::Up(names::kButtonNitro));
    EXPECT_EQ(posts, 0) << "the release clicks the button, which fires nothing while the boost runs";
}

TEST_F(DrivingControlsRaceTest, TheShieldButtonRaisesTheShieldAndSpendsOne) {
    // Put into the profile before the race starts, so that the car comes to the grid with a shield
    // to spend; the ASSERT_GE below confirms it.
    game::DataManager::UserData->SetShield(2);
    StartRace();
    game::PlayerControllerBase* car = world->Car();
    ASSERT_NE(car, nullptr);
    const float shields = car->statistics->shieldAmount();
    ASSERT_GE(shields, 1.0f);
    // The listener outlives the test body (the car posts again when the race is torn down).
    auto states = std::make_shared<std::vector<float>>();
    game::Player::RegisterValueUpdateListener(StatisticsId::SHIELDSTATE,
                                              game::StatisticsListener([states](float v) { states->push_back(v); }));
    ASSERT_TRUE(UiQuery::Down(names::kButtonShield));
    world->Seconds(0.2f);
    ASSERT_TRUE(UiQuery::Up(names::kButtonShield));
    // Exactly one update, to 1: the shield goes up once, and in this short time it neither drops
    // nor is raised again.
    EXPECT_EQ(*states, std::vector<float>{1.0f});
    EXPECT_FLOAT_EQ(car->statistics->shieldAmount(), shields - 1);
    EXPECT_TRUE(car->shieldRunning());
}

// Empties the stock, then presses the button for two videos: one closed early, which must add
// nothing, and one watched to the end, which must add two to the profile at once and to the car a
// little later.
TEST_F(DrivingControlsRaceTest, AnEmptyStockOffersTwoForAVideoAndAddsThemOnlyOnSuccess) {
    StartRace(false, false);
    auto* nitro = Named(names::kButtonNitro)->GetComponent<game::UIButtonBoost>();
    std::vector<int> added;
    nitro->AddMoreItem.AddListener([&](const engine::ActionArgument& a) { added.push_back(std::get<int>(a)); });
    // The profile and the button hold their totals separately, so both are set to zero; the
    // button's own total is what brings up the offer.
    game::DataManager::UserData->SetNitro(0);
    nitro->SetTotal(0);
    EXPECT_EQ(Named(names::kNitroGetByAdsText)->GetComponent<engine::Text>()->text(), "FREE +2");
    EXPECT_TRUE(Named(names::kNitroGetByAds)->activeSelf());
    nitro->ActiveBuff(); // before Play: nothing
    EXPECT_TRUE(world->fakes.ironSource->CountCalls("Show", engine::AdFormat::Rewarded) == 0);

    // The ads manager has to exist, and the network has to be started, before a press can show a
    // video.
    ASSERT_TRUE(Base::Ads::AdsManager::CheckInstance());
    Step();
    Base::Ads::IronHelper::Init(false);
    ASSERT_TRUE(world->RunUntil(GameState::Play, 10));
    world->Seconds(1);
    // A video that opens and closes with no reward step between, as when the player leaves early.
    world->fakes.ironSource->show(engine::AdFormat::Rewarded) =
        engine::AdShowScript::Steps({engine::AdShowStep::Opened, engine::AdShowStep::Closed});
    ASSERT_TRUE(UiQuery::Press(names::kButtonNitro));
    world->Seconds(3);
    EXPECT_EQ(world->fakes.ironSource->CountCalls("Show", engine::AdFormat::Rewarded), 1);
    EXPECT_TRUE(added.empty()) << "closed without the reward";

    world->fakes.ironSource->show(engine::AdFormat::Rewarded) = engine::AdShowScript::Full(engine::AdFormat::Rewarded);
    // Taken right before the second press, because the car's charges need not match the profile's.
    // The checks below look only at the growth from here.
    const int carCharges = world->Car()->carController->nitroCharges();
    const int profileNitro = game::DataManager::UserData->nitro();
    ASSERT_TRUE(UiQuery::Press(names::kButtonNitro));
    // Stops on the very step in which AddMoreItem fires. That is the moment when the profile
    // already has its two and the car does not; waiting a fixed time could run past it.
    for (int frame = 0; frame < 150 && added.empty(); ++frame) Step();
    EXPECT_EQ(game::DataManager::UserData->nitro(), profileNitro + 2) << "the profile at once";
    EXPECT_EQ(world->Car()->carController->nitroCharges(), carCharges) << "the car not yet";
    world->Seconds(0.6f);
    EXPECT_EQ(world->Car()->carController->nitroCharges(), carCharges + 2) << "the car half a second later";
    // The count runs over the whole test: one for the video closed early and one for the full one.
    EXPECT_EQ(world->fakes.ironSource->CountCalls("Show", engine::AdFormat::Rewarded), 2);
    EXPECT_EQ(added, std::vector<int>{2});
}

// ---- settings, without a race ------------------------------------------------------------

class ControlSettingsTest : public testing_support::EngineTest {
protected:
    // Without a race no level sends a control mask, so the last line raises -1 itself to show
    // every control. It comes after the step, when the new components have started and can hear
    // it.
    void Build() {
        canvas = GameObject::Create("Canvas");
        game::BuildDrivingControls(canvas->transform());
        settings = game::BuildControlSettings(canvas->transform());
        Step();
        game::Player::RaiseEvent(StatisticsId::CONTROLID, -1);
    }
    GameObject* canvas = nullptr;
    // Kept so that a test can destroy the settings and build them again on the same canvas.
    GameObject* settings = nullptr;
};

TEST_F(ControlSettingsTest, EachToggleKeepsItsSliderUnderItsOwnNameAcrossANewPreferenceStore) {
    Build();
    ASSERT_TRUE(UiQuery::SetToggle(names::kToggleWheel, true));
    EXPECT_FALSE(Shown(names::kSliderTouch)) << "a slider shows only with its toggle on";
    ASSERT_TRUE(UiQuery::SetSlider(names::kSliderWheel, 0.6f));
    EXPECT_FLOAT_EQ(engine::MobileInput::buttons().steeringWheel->maximumSteeringAngle, 15.0f) << "0.6 x 25";

    // Destroyed at once and not at the end of the frame, so the old toggles are gone before new
    // ones with the same names are built. With the preferences read anew as well, the 0.6 found
    // below can only come from what was stored.
    engine::DestroyImmediate(settings);
    engine::PlayerPrefs::Reload();
    settings = game::BuildControlSettings(canvas->transform());
    Step();
    EXPECT_FLOAT_EQ(UiQuery::Find<engine::Slider>(names::kSliderWheel)->value(), 0.6f);
    // The wheel's 0.6 must not leak into the touch slider, which was never moved and so still
    // shows 0.5.
    ASSERT_TRUE(UiQuery::SetToggle(names::kToggleTouch, true));
    EXPECT_FLOAT_EQ(UiQuery::Find<engine::Slider>(names::kSliderTouch)->value(), 0.5f) << "its own default";
}

// For two slider positions, presses the pedal fully, lets go, and measures how far it falls in one
// step of 0.02 seconds.
TEST_F(ControlSettingsTest, TheGravitySliderSetsHowFastAReleasedPedalFalls) {
    Build();
    engine::VehicleSettings::Instance().uiButtonSensitivity = 1;
    auto* gas = Named(names::kTouchGas)->GetComponent<engine::OnScreenButton>();
    for (const float t : {0.0f, 0.5f}) {
        ASSERT_TRUE(UiQuery::SetSlider(names::kSliderButtonGravity, t));
        // The slider's ends are not 0 and 1 in gravity: position 0 gives 0.1, and the middle gives
        // 15.05, which is halfway between 0.1 and 30.
        const float gravity = t == 0 ? 0.1f : 15.05f;
        EXPECT_EQ(Named(names::kButtonGravityValue)->GetComponent<engine::Text>()->text(), t == 0 ? "0.10" : "15.05");
        ASSERT_TRUE(UiQuery::Down(names::kTouchGas));
        engine->Step(0.2f);
        // Gives both rows the same start for the fall, whatever input was left over from the row
        // before.
        ASSERT_FLOAT_EQ(gas->input(), 1.0f);
        ASSERT_TRUE(UiQuery::Up(names::kTouchGas));
        engine->Step(0.02f);
        // With gravity 0.1 the pedal falls to 0.998, with 15.05 to 0.699. The step is short so
        // that even the fast fall does not reach zero, where its speed could no longer be read
        // off.
        EXPECT_NEAR(gas->input(), 1.0f - gravity * 0.02f, 1e-4f) << "gravity " << gravity;
        engine->Step(1.0f);
    }
}

TEST_F(ControlSettingsTest, ALayoutEntryWithAnUnknownIdWarnsOnceNamingObjectAndField) {
    // Does not use Build, because the extra entry has to be in the list before the first step, and
    // Build already takes that step.
    GameObject* canvas = GameObject::Create("Canvas");
    game::BuildDrivingControls(canvas->transform());
    auto* touch = Named(names::kTouchLayout)->GetComponent<game::UITouchSceenController>();
    touch->controllObjects.push_back({"Turbo", static_cast<game::CarControlSetting>(9), {}});
    engine::LogCapture log;
    Step();
    // Two different masks go through the list, so the bad entry is met more than once, yet the
    // warning may appear only one time.
    game::Player::RaiseEvent(StatisticsId::CONTROLID, 3);
    game::Player::RaiseEvent(StatisticsId::CONTROLID, -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count("TouchLayout: controllObjects entry \"Turbo\" has an unknown id 9"), 1);
    EXPECT_TRUE(Shown(names::kTouchGas)) << "the others go on";
}

TEST_F(ControlSettingsTest, TwoTogglesWithOneObjectNameWarnOnceNamingIt) {
    canvas = GameObject::Create("Canvas");
    game::BuildControlSettings(canvas->transform());
    // Starts after the settings are built, so only what the second toggle causes is counted.
    engine::LogCapture log;
    GameObject* twin = GameObject::Create(names::kToggleWheel, canvas->transform());
    twin->AddComponent<engine::Toggle>();
    // No step follows before the checks, so the warning has to come while the component is being
    // added and not on a later frame.
    twin->AddComponent<game::UIChangeControllerButton>();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count("ToggleWheel: another controller toggle has this object name"), 1);
}

} // namespace
