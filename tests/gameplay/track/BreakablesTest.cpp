/*
 * Checks that crates and props break once, push once and count once, however many colliders or
 * blasts reach them. Objects are written as JSON and go through the track data parser and the
 * object builder, so the tests run on what a map would produce. The chain test drives the player's
 * car in a full race into a row of crates and compares three tallies: each crate's own contact
 * event, the objects the car's feedback hands on, and the box count in the player's statistics.
 * The other tests need no race: they set off a blast or a break directly and look at velocities
 * and pieces.
 */
#include "gameplay/track/Breakables.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/core/GameState.h"
#include "gameplay/RaceFixture.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/player/Statistics.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/ContactFeedback.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackObjectBuilder.h"
#include "support/game/RaceWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using engine::Vector3;
using nlohmann::json;

namespace {

/// Builds `objects` as the placed objects of a map named "Maps/Crates" under `root`.
engine::GameObject* BuildObjects(engine::GameObject& root, const json& objects) {
    // Only the objects vary; an open centre line of two points serves as the rest of the map.
    json map = {{"closed", false}, {"centreLine", {{0, 0, 0}, {0, 0, 100}}}, {"objects", objects}};
    std::string error;
    auto data = engine::TrackData::FromJson(map, error, "Maps/Crates");
    return game::TrackObjectBuilder::Build(root, *data);
}

class BreakablesTest : public testing_support::RaceTest {
protected:
    engine::GameObject* Build(const json& objects) {
        return BuildObjects(*engine::GameObject::Create("Crates"), objects);
    }
};

json Crate(const std::string& name, engine::Vector3 at) {
    return {
        {"template", "Crate"}, {"name", name}, {"position", {at.x, at.y, at.z}}, {"settings", {{"hitTime", 99999}}}};
}

// The race's own player car, with its contact handler and relays, rams the
// first of five crates in a row across TestRing's straight, each within the
// blast of the next; one more stands off the blast layers.
class CrateChainTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = std::make_unique<testing_support::RaceWorld>(*engine);
        // A destruction level: the player's statistics count boxes.
        world->UseLevel(game::GameMode::Destroy, {50, 40, 30});
        // A fatal failure in SetUp makes the test framework skip the test body but still run
        // TearDown, so the tests can rely on a race in play.
        ASSERT_NE(world->StartRace(), nullptr);
        ASSERT_TRUE(world->RunUntil(Base::GameState::Play, 30));
        world->Brake();
        // Bots are stopped so that none of them reaches the crates and adds contacts. The player's
        // car is skipped, as the test drives it itself.
        for (auto* bot : engine::GameObject::FindObjectsOfType<game::AutoPilot>()) {
            if (bot != testing_support::RaceWorld::Car()) bot->Stop();
        }
    }
    void TearDown() override {
        // The world was built on a reference to the engine, so it has to go first.
        world.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<testing_support::RaceWorld> world;
};

// The row runs c0, c2, c1, c3, c4 at steps of 1.6 units, and the car aims at c0. The far crates
// can only be reached by one blast setting off the next. The sixth crate stands 2.2 units to the
// other side of c0.
TEST_F(CrateChainTest, OneRamSetsOffTheChainOnceEach) {
    constexpr float x = testing_support::RaceWorld::kRingStraightX;
    const auto at = [x](float dx) { return Vector3{x + dx, 0.5f, 18}; };
    json twoColliders = Crate("c2", at(1.6f));
    // An array gives the crate two colliders, where a single object gives one. Sitting second in
    // the row, it is found by a blast through both, yet must count once.
    twoColliders["collider"] = {{{"size", {1, 1, 1}}}, {{"size", {1, 1, 1}}, {"center", {0, 0.2f, 0}}}};
    json offLayers = Crate("off", at(-2.2f));
    offLayers["layer"] = "Default";
    // Built under the running level's map, so the crates belong to the race the car is driving in.
    engine::GameObject* crates = BuildObjects(*game::GameplayController::LevelMap()->gameObject(),
                                              {Crate("c0", at(0)), twoColliders, Crate("c1", at(3.2f)),
                                               Crate("c3", at(4.8f)), Crate("c4", at(6.4f)), offLayers});
    // Keys appear only when an event fires, so an empty map means no contact yet, and a crate that
    // was never touched is absent.
    std::map<std::string, int> contacts, handed;
    for (const char* name : {"c0", "c1", "c2", "c3", "c4", "off"}) {
        auto* crate = crates->transform()->Find(name)->gameObject()->GetComponent<game::BoxObject>();
        // The name is captured by value because the loop variable changes; the map is shared by
        // all six listeners.
        crate->onContact.AddListener([&contacts, name] { ++contacts[name]; });
    }
    game::PlayerControllerBase* player = testing_support::RaceWorld::Car();
    engine::Subscription handing = game::CollisionContactObjectFeedback::Of(*player)->OnContact.Subscribe(
        [&handed](const engine::Collision*, game::ContactObject& object) { ++handed[object.name()]; });
    const auto boxes = [player] { return player->statistics->GetValue(game::StatisticsId::BOXCOUNT, 0); };
    const float before = boxes();
    player->SetPosition({x, 0.5f, 8}, engine::Quaternion::identity());
    for (int frame = 0; frame < 100 && contacts.empty(); ++frame) {
        // The speed is set anew each frame, so nothing slows the car on its way from z = 8 to the
        // crates at z = 18.
        player->carController->SetSpeed(30);
        world->Seconds(0.02f);
    }
    ASSERT_FALSE(contacts.empty()) << "the car reached the crates";
    // Stops the tally here, so touches during the time simulated below are not taken for a second
    // handing on.
    handing.Reset();
    auto* off = crates->transform()->Find("off")->gameObject();
    world->Seconds(0.02f);
    // A blast throws a crate at metres a second; a piece of a broken one may nudge it.
    EXPECT_LT(off->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.1f) << "off the blast layers: no push";
    EXPECT_EQ(boxes() - before, 5) << "one ram counts the five crates within the blasts";
    // The full comparison covers the sixth crate too: had it been hit, an extra "off" entry would
    // break the equality.
    EXPECT_EQ(contacts, (std::map<std::string, int>{{"c0", 1}, {"c1", 1}, {"c2", 1}, {"c3", 1}, {"c4", 1}}));
    for (const auto& [name, times] : handed) EXPECT_EQ(times, 1) << name << " is handed on once";
    // Pieces come loose one a frame, so eight of them need about 0.16 s at 0.02 s a frame.
    world->Seconds(0.5f);
    auto* broken = crates->transform()->Find("c3")->gameObject()->GetComponent<game::BreakManager>();
    EXPECT_EQ(broken->breakObjs.size(), 8u) << "2 x 2 x 2 pieces";
    for (const auto& piece : broken->breakObjs) {
        EXPECT_TRUE(piece->isBreaking);
        EXPECT_EQ(piece->gameObject()->layer(), game::GameLayers::Effect);
    }
    EXPECT_FALSE(broken->hideVitural->activeSelf());
}

