// City traffic on TestCity's real navigation mesh and physics.
#include "gameplay/traffic/CityTraffic.h"

#include "data/config/GameConfig.h"
#include "data/content/ContentLoader.h"
#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameplay/GameLayers.h"
#include "gameplay/effects/EffectObjectTypes.h"
#include "gameplay/track/LevelObject.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/traffic/AICityCar.h"
#include "gameplay/traffic/CityCarBodyColorSetter.h"
#include "gameplay/traffic/TrafficController.h"
#include "gameplay/traffic/TrafficObjectTypes.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>

namespace {

using engine::GameObject;
using engine::Vector3;
using game::AICityCar;
using State = game::AICityCar::State;

/// Counts the contacts a car gets from other bodies.
class BodyContacts final : public engine::Component {
    ENGINE_COMPONENT(BodyContacts)

public:
    int hits = 0;
    // A collider without a rigidbody, such as a wall, leaves the field empty and is not counted.
    // Only the start of a contact counts, so a body that stays pressed to the car adds one.
    void OnCollisionEnter(const engine::Collision& collision) override { hits += collision.rigidbody ? 1 : 0; }
};

// Builds the city level with its traffic objects for each test, but leaves the spawning of cars to
// the test. The helpers swap the network for a small one, list the active cars and step the
// engine.
class CityTrafficTest : public testing_support::EngineTest {
protected:
    // Layers and object types are registered before the level that uses them is built, and the
    // fixed seed makes the random choices repeatable. A failed assertion here keeps the test body
    // from running, so tests can use the three pointers unchecked.
    void SetUp() override {
        EngineTest::SetUp();
        game::ConfigureGameLayers();
        game::RegisterTrafficObjectTypes();
        game::RegisterEffectObjectTypes();
        engine::Random::InitState(11);
        level = game::BuildLevelObject("Maps/TestCity");
        ASSERT_TRUE(level);
        GameObject* traffic = game::BuildCityTraffic(*level, "Maps/TestCity");
        ASSERT_TRUE(traffic);
        controller = traffic->GetComponent<game::TrafficController>();
        network = traffic->GetComponent<game::CityPointController>();
        ASSERT_TRUE(controller && network && engine::Navigation::Get()->navMesh());
    }
    // These are static and would carry over into the next test, so they are emptied even though
    // only one test fills them.
    void TearDown() override {
        game::DataManager::GameConfig.reset();
        game::DataManager::PaintDatas.reset();
        EngineTest::TearDown();
    }
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest step, so a product that lands just under a whole
        // number does not lose one: 0.1 s gives 5 steps.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) engine->Step(0.02f);
    }
    /// Replaces the network: one point per entry, with the indices it leads to.
    void UseNetwork(const std::vector<std::pair<Vector3, std::vector<int>>>& points) {
        // Only the list is emptied; the old point objects stay under the network. The new links
        // are indices into the new list, so {1} means its second entry.
        network->trafficPointDatas.clear();
        for (const auto& [position, next] : points) {
            auto* point =
                GameObject::Create("Test" + std::to_string(network->trafficPointDatas.size()), network->transform());
            point->transform()->SetPosition(position);
            network->trafficPointDatas.push_back({engine::Ref<engine::Transform>(point->transform()), next});
        }
    }
    std::vector<AICityCar*> Cars() const {
        std::vector<AICityCar*> cars;
        for (int i = 0; i < controller->transform()->childCount(); ++i) {
            GameObject* child = controller->transform()->GetChild(i)->gameObject();
            // The activity check passes over children that are switched off, so only cars that are
            // out driving are listed.
            if (auto* car = child->GetComponent<AICityCar>(); car && child->activeSelf()) cars.push_back(car);
        }
        return cars;
    }
    /// On a two-point network, the car spawned on point 0 (point 1 excluded by the radius).
    AICityCar* SpawnOne() {
        // Point 1 is the centre itself, at distance 0 and so inside the radius of 1. That leaves
        // point 0 for the car. The result is nullptr if no car was put there, so callers assert on
        // it.
        controller->CreateVehicle(1, network->trafficPointDatas[1].point->position(), 1);
        for (AICityCar* car : Cars()) {
            if (car->currentPoint.point.get() == network->trafficPointDatas[0].point.get()) return car;
        }
        return nullptr;
    }
    /// A straight run up the right straight's inner lane and back.
    void UseTwoPoints() { UseNetwork({{{42, 0, -40}, {1}}, {{42, 0, 40}, {0}}}); }
    /// The map's point ids are lane * 1000 + k, kept in the points' names ("Point1005").
    int Lane(int index) const {
        // "Point1005" gives 1005 and so lane 1. This works only for the map's own points: a name
        // without digits from its sixth character on, like "Test0" or "DeadEnd0", makes stoi
        // throw.
        return std::stoi(network->trafficPointDatas[static_cast<std::size_t>(index)].point->name().substr(5)) / 1000;
    }
    int IndexOf(const engine::Transform* point) const {
        for (std::size_t i = 0; i < network->trafficPointDatas.size(); ++i) {
            if (network->trafficPointDatas[i].point.get() == point) return static_cast<int>(i);
        }
        return -1;
    }

