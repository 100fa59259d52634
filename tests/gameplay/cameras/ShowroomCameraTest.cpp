// The garage's showroom: the displayed car swapped on a vehicle change (and
// only then), the viewpoint switches and the live camera they read, the panel
// switches, and drags turned into free-orbit input.
#include "data/DataFixture.h"
#include "data/managers/DataManager.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/Log.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/widgets/Pointer.h"
#include "gameplay/GameLayers.h"
#include "gameplay/cameras/PanController.h"
#include "gameplay/cameras/ShowRoomCameraController.h"
#include "gameplay/cameras/ShowRoomCameraSwitch.h"
#include "scenes/prefabs/Prefabs.h"
#include "scenes/prefabs/ShowroomCameraPrefab.h"
#include "scenes/prefabs/UiParts.h"

#include <gtest/gtest.h>

namespace {

using game::ShowRoomCameraController;

// Base for the showroom tests: a test builds the showroom with Showroom() and lets a Step pass
// before it looks at the result.
class ShowroomCameraTest : public data_tests::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        game::ConfigureGameLayers();
        game::RegisterPrefabs();
        StartManager(1);
    }

    // Turns the turntable before the ActivationScope closes. The order matters for the start
    // angle: the first test passes 30 degrees of yaw and expects originAngle() to report 30 after
    // one Step, not the angle the prefab came with.
    ShowRoomCameraController* Showroom(engine::Vector3 turntableAngles = {}) {
        engine::ActivationScope scope;
        auto* showroom = game::prefabs::BuildShowroomCamera();
        showroom->_vehiclePos->SetLocalEulerAngles(turntableAngles);
        return showroom;
    }
    static engine::Transform* Turntable() { return ShowRoomCameraController::vehiclePos(); }
    // Takes the first vehicle in the list that is not the current one. Gives null when there is no
    // second vehicle, so the caller asserts the result before using it.
    static std::shared_ptr<game::VehicleBase> OtherVehicle() {
        for (const auto& vehicle : game::DataManager::VehicleDatas->list)
            if (vehicle != game::DataManager::VehicleDatas->current()) return vehicle;
        return nullptr;
    }
    // Finds the camera paired with an animator state name. The pointer is borrowed from the
    // showroom; null means that no instruction has this state.
    static engine::VirtualCameraBase* Viewpoint(const ShowRoomCameraController& showroom, const std::string& state) {
        for (const auto& instruction : showroom.drivenCamera->instructions)
            if (instruction.state == state) return instruction.camera.get();
        return nullptr;
    }
};