// Both bodies have mass 10 and lie 2 units from the blast, on opposite sides. If the push were
// applied per collider, the doubled body would leave at about twice the speed of its twin.
TEST_F(BreakablesTest, ABlastPushesABodyOnceWhateverItsColliders) {
    auto body = [](const char* name, float x, int colliders) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({x, 0, 0});
        auto* rigid = object->AddComponent<engine::Rigidbody>();
        // Without gravity the blast is the only source of velocity.
        rigid->SetUseGravity(false);
        rigid->SetMass(10);
        for (int i = 0; i < colliders; ++i) object->AddComponent<engine::BoxCollider>();
        return rigid;
    };
    engine::Rigidbody* twin = body("Twin", -2, 1);
    engine::Rigidbody* doubled = body("Doubled", 2, 2);
    Seconds(0.04f);
    // The empty braces are the origin, halfway between the bodies.
    game::PhysicHelper::Explosion({}, 5, 1000, engine::PhysicsLayers::kAllLayers);
    Seconds(0.02f);
    // Rules out a blast that moves nothing, as two bodies at rest would also pass the comparison
    // of speeds.
    EXPECT_GT(twin->velocity().magnitude(), 0.1f);
    EXPECT_NEAR(doubled->velocity().magnitude(), twin->velocity().magnitude(), 1e-3f);
}

TEST_F(BreakablesTest, APropBreaksOncePieceByPieceAndTidiesUp) {
    engine::GameObject* props =
        Build({{{"type", "Prop"},
                {"name", "barrel"},
                {"position", {0, 1, 0}},
                {"collider", {{"size", {1, 2, 1}}}},
                {"components", {{{"type", "BreakManager"}, {"pieces", {1, 2, 1}}, {"autoHide", 1}}}}}});
    auto* barrel = props->transform()->Find("barrel")->gameObject()->GetComponent<game::BreakManager>();
    Seconds(0.04f);
    ASSERT_EQ(barrel->breakObjs.size(), 2u);
    barrel->Break();
    // The repeated call must change nothing; if it broke a piece of its own, the second piece
    // would already be loose in the check below.
    barrel->Break();
    EXPECT_TRUE(barrel->breakObjs[0]->isBreaking);
    EXPECT_FALSE(barrel->breakObjs[1]->isBreaking) << "one piece a frame";
    Seconds(0.02f);
    EXPECT_TRUE(barrel->breakObjs[1]->isBreaking);
    EXPECT_FALSE(barrel->hideVitural->activeSelf());
    // Runs past the autoHide time of 1, counted from the break, so both pieces are due to be put
    // away.
    Seconds(1.2f);
    for (const auto& piece : barrel->breakObjs) EXPECT_FALSE(piece->gameObject()->activeSelf()) << "put away";
    EXPECT_FALSE(barrel->hideVitural->activeSelf()) << "the visual stays hidden until the prop is re-enabled";
    // Switching the prop off and on restores it: the visual returns and the pieces count as whole,
    // so it can break again.
    barrel->gameObject()->SetActive(false);
    barrel->gameObject()->SetActive(true);
    EXPECT_TRUE(barrel->hideVitural->activeSelf());
    EXPECT_FALSE(barrel->breakObjs[0]->isBreaking);
}

} // namespace