    // The scene owns these objects; the fixture only points at them.
    GameObject* level = nullptr;
    game::TrafficController* controller = nullptr;
    game::CityPointController* network = nullptr;
};

// TestCity's lanes: x = 44 and 48 run up the right straight, x = 36 and 32 down it; crates stand in
// the medians.
TEST_F(CityTrafficTest, SixtySecondsOfTrafficFollowTheNetwork) {
    // The capture has to be in place before the cars drive, as the warning is counted at the end.
    engine::LogCapture log;
    const std::size_t loopPoints = network->trafficPointDatas.size();
    // A dead end in the right straight's median between the grid and the crates, apart from the loop:
    // D0 -> D1 -> D2, which leads nowhere.
    const int d0 = static_cast<int>(loopPoints);
    // The points stand at z = -30, -16 and -2. Each links to the index after it, and the third has
    // an empty list, which is the dead end.
    for (int i = 0; i < 3; ++i) {
        auto* point = GameObject::Create("DeadEnd" + std::to_string(i), network->transform());
        point->transform()->SetPosition({40, 0, -30.0f + 14 * i});
        network->trafficPointDatas.push_back({engine::Ref<engine::Transform>(point->transform()),
                                              i < 2 ? std::vector<int>{d0 + i + 1} : std::vector<int>{}});
    }
    controller->CreateVehicle({37, 0.5f, 10}, 30); // the game's call: 20 cars by default
    std::vector<AICityCar*> cars = Cars();
    ASSERT_EQ(cars.size(), 20u);
    // The dead-end car drives from D0 (the loop's points are all taken from other places).
    auto* deadEnd = engine::Instantiate(controller->templates.front().get(), controller->transform());
    // The clone is put on D0 before it is switched on, and is given its point before Run sends it
    // off from there.
    deadEnd->transform()->SetPosition(network->trafficPointDatas[static_cast<std::size_t>(d0)].point->position());
    deadEnd->SetActive(true);
    AICityCar* stuck = deadEnd->GetComponent<AICityCar>();
    stuck->currentPoint = network->trafficPointDatas[static_cast<std::size_t>(d0)];
    stuck->Run();
    cars.push_back(stuck);

    std::map<AICityCar*, int> last;
    // Keeps the index of the point each car was last seen with, so that a change can be checked
    // against the links of the point before it.
    for (AICityCar* car : cars) last[car] = IndexOf(car->currentPoint.point.get());
    int destinations = 0, laneChanges = 0;
    const engine::NavMesh* mesh = engine::Navigation::Get()->navMesh();
    // 60 s at 50 steps a second, 3000 steps in all. Looking after every step catches each change
    // of point as it happens.
    for (int step = 0; step < 60 * 50; ++step) {
        engine->Step(0.02f);
        for (AICityCar* car : cars) {
            const int now = IndexOf(car->currentPoint.point.get());
            if (now != last[car]) {
                const auto& allowed = network->trafficPointDatas[static_cast<std::size_t>(last[car])].forwardConnect;
                ASSERT_NE(std::find(allowed.begin(), allowed.end(), now), allowed.end())
                    << car->name() << " went from " << last[car] << " to " << now;
                ++destinations;
                // The dead-end car is left out because its points' names carry no lane number.
                if (car != stuck && Lane(last[car]) != Lane(now)) ++laneChanges;
                last[car] = now;
            }
            // Only a driving car has to be on the mesh; one that has been knocked about is under
            // physics and may leave it.
            if (car->state == State::Run) {
                ASSERT_TRUE(mesh->IsOnMesh(car->transform()->position())) << car->name() << " left the mesh";
            }
        }
    }
    // The total over all cars must pass 400, which is about 20 points for each of the 20 loop
    // cars, or one every 3 s.
    EXPECT_GT(destinations, 20 * 20) << "every car keeps driving";
    EXPECT_GT(laneChanges, 0);
    for (AICityCar* car : cars) {
        if (car != stuck) {
            EXPECT_EQ(car->state, State::Run);
        }
    }
    EXPECT_EQ(stuck->state, State::Idle);
    EXPECT_EQ(IndexOf(stuck->currentPoint.point.get()), d0 + 2);
    // The last entry of the list is D2, as the dead end was added after the loop's points. The car
    // may stop a little short of it.
    EXPECT_LT(Vector3::Distance(stuck->transform()->position(), network->trafficPointDatas.back().point->position()),
              8.0f);
    EXPECT_LT(stuck->GetComponent<engine::NavMeshAgent>()->velocity().magnitude(), 0.1f) << "standing";
    // Exactly one warning: a car that stands at a dead end must not log again on each step.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no forward connection"), 1);
}

