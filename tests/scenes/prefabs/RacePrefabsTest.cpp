// The car of every vehicle model and the level object of every map, built from
// the shipped content, and what bad content gives.
#include "data/content/ContentLoader.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefabs.h"
#include "engine/vehicle/RaycastVehicleController.h"
#include "gameplay/GameLayers.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/ai/WayPointContainer.h"
#include "gameplay/track/LevelMap.h"
#include "gameplay/track/TrackGeometry.h"
#include "scenes/prefabs/CarPrefab.h"
#include "scenes/prefabs/Prefabs.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Loads the shipped vehicle and map tables, builds each entry through the prefab registry, and
// checks for the components, tags and references the race code looks up. The fixture sets up the
// layers and registers the prefabs once the engine is up, so a test can build by resource name.
// BadContentTest extends it by moving the asset root to a temporary directory, where a test writes
// small JSON resources, builds from them, and reads both the object and the captured log. A
// resource that cannot be used gives null, while a single wrong field gives a fallback value.
class RacePrefabsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::ConfigureGameLayers();
        game::RegisterPrefabs();
    }
};

TEST_F(RacePrefabsTest, EveryVehicleHasACar) {
    const auto vehicles = game::ContentLoader::LoadVehicleDatas();
    ASSERT_TRUE(vehicles);
    // The exact count guards the loop: over an empty list it would run no pass and the test would
    // succeed having checked nothing. Adding a vehicle to the content means changing this number.
    ASSERT_EQ(vehicles->list.size(), 9u);
    for (const auto& vehicle : vehicles->list) {
        // The checks below are the same lines for each vehicle, so the trace is what tells which
        // model failed.
        SCOPED_TRACE(vehicle->model);
        engine::GameObject* car = engine::Prefabs::Instantiate(vehicle->model);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->tag(), "Player");
        EXPECT_EQ(car->layer(), engine::PhysicsLayers::NameToLayer("Player"));
        EXPECT_NE(car->GetComponent<engine::Rigidbody>(), nullptr);
        auto* controller = car->GetComponent<engine::RaycastVehicleController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->wheels().size(), 4u);
        EXPECT_NE(car->transform()->Find("Body")->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_NE(car->GetComponent<game::AIPointController>(), nullptr);
        auto* driver = car->GetComponent<game::AutoPilot>();
        ASSERT_NE(driver, nullptr);
        EXPECT_GT(driver->botSpeedMultiByLevelDistance.length(), 0) << "an empty curve would stop the bots";
        // The layer fields are masks. Zero is what a list of unknown layer names gives, as the
        // bad-content car shows, so a non-zero value means at least one name was resolved.
        EXPECT_NE(driver->obstacleLayer, 0u);
        EXPECT_NE(car->GetComponent<game::AIPointController>()->roadLayer, 0u);
        EXPECT_EQ(car->GetComponentsInChildren<engine::MeshRenderer>().size(), 6u) << "body, glass, four wheels";
        EXPECT_EQ(driver->contactBody->name(), "Body");
    }
}

TEST_F(RacePrefabsTest, BothMapsBuildTheirLevelObject) {
    struct Case {
        const char* map;
        bool loop;
        std::size_t slots, checkpoints;
    };
    for (const Case c : {Case{"Maps/TestLoop", true, 8, 6}, Case{"Maps/TestSprint", false, 6, 3}}) {
        SCOPED_TRACE(c.map);
        engine::GameObject* level = engine::Prefabs::Instantiate(c.map);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->tag(), "Level");
        EXPECT_NE(level->GetComponent<engine::TrackGeometry>(), nullptr);
        auto* map = level->GetComponent<game::LevelMap>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->startPositions.size(), c.slots);
        EXPECT_EQ(map->checkPoints.size(), c.checkpoints);
        EXPECT_TRUE(map->teleportCheckPoint);
        EXPECT_EQ(map->startCarControl, -1);
        auto* path = map->wayPointContainer();
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(path->isLoopPath, c.loop);
        EXPECT_GT(path->length, 400);
        for (const auto& slot : map->startPositions) {
            // Starts below zero so that a lookup which leaves the distance unwritten fails the
            // first check instead of passing by luck.
            float distance = -1;
            path->GetClosestPoint(slot->position(), distance);
            EXPECT_GT(distance, 0) << "every slot anchors on lap 0, ahead of the line's start";
            // On a loop, a slot just behind the start would project onto the end of the line, at a
            // distance near the full length, which is over 400. The upper bound catches that case,
            // where the check above zero alone would accept it.
            EXPECT_LT(distance, 60);
        }
        EXPECT_NE(map->centerPosition->position(), engine::Vector3::zero()) << "centred on the grid";
    }
}

