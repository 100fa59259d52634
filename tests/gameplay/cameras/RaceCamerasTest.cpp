// The race's camera rigs from their builders on a whole race: the views the
// brain goes live on, in order, from the fly-over to the win view.
#include "engine/base/Log.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/cameras/MapCameraController.h"
#include "gameplay/cameras/PlayerCameraController.h"
#include "gameplay/cameras/ViewMapController.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RaceFlowFixture.h"
#include "gameplay/track/ContactObject.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackObjectBuilder.h"
#include "scenes/prefabs/CameraRigPrefabs.h"

#include <string>
#include <vector>

namespace {

using Base::GameState;
using game::GameplayCameraManager;

/// The live view as "rig/child", and every change of it in order.
class LiveViews {
public:
    // The callback captures this, so the object has to stay at one address while subscribed; the
    // fixture holds it through a unique_ptr. It records the name of the camera the brain
    // activates, without the child.
    explicit LiveViews(engine::CameraBrain& brain) : brain_(brain) {
        subscription_ =
            brain.cameraActivated.Subscribe([this](engine::VirtualCameraBase* incoming, engine::VirtualCameraBase*) {
                activated.push_back(incoming ? incoming->gameObject()->name() : "");
            });
    }
    // Gives an empty string when nothing is live, and the bare camera name when the live camera is
    // not state-driven or has no live child.
    std::string Now() const {
        const engine::VirtualCameraBase* live = brain_.ActiveVirtualCamera();
        if (!live) return "";
        const auto* rig = dynamic_cast<const engine::StateDrivenCamera*>(live);
        const engine::VirtualCameraBase* child = rig ? rig->LiveChild() : nullptr;
        return live->gameObject()->name() + (child ? "/" + child->gameObject()->name() : "");
    }
    // Repeats in a row are folded into one entry, so seen lists changes and not frames. A view
    // that comes back after another one is recorded again.
    void Sample() {
        const std::string now = Now();
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }

    std::vector<std::string> seen;
    std::vector<std::string> activated;

private:
    engine::CameraBrain& brain_;
    engine::Subscription subscription_;
};

class RaceCamerasTest : public race_flow::RaceFlowTest {
protected:
    void SetUp() override {
        RaceFlowTest::SetUp();
        // The rigs must exist before the lookup of Main Camera, and LiveViews subscribes before a
        // race starts, so the first activation is caught too.
        game::prefabs::BuildRaceCameras();
        brain = engine::GameObject::Find("Main Camera")->GetComponent<engine::CameraBrain>();
        views = std::make_unique<LiveViews>(*brain);
    }
    /// Runs `seconds` of unscaled time, sampling the live view every frame.
    void Watch(float seconds) {
        // Measured on unscaled time, so a changed time scale does not stretch the wait. The loop
        // stops on the first frame at or past the end.
        const float end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end) {
            Step();
            views->Sample();
            const engine::VirtualCamera* flyOver = FlyOverCamera();
            const engine::Transform* stand = flyOver ? flyOver->follow.get() : nullptr;
            // A camera that follows nothing is skipped, and a stop held over many frames is stored
            // once. What remains is the order in which the stops were played.
            if (stand && (stands.empty() || stands.back() != stand)) stands.push_back(stand);
        }
    }
    static engine::VirtualCamera* FlyOverCamera() {
        game::MapCameraController* map = GameplayCameraManager::mapCameraController();
        return map ? map->viewMapCamera.get() : nullptr;
    }
    // The stops of a registered view in their stored order, or an empty list when the id is
    // unknown or its view is gone.
    static std::vector<const engine::Transform*> Stands(const std::string& id) {
        std::vector<const engine::Transform*> out;
        const auto& registered = game::MapCameraController::viewMaps();
        const auto it = registered.find(id);
        if (it == registered.end() || !it->second) return out;
        for (const auto& stop : it->second->points) out.push_back(stop.cameraPosition.get());
        return out;
    }

    engine::CameraBrain* brain = nullptr;
    std::unique_ptr<LiveViews> views;
    std::vector<const engine::Transform*> stands;
};