TEST_F(CityTrafficTest, SpawnsOneCarPerPointStrictlyOutsideTheRadiusInItsOwnColour) {
    game::DataManager::GameConfig = std::make_shared<game::GameConfig>();
    game::DataManager::PaintDatas = game::ContentLoader::LoadPaintDatas();
    ASSERT_TRUE(game::DataManager::PaintDatas && !game::DataManager::PaintDatas->list.empty());
    // 12 points on the right straight more than 20 m from the centre, one exactly at 20, two inside.
    const Vector3 centre{44, 0, 0};
    std::vector<std::pair<Vector3, std::vector<int>>> points;
    // Gives z = 24, 32 and so on to 64, and the same on the negative side. The nearest pair is
    // about 24.1 m from the centre, clear of the 20 m limit.
    for (int i = 0; i < 6; ++i) {
        points.push_back({{42, 0, 24.0f + 8 * i}, {}});
        points.push_back({{42, 0, -24.0f - 8 * i}, {}});
    }
    // Its distance is exactly 20, so it tells a strict comparison from one that lets the limit
    // itself in.
    points.push_back({{44, 0, 20}, {}});
    points.push_back({{42, 0, 5}, {}});
    points.push_back({centre, {}});
    UseNetwork(points);
    controller->CreateVehicle(centre, 20);
    // The count keeps the number asked for, even though only 12 points are free to take a car.
    EXPECT_EQ(controller->vehicleCount, 20);
    const std::vector<AICityCar*> cars = Cars();
    ASSERT_EQ(cars.size(), 12u);
    std::set<const engine::Transform*> used;
    const auto& paints = game::DataManager::PaintDatas->list;
    const GameObject* original = controller->templates.front().get();
    // Holding the template's material and a copy of its colour shows later whether painting a car
    // wrote through to the material that the clones start with.
    const engine::MaterialPtr shared =
        original->transform()->Find("Visual")->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial;
    const engine::Color before = shared->color;
    Seconds(0.1f);
    for (AICityCar* car : cars) {
        const engine::Transform* point = car->currentPoint.point.get();
        // The insert reports false when the point is already in the set, that is, when two cars
        // share it.
        EXPECT_TRUE(used.insert(point).second) << "each point holds one car";
        EXPECT_GT(Vector3::Distance(point->position(), centre), 20.0f);
        EXPECT_TRUE(car->CompareTag(AICityCar::cityCarTag));
        auto* renderer = car->transform()->Find("Visual")->gameObject()->GetComponent<engine::MeshRenderer>();
        EXPECT_NE(renderer->sharedMaterial, shared) << "a car paints its own material";
        const engine::Color painted = renderer->sharedMaterial->GetColor("_Color");
        // The colour must match an entry of the paint list exactly, so a blend or a default colour
        // would fail.
        EXPECT_TRUE(std::any_of(paints.begin(), paints.end(), [&](const auto& p) { return p->color == painted; }));
    }
    EXPECT_EQ(shared->color, before) << "the template's material is left alone";
}