class BadContentTest : public RacePrefabsTest {
protected:
    void SetUp() override {
        // The prefabs are registered while the root is still the shipped one. Maps written later
        // by a test are still found by name, so their files are read on Instantiate and not on
        // registration.
        RacePrefabsTest::SetUp();
        // The assets root is shared by the whole process. It is remembered before the change and
        // put back in TearDown, or later tests would look for their content in a deleted
        // directory.
        original = engine::Resources::AssetsRoot();
        engine::Resources::SetAssetsRoot(assets.path());
        // An output file stream does not create directories, so without these two Write would
        // produce no file and every build would fail for the wrong reason.
        std::filesystem::create_directories(assets.path() / "Resources" / "Cars");
        std::filesystem::create_directories(assets.path() / "Resources" / "Maps");
    }
    void TearDown() override {
        engine::Resources::SetAssetsRoot(original);
        RacePrefabsTest::TearDown();
    }
    void Write(const std::string& resource, const std::string& text) {
        // The stream is a temporary that is closed at the end of the statement, so the text is on
        // disk before the next line asks for the resource.
        std::ofstream(assets.path() / "Resources" / (resource + ".json")) << text;
    }
    testing_support::TempDir assets;
    std::filesystem::path original;
};

// One JSON member without enclosing braces, to be spliced into a larger object. It supplies the
// four wheels a car must have, so that only the other fields are under test.
constexpr const char* kFourWheels =
    R"("wheels": [{"position": [-0.8, 0.3, 1.3]}, {"position": [0.8, 0.3, 1.3]}, {"position": [-0.8, 0.3, -1.3]}, {"position": [0.8, 0.3, -1.3]}])";

TEST_F(BadContentTest, CarModels) {
    engine::LogCapture log;
    EXPECT_EQ(game::BuildCar("Cars/missing"), nullptr);
    EXPECT_TRUE(log.Contains("Cars/missing"));

    Write("Cars/three", R"({"wheels": [{}, {}, {}]})");
    EXPECT_EQ(game::BuildCar("Cars/three"), nullptr);
    EXPECT_TRUE(log.Contains("exactly four wheels"));

    // Wheels aside, each field is wrong in its own way: text for a number, a zero angle, a short
    // range, an unknown layer, an empty curve. The car must still be built. The fragment follows
    // the trailing comma, and the last brace closes the object.
    Write("Cars/odd", std::string(R"({"mass": "heavy", "autoPilot": {"turnMaxAngleValue": 0, "trackDistance": "far",
        "maxAimDriveRange": 2, "obstacleLayer": ["Nowhere"], "botSpeedMultiByLevelDistance": []},
        "vehicle": {"maxSpeed": "fast"}, )") +
                          kFourWheels + "}");
    // Forgets the messages of the two failed builds, so the key checks below can be met by this
    // car alone.
    log.Clear();
    engine::GameObject* car = game::BuildCar("Cars/odd");
    ASSERT_NE(car, nullptr);
    auto* driver = car->GetComponent<game::AutoPilot>();
    EXPECT_EQ(driver->turnMaxAngleValue, 35);
    EXPECT_EQ(driver->trackDistance, 40);
    // The 2 in the file does not come through: the driver holds 10 and the log names the key. The
    // zero angle likewise ends as 35.
    EXPECT_EQ(driver->maxAimDriveRange, 10);
    EXPECT_EQ(driver->obstacleLayer, 0u);
    EXPECT_EQ(driver->botSpeedMultiByLevelDistance.Evaluate(0.5f), 1) << "an empty curve reads as 1";
    EXPECT_EQ(car->GetComponent<engine::Rigidbody>()->mass(), 1200);
    EXPECT_EQ(car->GetComponent<engine::RaycastVehicleController>()->maxSpeed(), 180);
    // Looks for the resource, a colon and the quoted key, as in Cars/odd: "mass". The empty curve
    // is not in this list, so a message for it is neither required nor ruled out.
    for (const char* key :
         {"mass", "turnMaxAngleValue", "trackDistance", "maxAimDriveRange", "obstacleLayer", "maxSpeed"})
        EXPECT_TRUE(log.Contains(std::string("Cars/odd: \"") + key + "\"")) << key;
}

TEST_F(BadContentTest, Maps) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Prefabs::Instantiate("Maps/Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Maps/Nowhere"));
    // A closed line with a single point has no length to build a track from, so the whole map is
    // refused.
    Write("Maps/Broken", R"({"closed": true, "centreLine": [[0, 0, 0]]})");
    EXPECT_EQ(engine::Prefabs::Instantiate("Maps/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Maps/Broken"));

    // Three points 50 apart make a usable open track. One levelMap field has the wrong type and
    // its neighbour is valid, which shows that a bad field does not spoil the one beside it.
    Write("Maps/Short", R"({"closed": false, "centreLine": [[0, 0, 0], [0, 0, 50], [0, 0, 100]],
        "levelMap": {"teleportCheckPoint": "yes", "startCarControl": 3}})");
    log.Clear();
    engine::GameObject* level = engine::Prefabs::Instantiate("Maps/Short");
    ASSERT_NE(level, nullptr);
    auto* map = level->GetComponent<game::LevelMap>();
    EXPECT_EQ(map->wayPointContainer()->Count(), 3) << "no racing line: the centre line";
    EXPECT_FALSE(map->teleportCheckPoint);
    EXPECT_TRUE(log.Contains("Maps/Short: levelMap.teleportCheckPoint"));
    EXPECT_EQ(map->startCarControl, 3);
    // The file does not mention this field, so -1 is the value a map has when its content leaves
    // it out.
    EXPECT_EQ(map->cameraTrackDistance, -1);
}

} // namespace