TEST_F(RaceCamerasTest, FlyOverThenTheRunningViewThenDeathOnUnscaledTimeThenTheWinView) {
    world->UseLevel(game::GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Ready, 10));
    Watch(1.0f);
    // Together with the second before it, this covers the fly-over, the countdown and the start of
    // play; the state check below depends on that.
    Watch(6.0f);
    ASSERT_EQ(Base::GameStateManager::CurrentState(), GameState::Play);

    std::vector<const engine::Transform*> expected = Stands("viewmap");
    ASSERT_EQ(expected.size(), 3u) << "three stops made from the map's path";
    const auto viewCar = Stands("viewcar");
    ASSERT_EQ(viewCar.size(), 1u);
    // The countdown's shot comes from a view of its own, played after the three stops.
    expected.push_back(viewCar.front());
    EXPECT_EQ(stands, expected) << "the fly-over's stops in order, then the countdown's shot of the grid";
    // The fly-over and the countdown's shot both show through the ViewMap child, so they make one
    // entry here and are told apart by stands.
    EXPECT_EQ(views->seen, (std::vector<std::string>{"MapCamera/ViewMap", "PlayerCamera/3rdFree"}));
    EXPECT_EQ(GameplayCameraManager::playerCameraController()->drivenCamera->Follow(), world->Car()->GetCameraPoint(0))
        << "the car's third-person mount";

    // At this scale 1 s of scaled time would take 5 s of unscaled time, so a delay counted on the
    // wrong clock could not end within the 1.1 s watched below.
    engine::Time::SetTimeScale(0.2f);
    GameplayCameraManager::CameraDie(3.0f);
    // The state changes with the call, while the view on screen follows about a second later.
    EXPECT_EQ(GameplayCameraManager::lastState(), "Die") << "recorded at once";
    Watch(0.9f);
    EXPECT_EQ(views->Now(), "PlayerCamera/3rdFree") << "0.9 s of unscaled time: not yet";
    Watch(0.2f);
    EXPECT_EQ(views->Now(), "PlayerCamera/Die") << "1 s of unscaled time, whatever the time scale";
    engine::Time::SetTimeScale(1.0f);

    GameplayCameraManager::CameraWin();
    Watch(0.1f);
    EXPECT_EQ(views->Now(), "MapCamera/Win");
    // Going from 3rdFree to Die changes the child inside PlayerCamera and does not activate
    // another camera on the brain, so it adds no entry here.
    EXPECT_EQ(views->activated, (std::vector<std::string>{"MapCamera", "PlayerCamera", "MapCamera"}));
    EXPECT_EQ(views->seen.back(), "MapCamera/Win");
}

TEST_F(RaceCamerasTest, ASkippedIntroGoesStraightToTheRunningView) {
    world->UseLevel(game::GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    ASSERT_TRUE(world->RunUntil(GameState::Ready, 10));
    Watch(0.5f);
    // Has to come while the first stop is still playing; a later skip would let the second stop
    // into stands.
    game::GameplayController::SkipIntro();
    Watch(3.0f);
    EXPECT_EQ(views->seen, (std::vector<std::string>{"MapCamera/ViewMap", "PlayerCamera/3rdFree"}));
    EXPECT_EQ(stands, std::vector<const engine::Transform*>{Stands("viewmap").front()}) << "no later stop plays";
    // Skipping must also release the fly-over camera from the stop it was following.
    EXPECT_EQ(FlyOverCamera()->follow.get(), nullptr);
}

// One zone preset and what touching it should do. The preset name also serves as the test's name
// suffix, so it is limited to letters, digits and underscores.
struct ZoneRow {
    const char* preset;
    /// The manager's state at once, and the live view a moment later.
    const char* state;
    const char* liveAfter;
};

class CameraZones : public RaceCamerasTest, public testing::WithParamInterface<ZoneRow> {};

TEST_P(CameraZones, ThePlayersCarSwitchesTheView) {
    const ZoneRow& row = GetParam();
    world->UseLevel(game::GameMode::Pvp, {0, 1, 2});
    ASSERT_NE(world->StartRace(), nullptr);
    // The zone is touched during play, once the intro views are over, so they cannot replace the
    // view under test.
    ASSERT_TRUE(world->RunUntil(GameState::Play, 15));
    Watch(0.1f);
    engine::TrackData data;
    data.name = "zones";
    // The zone lies at y = -50 and Contact is called by hand below, so the test does not wait for
    // the car to drive into it.
    data.objects.push_back({row.preset, {{"template", row.preset}, {"name", "zone"}, {"position", {0, -50, 0}}}});
    // Opened before Build and read after a frame, so warnings from building the zone and from its
    // first step both count.
    engine::LogCapture log;
    engine::GameObject* objects =
        game::TrackObjectBuilder::Build(*game::GameplayController::LevelMap()->gameObject(), data);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    ASSERT_NE(objects, nullptr);
    // Build returns a parent object, and the zone is its single child.
    ASSERT_EQ(objects->transform()->childCount(), 1);
    auto* zone = objects->transform()->GetChild(0)->gameObject()->GetComponent<game::ContactObject>();
    ASSERT_NE(zone, nullptr);

    ASSERT_TRUE(zone->Contact(*world->Car()));
    EXPECT_EQ(GameplayCameraManager::lastState(), row.state);
    // Longer than the 1 s the death view waits, so one wait serves the three presets.
    Watch(1.2f);
    EXPECT_EQ(views->Now(), row.liveAfter);
}

INSTANTIATE_TEST_SUITE_P(Presets, CameraZones,
                         testing::Values(ZoneRow{"CameraFlyZone", "Fly", "PlayerCamera/Fly"},
                                         ZoneRow{"CameraWinZone", "Win", "MapCamera/Win"},
                                         ZoneRow{"CameraDieZone", "Die", "PlayerCamera/Die"}),
                         [](const testing::TestParamInfo<ZoneRow>& info) { return std::string(info.param.preset); });

} // namespace
