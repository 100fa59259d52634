/*
 * Drives the map-side camera rig and the mini-map through short scenes and reads the resulting
 * poses. The fixture builds the rigs, and MakeView adds fly-over views that are found by a string
 * id; static calls on GameplayCameraManager then move the rig, and the tests look at its fly-over
 * camera. Since the manager and the table of views are reached through static calls, SetUp resets
 * process state before it builds anything. The mini-map cases build their own map and car and
 * compare the marker with the car's pose.
 */
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Transform.h"
#include "gameplay/RaceFixture.h"
#include "gameplay/cameras/CameraRigs.h"
#include "gameplay/cameras/MiniMapController.h"
#include "gameplay/cameras/ViewMapController.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::GameplayCameraManager;
using testing_support::CameraRigs;

class MapViewsTest : public testing_support::RaceTest {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        RaceTest::SetUp();
        rigs = CameraRigs::Make();
    }
    // Puts stop i at x = (i + 1) * 10, so the camera's x tells which stop is playing: 10 for the
    // first, 20 for the second. A pair in delays holds the wait before the stop and then the time
    // spent on it. An empty list gives a view without stops.
    game::ViewMapController* MakeView(const std::string& id, const std::vector<std::pair<float, float>>& delays) {
        // The scope stays open until the return, so id and points are filled in before it closes,
        // although the component is added first.
        engine::ActivationScope scope;
        auto* view = engine::GameObject::Create("View " + id)->AddComponent<game::ViewMapController>();
        view->id = id;
        for (std::size_t i = 0; i < delays.size(); ++i) {
            auto* stand = engine::GameObject::Create("Stop", view->transform());
            stand->transform()->SetPosition({static_cast<float>(i + 1) * 10, 5, 0});
            auto* track =
                engine::GameObject::Create("Track", view->transform())->AddComponent<engine::TweenAnimation>();
            // With autoPlay off, a track found playing was started by the fly-over.
            track->autoPlay = false;
            view->points.push_back({stand->transform(), track, delays[i].first, delays[i].second});
        }
        return view;
    }

    CameraRigs rigs;
};

TEST_F(MapViewsTest, AFlyOverPlaysItsStopsInOrderOnScaledTime) {
    // The first stop lasts from 0 to 1 s; the second waits 0.5 s and lasts from 1.5 to 2.5 s. The
    // checks below fall at 1.2, 1.7 and 2.7 s.
    game::ViewMapController* view = MakeView("viewmap", {{0, 1}, {0.5f, 1}});
    // A value other than 0 makes both changes visible: damping drops to 0 for the fly-over and
    // returns to 2 at its end.
    rigs.viewMapCamera->bodyDamping = 2;
    bool done = false;
    rigs.manager->StartCoroutine(GameplayCameraManager::IEViewMap([&] { done = true; }));
    // No frame has run yet: StartCoroutine itself carries the fly-over into its first stop.
    EXPECT_EQ(GameplayCameraManager::currentState(), "ViewMap");
    EXPECT_EQ(rigs.viewMapCamera->bodyDamping, 0);
    EXPECT_NEAR(rigs.viewMapCamera->transform()->position().x, 10, 1e-4f);
    EXPECT_EQ(rigs.viewMapCamera->follow.get(), view->points[0].cameraPosition.get());
    EXPECT_TRUE(view->points[0].trackPoint->IsPlaying());
    Seconds(1.2f);
    EXPECT_NEAR(rigs.viewMapCamera->transform()->position().x, 10, 1e-4f) << "waiting before the second stop";
    Seconds(0.5f);
    EXPECT_NEAR(rigs.viewMapCamera->transform()->position().x, 20, 1e-4f);
    EXPECT_FALSE(done);
    Seconds(1.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(rigs.viewMapCamera->bodyDamping, 2);
    EXPECT_FALSE(rigs.viewMapCamera->follow);
    EXPECT_FALSE(rigs.viewMapCamera->lookAt);
}

TEST_F(MapViewsTest, WithoutAMapRigOrAViewTheIntroEndsAtOnce) {
    bool done = false;
    rigs.manager->StartCoroutine(GameplayCameraManager::IEViewMap([&] { done = true; }));
    Step();
    EXPECT_TRUE(done) << "no fly-over registered";
    engine::DestroyImmediate(rigs.map->gameObject());
    done = false;
    rigs.manager->StartCoroutine(GameplayCameraManager::IEViewMap([&] { done = true; }));
    // Even without a map rig the callback waits for the next frame; it does not run inside
    // StartCoroutine.
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

TEST_F(MapViewsTest, ATakenIdKeepsTheFirstFlyOver) {
    engine::LogCapture log;
    game::ViewMapController* first = MakeView("viewcar", {});
    game::ViewMapController* second = MakeView("viewcar", {});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "View viewcar: id \"viewcar\" is already registered"), 1);
    // Disabling the view that lost the id must leave the winner's entry in place.
    second->SetEnabled(false);
    ASSERT_EQ(game::MapCameraController::viewMaps().count("viewcar"), 1u);
    EXPECT_EQ(game::MapCameraController::viewMaps().at("viewcar").get(), first);
}