TEST_F(CityTrafficTest, AContactCannotCutAnExplosionShort) {
    UseTwoPoints();
    AICityCar* car = SpawnOne();
    ASSERT_TRUE(car);
    Seconds(1);
    ASSERT_EQ(car->state, State::Run);
    auto* contacts = car->gameObject()->AddComponent<BodyContacts>();
    car->Explosion(1000000, 0);
    EXPECT_EQ(car->state, State::Explosion);
    auto* body = car->GetComponent<engine::Rigidbody>();
    // A kinematic body ignores forces, so it has to be released for the blast to throw it.
    EXPECT_FALSE(body->isKinematic());
    Seconds(0.1f);
    EXPECT_GT(body->velocity().y, 5.0f) << "thrown up from below";
    car->Explosion(1000000, 0); // a second blast while exploding changes nothing
    // A crate falls on it as it lands.
    auto* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition(car->transform()->position() + Vector3{0, 3, 0});
    crate->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1.5f});
    crate->AddComponent<engine::Rigidbody>()->SetMass(300);
    // Starts at 0.1 because that much has already been run since the first blast.
    float seconds = 0.1f;
    // Stops 0.1 s short of the full 5 s, so summed rounding errors cannot push the last check past
    // the end of the explosion.
    while (seconds < 4.9f) {
        engine->Step(0.02f);
        seconds += 0.02f;
        ASSERT_EQ(car->state, State::Explosion) << "at " << seconds << " s";
    }
    // Without a hit the loop above would have proved nothing about contacts.
    EXPECT_GT(contacts->hits, 0) << "the crate hit it";
    Seconds(0.3f);
    EXPECT_NE(car->state, State::Explosion) << "5 s after the first blast it drives again";
}