// Goes through the first display, a change notice for the same vehicle and a change to another
// one. fxOnChanged serves as the counter, its particle count going 1, still 1, then 2.
TEST_F(ShowroomCameraTest, ShowsTheCurrentCarParkedAndRebuildsItOnlyForAnotherVehicle) {
    ShowRoomCameraController* showroom = Showroom({0, 30, 0});
    Step();
    EXPECT_NEAR(ShowRoomCameraController::originAngle().y, 30.0f, 1e-3f);
    ASSERT_EQ(Turntable()->childCount(), 1);
    engine::GameObject* shown = Turntable()->GetChild(0)->gameObject();
    EXPECT_EQ(shown->name(), "rookie");
    EXPECT_EQ(shown->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_FALSE(shown->GetComponent<engine::VehicleController>()->canControl()) << "parked";
    EXPECT_TRUE(shown->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(showroom->fxOnChanged->particleCount(), 1);

    // Raises the change event although the vehicle stays the same. Comparing the GameObject
    // pointer afterwards catches a rebuild that a name check would miss.
    game::DataManager::VehicleDatas->SetChanged(game::DataManager::VehicleDatas->current());
    Step();
    ASSERT_EQ(Turntable()->childCount(), 1);
    EXPECT_EQ(Turntable()->GetChild(0)->gameObject(), shown) << "the same vehicle is not rebuilt";
    EXPECT_EQ(showroom->fxOnChanged->particleCount(), 1) << "nor burst again";

    const auto other = OtherVehicle();
    ASSERT_TRUE(other);
    game::DataManager::VehicleDatas->SetChanged(other);
    Step();
    ASSERT_EQ(Turntable()->childCount(), 1) << "the old car is gone";
    EXPECT_NE(Turntable()->GetChild(0)->gameObject()->name(), "rookie");
    EXPECT_EQ(showroom->currentCar, other);
    EXPECT_EQ(showroom->fxOnChanged->particleCount(), 2);

    // Neither display may touch the upgrade effect. The upgrade is then raised on the vehicle now
    // shown and counted without a Step, so the burst has to happen inside the event call.
    EXPECT_EQ(showroom->fxOnUpgrade->particleCount(), 0);
    other->SetUpgradeChanged(other->topSpeed());
    EXPECT_EQ(showroom->fxOnUpgrade->particleCount(), 1);
}

// The rows form a chain, so their order matters: each press must record the camera that the row
// before it made live. The first row therefore relies on the showroom starting in ViewCar.
TEST_F(ShowroomCameraTest, ASwitchRecordsTheChildThatWasLiveBeforeIt) {
    ShowRoomCameraController* showroom = Showroom();
    Step();
    engine::FreeLookCamera* free = showroom->freeLookCamera.get();
    struct Row {
        void (*press)();
        const char* liveAfter;
        /// The camera read by the switch; empty: none (the free orbit is no plain virtual camera).
        const char* recorded;
    };
    const Row rows[] = {
        {ShowRoomCameraController::ViewLazang, "ViewLazang", "ViewCar"},
        {ShowRoomCameraController::ViewDeco, "ViewDeco", "ViewLazang"},
        {ShowRoomCameraController::FreeLook, "FreeLook", "ViewDeco"},
        {ShowRoomCameraController::ViewCar, "ViewCar", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.liveAfter);
        // The free orbit is live at this point. Moving its camera to (9, 9, 9) gives the
        // FreeLook() call after the loop a displaced pose to reset; otherwise that check could
        // pass with nothing reset.
        if (std::string(row.liveAfter) == "ViewCar")
            free->ForceCameraPosition({9, 9, 9}, engine::Quaternion::identity());
        row.press();
        const std::string recorded = row.recorded;
        // Read before the Step: the press records the outgoing camera at once, while the
        // animator's new state is checked after the following frame.
        EXPECT_EQ(ShowRoomCameraController::liveCamera(), recorded.empty() ? nullptr : Viewpoint(*showroom, recorded));
        Step();
        EXPECT_EQ(showroom->animator->currentState(), row.liveAfter);
    }
    ShowRoomCameraController::FreeLook();
    EXPECT_EQ(free->transform()->position(), showroom->freeLookStartCameraPosition)
        << "the orbit starts over from its first pose";

    // The 5s are filler that the call must overwrite: y takes the free camera's yAxis.value, and x
    // comes back as 0.
    engine::Vector2 offset{5, 5};
    free->yAxis.value = 0.25f;
    ShowRoomCameraController::UpdatePanOffset(offset);
    EXPECT_EQ(offset, (engine::Vector2{0, 0.25f}));
}

// No Step runs inside the loop, so a raised trigger stays pending and can be read. With
// triggerAtDisable off, opening raises ViewDeco and sends true, and closing does neither; with it
// on, opening does neither, and closing raises ViewDeco and sends false.
TEST_F(ShowroomCameraTest, APanelSwitchesWhenItOpensOrOnlyWhenItCloses) {
    ShowRoomCameraController* showroom = Showroom();
    Step();
    struct Row {
        bool triggerAtDisable;
        bool pendingAfterOpen, pendingAfterClose;
        std::vector<bool> events;
    };
    for (const Row& row : {Row{false, true, false, {true}}, Row{true, false, true, {false}}}) {
        SCOPED_TRACE(row.triggerAtDisable);
        showroom->animator->ResetTrigger("ViewDeco");
        auto* panel = engine::GameObject::Create("PanelDeco");
        // The panel is inactive while the component is added and configured. Otherwise the switch
        // would be enabled with its default fields and before the listener is attached.
        panel->SetActive(false);
        auto* switcher = panel->AddComponent<game::ShowRoomCameraSwitch>();
        switcher->stateName = "ViewDeco";
        switcher->triggerAtDisable = row.triggerAtDisable;
        std::vector<bool> events;
        auto subscription = switcher->extentEvent.Subscribe([&events](bool on) { events.push_back(on); });
        panel->SetActive(true);
        EXPECT_EQ(showroom->animator->IsTriggerPending("ViewDeco"), row.pendingAfterOpen);
        // Clears the trigger left by opening, so that the next check sees just what closing
        // raises.
        showroom->animator->ResetTrigger("ViewDeco");
        panel->SetActive(false);
        EXPECT_EQ(showroom->animator->IsTriggerPending("ViewDeco"), row.pendingAfterClose);
        EXPECT_EQ(events, row.events);
    }
}

class PanTest : public ShowroomCameraTest {
protected:
    void SetUp() override {
        ShowroomCameraTest::SetUp();
        showroom = Showroom();
        canvas = game::ui_parts::MenuCanvas();
        pan = game::prefabs::BuildPanArea(canvas->transform());
        Step();
    }
    float InputX() const { return showroom->freeLookCamera->xAxis.inputAxisValue; }
    float InputY() const { return showroom->freeLookCamera->yAxis.inputAxisValue; }

    ShowRoomCameraController* showroom = nullptr;
    engine::GameObject* canvas = nullptr;
    game::PanController* pan = nullptr;
    engine::Pointer finger;
};

TEST_F(PanTest, ADragTurnsTheOrbitAndOneReleaseSendsOneZero) {
    engine::GameObject& area = *pan->touchArea->gameObject();
    finger.Down(area, {500, 500});
    Step();
    EXPECT_FALSE(pan->panActive()) << "a press without movement sends nothing";
    finger.Drag({596, 446});
    Step();
    EXPECT_TRUE(pan->panActive());
    EXPECT_TRUE(showroom->animator->IsTriggerPending("FreeLook"));
    // 96 of 1920 px and -54 of 1080 px, times 30.
    EXPECT_NEAR(InputX(), 1.5f, 1e-4f);
    EXPECT_NEAR(InputY(), -1.5f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(InputX(), 1.5f, 1e-4f) << "a resting finger keeps the last input";

    finger.Up({596, 446});
    Step();
    EXPECT_EQ(InputX(), 0.0f);
    EXPECT_EQ(InputY(), 0.0f);
    // Plants a value by hand. If the release went on sending zeros in later frames, 0.7 would be
    // overwritten.
    showroom->freeLookCamera->xAxis.inputAxisValue = 0.7f;
    Frames(5);
    EXPECT_EQ(InputX(), 0.7f) << "one zero per release";

    showroom->animator->ResetTrigger("ViewCar");
    pan->SetPanActive(false);
    EXPECT_TRUE(showroom->animator->IsTriggerPending("ViewCar"));
}

// Covers a full-drag distance of 0, which cannot serve as a divisor: y then sends 0, and the
// warning appears once for three drags.
TEST_F(PanTest, AnAxisWithoutItsFullDragWarnsOnceAndSendsZero) {
    pan->maxDelta = {1920, 0};
    engine::LogCapture log;
    finger.Down(*pan->touchArea->gameObject(), {500, 500});
    for (int i = 1; i <= 3; ++i) {
        // Each drag goes 96 px beyond the previous one. The expected x stays 96 / 1920 * 30 = 1.5
        // instead of growing to 4.5 after 288 px, so the input follows the latest movement, not
        // the distance from the press.
        finger.Drag({500.0f + 96.0f * static_cast<float>(i), 500.0f + 10.0f * static_cast<float>(i)});
        Step();
    }
    EXPECT_NEAR(InputX(), 1.5f, 1e-4f);
    EXPECT_EQ(InputY(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "PanController: maxDelta.y is 0"), 1);
}

// Runs without the fixture, since the case is a showroom built with no vehicle data at all. The
// scene registry is process-wide, so Boot is taken out again at the end.
TEST(ShowroomWithoutData, GoesBackToTheFirstScene) {
    engine::ProcessState::ResetAll();
    engine::Engine engine;
    game::DataManager::VehicleDatas = nullptr;
    engine::SceneManager::Register("Boot", 0, [](engine::Scene&) {});
    std::vector<std::string> loaded;
    auto subscription = engine::SceneManager::sceneLoaded.Subscribe(
        [&loaded](engine::Scene* scene, engine::LoadSceneMode) { loaded.push_back(scene->name()); });
    {
        engine::ActivationScope scope;
        game::prefabs::BuildShowroomCamera();
    }
    engine.RunFrames(2);
    // Comparing the whole list also fails on a second load of Boot, not just on a missing one.
    EXPECT_EQ(loaded, std::vector<std::string>{"Boot"});
    subscription.Reset();
    engine::SceneManager::ClearRegistry();
    engine::ProcessState::ResetAll();
}

} // namespace
