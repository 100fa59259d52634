#include "gameplay/track/Breakables.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "gameplay/RaceFixture.h"
#include "gameplay/track/ContactFeedback.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackObjectBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using engine::Vector3;
using nlohmann::json;

namespace {

class BreakablesTest : public testing_support::RaceTest {
protected:
    /// Builds `objects` as a map's placed objects.
    engine::GameObject* Build(const json& objects) {
        json map = {{"closed", false}, {"centreLine", {{0, 0, 0}, {0, 0, 100}}}, {"objects", objects}};
        std::string error;
        auto data = engine::TrackData::FromJson(map, error, "Maps/Crates");
        return game::TrackObjectBuilder::Build(*engine::GameObject::Create("Crates"), *data);
    }
    /// Stands in for the car's contact handler: each contact object handed to
    /// the car's relays is contacted by the car, and boxes are counted.
    void HandleContacts(testing_support::TestCar& car) {
        auto* relay = car.object->AddComponent<game::CollisionContactObjectFeedback>();
        relay->OnContact
            .Subscribe([&car, this](const engine::Collision*, game::ContactObject& object) {
                ++handed[object.name()];
                if (object.Contact(*car.controller) && object.id == game::ContactObjectID::Box) ++boxes;
            })
            .Release();
    }

    std::map<std::string, int> handed;
    int boxes = 0;
};

json Crate(const std::string& name, float x) {
    return {{"template", "Crate"}, {"name", name}, {"position", {x, 0.5f, 10}}, {"settings", {{"hitTime", 99999}}}};
}

TEST_F(BreakablesTest, OneRamSetsOffTheChainOnceEach) {
    json twoColliders = Crate("c2", 1.6f);
    twoColliders["collider"] = {{{"size", {1, 1, 1}}}, {{"size", {1, 1, 1}}, {"center", {0, 0.2f, 0}}}};
    json offLayers = Crate("off", -2.2f);
    offLayers["layer"] = "Default";
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
    engine::GameObject* crates =
        Build({Crate("c0", 0), twoColliders, Crate("c1", 3.2f), Crate("c3", 4.8f), Crate("c4", 6.4f), offLayers});
    std::map<std::string, int> contacts;
    for (const char* name : {"c0", "c1", "c2", "c3", "c4", "off"}) {
        auto* crate = crates->transform()->Find(name)->gameObject()->GetComponent<game::BoxObject>();
        crate->onContact.AddListener([&contacts, name] { ++contacts[name]; });
    }
    testing_support::TestCar car = MakeCar("Player", false, {0, 0.5f, 6});
    car.contact->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 4});
    HandleContacts(car);
    Seconds(0.1f);
    for (int i = 0; i < 20 && boxes == 0; ++i) {
        car.body->MovePosition({0, 0.5f, 6 + 0.1f * static_cast<float>(i)});
        Seconds(0.02f);
    }
    auto* off = crates->transform()->Find("off")->gameObject();
    Seconds(0.02f);
    EXPECT_LT(off->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.01f) << "off the blast layers: no push";
    EXPECT_EQ(boxes, 5) << "one ram counts the five crates within the blasts";
    EXPECT_EQ(contacts, (std::map<std::string, int>{{"c0", 1}, {"c1", 1}, {"c2", 1}, {"c3", 1}, {"c4", 1}}));
    for (const auto& [name, times] : handed) EXPECT_EQ(times, 1) << name << " is handed on once";
    Seconds(0.5f);
    auto* broken = crates->transform()->Find("c3")->gameObject()->GetComponent<game::BreakManager>();
    EXPECT_EQ(broken->breakObjs.size(), 8u) << "2 x 2 x 2 pieces";
    for (const auto& piece : broken->breakObjs) {
        EXPECT_TRUE(piece->isBreaking);
        EXPECT_EQ(piece->gameObject()->layer(), game::GameLayers::Effect);
    }
    EXPECT_FALSE(broken->hideVitural->activeSelf());
}

TEST_F(BreakablesTest, ABlastPushesABodyOnceWhateverItsColliders) {
    auto body = [](const char* name, float x, int colliders) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition({x, 0, 0});
        auto* rigid = object->AddComponent<engine::Rigidbody>();
        rigid->SetUseGravity(false);
        rigid->SetMass(10);
        for (int i = 0; i < colliders; ++i) object->AddComponent<engine::BoxCollider>();
        return rigid;
    };
    engine::Rigidbody* twin = body("Twin", -2, 1);
    engine::Rigidbody* doubled = body("Doubled", 2, 2);
    Seconds(0.04f);
    game::PhysicHelper::Explosion({}, 5, 1000, engine::PhysicsLayers::kAllLayers);
    Seconds(0.02f);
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
    barrel->Break();
    EXPECT_TRUE(barrel->breakObjs[0]->isBreaking);
    EXPECT_FALSE(barrel->breakObjs[1]->isBreaking) << "one piece a frame";
    Seconds(0.02f);
    EXPECT_TRUE(barrel->breakObjs[1]->isBreaking);
    EXPECT_FALSE(barrel->hideVitural->activeSelf());
    Seconds(1.2f);
    for (const auto& piece : barrel->breakObjs) EXPECT_FALSE(piece->gameObject()->activeSelf()) << "put away";
    EXPECT_FALSE(barrel->hideVitural->activeSelf()) << "the visual stays hidden until the prop is re-enabled";
    barrel->gameObject()->SetActive(false);
    barrel->gameObject()->SetActive(true);
    EXPECT_TRUE(barrel->hideVitural->activeSelf());
    EXPECT_FALSE(barrel->breakObjs[0]->isBreaking);
}

} // namespace