TEST_F(CityTrafficTest, APushedCarDrivesOnHalfASecondAfterComingToRest) {
    UseTwoPoints();
    AICityCar* car = SpawnOne();
    ASSERT_TRUE(car);
    Seconds(1);
    auto* agent = car->GetComponent<engine::NavMeshAgent>();
    // A copy, to compare with the agent's destination once the car has recovered.
    const Vector3 destination = agent->destination();
    // A heavy crate slides into its side.
    auto* crate = GameObject::Create("Crate");
    // The car drives along z, so a crate coming from 5 m away along x strikes its side. With
    // gravity off it stays level on the way.
    crate->transform()->SetPosition(car->transform()->position() + Vector3{-5, 1, 0});
    crate->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1.5f});
    auto* push = crate->AddComponent<engine::Rigidbody>();
    push->SetMass(800);
    push->SetUseGravity(false);
    push->SetVelocity({15, 0, 0});
    // -1 stands for "has not happened yet" in both times.
    float now = 0, lastContact = -1, resumed = -1;
    while (now < 8 && resumed < 0) {
        // A contact time that rises during the step means the car was touched in that step, which
        // is how the loop finds the last contact.
        const float before = car->contactTime;
        engine->Step(0.02f);
        now += 0.02f;
        if (car->state == State::Contact && car->contactTime > before) lastContact = now;
        // Once the car has been hit the crate is taken away, or it could go on touching the car
        // and keep it from recovering. Clearing the pointer keeps it from being destroyed twice.
        if (lastContact > 0.3f && crate) {
            engine::DestroyImmediate(crate);
            crate = nullptr;
        }
        // The car is also in Run before the crate arrives, so a contact must have been seen first.
        if (lastContact > 0 && car->state == State::Run) resumed = now;
    }
    ASSERT_GT(lastContact, 0) << "the crate hit the car";
    ASSERT_GT(resumed, 0);
    // The small allowance covers rounding in the summed step times.
    EXPECT_GE(resumed - lastContact, 0.5f - 0.001f);
    EXPECT_TRUE(agent->isActiveAndEnabled());
    EXPECT_EQ(agent->destination(), destination);
    // Index 1 is the point it was heading for before the hit, so the contact has not made it
    // choose another.
    EXPECT_EQ(IndexOf(car->currentPoint.point.get()), 1);
    const float left = agent->remainingDistance();
    Seconds(2);
    EXPECT_LT(agent->remainingDistance(), left - 5) << "it drives on to the same point";
}

TEST_F(CityTrafficTest, ACarPressedToAWallStaysInContact) {
    UseTwoPoints();
    AICityCar* car = SpawnOne();
    ASSERT_TRUE(car);
    Seconds(1);
    // A wall just right of the car; a crate shoves the car from the left, then the car is held against the wall.
    const Vector3 at = car->transform()->position();
    auto* wall = GameObject::Create("Wall");
    // The wall is 1 m thick, so its near face is 1.7 m to the right of the car's centre. Its 30 m
    // length keeps the car from sliding past an end.
    wall->transform()->SetPosition(at + Vector3{2.2f, 1, 0});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 30});
    auto* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition(at + Vector3{-4, 1, 0});
    crate->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1.5f});
    auto* push = crate->AddComponent<engine::Rigidbody>();
    push->SetMass(800);
    push->SetUseGravity(false);
    push->SetVelocity({10, 0, 0});
    auto* body = car->GetComponent<engine::Rigidbody>();
    int held = 0;
    const int steps = 250;
    for (int step = 0; step < steps; ++step) {
        if (car->state == State::Contact) {
            // The push is given anew before each step, since a force acts for one step only. It
            // holds the car against the wall after the crate is gone.
            body->AddForce({25000, 0, 0});
            // Counts steps in contact while the crate is there and removes it on the eleventh, so
            // that the wall alone has to keep the contact going.
            if (crate && ++held > 10) { // the crate has done its job
                engine::DestroyImmediate(crate);
                crate = nullptr;
            }
        }
        engine->Step(0.02f);
        // The first 51 steps, about a second, are left for the impact. The remaining 199 last
        // nearly 4 s, far longer than the half second after which a car at rest would drive on.
        if (step > 50) {
            ASSERT_EQ(car->state, State::Contact) << "step " << step;
        }
    }
    EXPECT_FALSE(crate) << "the crate hit the car and was taken away; the wall alone held it";
    EXPECT_LT(std::fabs(body->velocity().x), 1.0f) << "held at the wall, not pushed through it";
}