TEST_F(MapViewsTest, WinStartsFromTheLastSeenPoseAndAimsAtTheWinPoint) {
    auto* win = engine::GameObject::Create("WinViewPoint");
    rigs.map->WinViewPoint = win->transform();
    // The brain's pose is the last one the player saw, and the fly-over camera has to take over
    // its position.
    rigs.brain->transform()->SetPositionAndRotation({3, 4, 5}, engine::Quaternion::Euler(0, 45, 0));
    GameplayCameraManager::CameraWin();
    EXPECT_EQ(rigs.map->drivenCamera->lookAt.get(), win->transform());
    EXPECT_EQ(rigs.viewMapCamera->transform()->position(), (engine::Vector3{3, 4, 5}));
    EXPECT_EQ(GameplayCameraManager::currentState(), "Win");
    EXPECT_EQ(GameplayCameraManager::lastState(), "Win");
    GameplayCameraManager::SetTargetFollow(rigs.brain->transform());
    EXPECT_EQ(rigs.map->drivenCamera->lookAt.get(), win->transform()) << "the map rig always aims at the win point";
}

// The car's rotation and the marker direction expected from it; only x and z are compared. The
// text in what becomes the test's name suffix, so it must be unique and hold just letters, digits
// and underscores.
struct Heading {
    const char* what;
    engine::Vector3 euler;
    engine::Vector3 markerForward;
};

class MiniMapHeadings : public MapViewsTest, public testing::WithParamInterface<Heading> {};

TEST_P(MiniMapHeadings, MarkersSitAboveThePlaneAndFaceTheCarsHeading) {
    engine::GameObject* mapObject = nullptr;
    game::MiniMapController* map = nullptr;
    {
        // The inner block closes this scope before the car is registered, with the map's fields
        // already set.
        engine::ActivationScope scope;
        mapObject = engine::GameObject::Create("MiniMap");
        map = mapObject->AddComponent<game::MiniMapController>();
        auto* plane = engine::GameObject::Create("Plane", mapObject->transform());
        plane->transform()->SetPosition({0, -50, 0});
        map->miniMap = plane->transform();
        auto* marker = engine::GameObject::Create("Marker", mapObject->transform());
        // Both marker slots share this inactive object, so the activeSelf check below shows that
        // the map switched the car's marker on.
        marker->SetActive(false);
        map->playerMarker = marker;
        map->otherMarker = marker;
        map->_cameraTransform = engine::GameObject::Create("MapCamera")->transform();
        map->_cameraTransform->SetPosition({0, 100, 0});
        map->lockCameraForward = true;
    }
    auto* car = engine::GameObject::Create("Car");
    car->transform()->SetPositionAndRotation({7, 2, 9}, engine::Quaternion::Euler(GetParam().euler));
    game::MiniMapController::RegisterTrack(car->transform(), true);
    Step();
    ASSERT_EQ(map->mapDatas.size(), 1u);
    engine::Transform* marker = map->mapDatas[0].point.get();
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    // The plane lies at -50 and the marker 1 above it; the car's own height of 2 plays no part.
    EXPECT_NEAR(marker->position().y, -49, 1e-4f);
    EXPECT_NEAR(marker->position().x, 7, 1e-4f);
    const engine::Vector3 forward = marker->forward();
    EXPECT_NEAR(forward.x, GetParam().markerForward.x, 1e-3f);
    EXPECT_NEAR(forward.z, GetParam().markerForward.z, 1e-3f);
    EXPECT_NEAR(map->_cameraTransform->position().x, 7, 1e-4f);
    // The map camera takes the car's x but keeps its own height.
    EXPECT_NEAR(map->_cameraTransform->position().y, 100, 1e-4f);
    // A car pointing straight up has a zero-length heading on the ground plane, and normalizing
    // that could put NaN into the rotation.
    EXPECT_FALSE(std::isnan(map->_cameraTransform->rotation().w));

    engine::DestroyImmediate(car);
    Step(); // a car that is gone is skipped
    EXPECT_NEAR(marker->position().x, 7, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MiniMapHeadings,
                         testing::Values(Heading{"turned_45", {0, 45, 0}, {0.70710677f, 0, 0.70710677f}},
                                         // Straight up: no heading, the marker keeps its rotation.
                                         Heading{"straight_up", {-90, 0, 0}, {0, 0, 1}}),
                         [](const testing::TestParamInfo<Heading>& info) { return std::string(info.param.what); });

} // namespace