TEST_F(CityTrafficTest, BackOnItsAgentACarOffTheMeshIsWarpedBackOrIdles) {
    struct Case {
        const char* name;
        Vector3 thrownTo;
        State after;
    };
    // Both places are off the mesh. What differs is the distance: from the first the car can be
    // brought back, from the second there is no mesh near enough.
    const std::vector<Case> cases = {
        {"20 m off the road: back on the mesh", {70, 0.2f, 0}, State::Run},
        {"far beyond the ground: it stands", {400, 0.2f, 0}, State::Idle},
    };
    UseTwoPoints();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AICityCar* car = SpawnOne();
        ASSERT_TRUE(car);
        Seconds(0.2f);
        // A blast without force puts the car in the explosion state without flinging it, so the
        // test alone decides where it goes.
        car->Explosion(0, 0);
        auto* body = car->GetComponent<engine::Rigidbody>();
        // Without gravity and with its speed set to zero, the car stays where it was moved until
        // the explosion is over.
        body->SetUseGravity(false);
        body->MovePosition(c.thrownTo);
        body->SetVelocity(Vector3::zero());
        // Runs just past the 5 s an explosion lasts, so the car has already tried to return to its
        // agent.
        Seconds(5.2f);
        EXPECT_EQ(car->state, c.after);
        if (c.after == State::Run) {
            EXPECT_TRUE(engine::Navigation::Get()->navMesh()->IsOnMesh(car->transform()->position()));
        }
        // Removed at once, so that point 0 is free and SpawnOne finds the new car in the next
        // case.
        engine::DestroyImmediate(car->gameObject());
    }
}

// Needs no engine fixture, as it only parses JSON and reads the log.
TEST(TrafficNetworkTest, BadLinksAndRepeatedIdsAreDroppedAtLoad) {
    const nlohmann::json map = nlohmann::json::parse(R"({
        "centreLine": [[0, 0, 0], [0, 0, 50], [50, 0, 50]],
        "traffic": [
            {"id": 1, "position": [0, 0, 0], "next": [2, 1, 7]},
            {"id": 2, "position": [0, 0, 10], "rotation": [0, 90, 0], "next": [3, 1]},
            {"id": 1, "position": [5, 0, 5], "next": [2]},
            {"id": 3, "position": [0, 0, 20], "next": [3]}
        ],
        "cityTraffic": {"cars": ["CityCarSedan", 4]}
    })");
    engine::LogCapture log;
    std::string error;
    const auto data = engine::TrackData::FromJson(map, error, "Maps/Bad");
    ASSERT_TRUE(data) << error;
    struct Expected {
        int id;
        std::vector<int> next;
    };
    // Point 1 asks for 2, 1 and 7 and keeps only 2, since 1 is itself and 7 does not exist. The
    // second entry with id 1 is dropped whole, so the link from 2 to 1 still means the first.
    // Point 3 linked only to itself and ends with no links, but stays in the list.
    const std::vector<Expected> expected = {{1, {2}}, {2, {3, 1}}, {3, {}}};
    ASSERT_EQ(data->traffic.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(data->traffic[i].id, expected[i].id);
        EXPECT_EQ(data->traffic[i].next, expected[i].next) << "point " << expected[i].id;
    }
    // A point without a rotation is kept apart from one that gives a rotation, so the field is
    // empty here and not zero.
    EXPECT_FALSE(data->traffic[0].rotation);
    ASSERT_TRUE(data->traffic[1].rotation);
    EXPECT_EQ(*data->traffic[1].rotation, Vector3(0, 90, 0));
    for (const char* line :
         {"Maps/Bad: traffic point 1 links to itself", "Maps/Bad: traffic point 1 links to an unknown point (7)",
          "Maps/Bad: traffic point 1 repeats an id", "Maps/Bad: traffic point 3 links to itself"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    ASSERT_TRUE(data->cityTraffic);
    // The 4 in the list is not a name and is passed over; the valid entry beside it stays.
    EXPECT_EQ(data->cityTraffic->cars, std::vector<std::string>{"CityCarSedan"});
    // Three points are enough for a valid map, so the result can be read directly, and the traffic
    // block is optional.
    EXPECT_FALSE(engine::TrackData::FromJson(
                     nlohmann::json::parse(R"({"centreLine": [[0, 0, 0], [0, 0, 50], [50, 0, 50]]})"), error)
                     ->cityTraffic)
        << "no block, no traffic";
}

} // namespace
