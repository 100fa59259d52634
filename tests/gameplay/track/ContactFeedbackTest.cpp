/*
 * Checks how touches reach contact objects and what the objects do with them. The first test moves
 * a car through real colliders and collects what the two relays report as strings in one shared
 * list. The second skips physics and calls Contact and ContactExit directly, over a table of side
 * flags and allowances. The third measures a force pad by the velocity the car has a second after
 * the contact. The relay pointers in the fixture are null until MakeRelayCar has run.
 */
#include "gameplay/track/ContactFeedback.h"

#include "engine/physics/Collider.h"
#include "gameplay/RaceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::Vector3;

namespace {

class ContactFeedbackTest : public testing_support::RaceTest {
protected:
    /// A car whose "Body" child has a box collider and whose body object carries both relays.
    testing_support::TestCar MakeRelayCar() {
        testing_support::TestCar car = MakeCar("Player", false);
        car.contact->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 4});
        triggers = car.object->AddComponent<game::TriggerContactObjectFeedback>();
        collisions = car.object->AddComponent<game::CollisionContactObjectFeedback>();
        // The handlers capture the fixture and append to `heard`, so they must not be raised after
        // the fixture is gone. The prefix and the object's name together show which event came
        // from which object.
        triggers->OnEnter.Subscribe([this](game::ContactObject& o) { heard.push_back("enter " + o.name()); }).Release();
        triggers->OnExit.Subscribe([this](game::ContactObject& o) { heard.push_back("exit " + o.name()); }).Release();
        collisions->OnContact
            .Subscribe([this](const engine::Collision* c, game::ContactObject& o) {
                // The collision is null when a contact is handed over through PassContact instead
                // of coming from physics, so the prefix tells the two routes apart.
                heard.push_back(std::string(c ? "hit " : "passed ") + o.name());
            })
            .Release();
        return car;
    }

    game::TriggerContactObjectFeedback* triggers = nullptr;
    game::CollisionContactObjectFeedback* collisions = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ContactFeedbackTest, RelaysReportEachContactObjectOnce) {
    testing_support::TestCar car = MakeRelayCar();
    auto* gate = engine::GameObject::Create("Gate");
    gate->transform()->SetPosition({0, 0, 10});
    gate->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    gate->AddComponent<game::ContactObject>();
    auto* plain = engine::GameObject::Create("Plain");
    plain->transform()->SetPosition({0, 0, 20});
    plain->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // A crate whose contact object is on its body and whose collider is on a child.
    auto* crate = engine::GameObject::Create("Crate");
    // Behind the car, which starts at z = 0 and sweeps forward to z = 24, so the crate stays out
    // of the trigger part of the test.
    crate->transform()->SetPosition({0, 0, -6});
    auto* crateBody = crate->AddComponent<engine::Rigidbody>();
    // Without gravity the crate keeps its height and later flies straight at the car.
    crateBody->SetUseGravity(false);
    crate->AddComponent<game::ContactObject>();
    engine::GameObject::Create("Shape", crate->transform())->AddComponent<engine::BoxCollider>();
    Seconds(0.1f);
    // Steps of 0.5 m are much shorter than the 4 m collider, so the car overlaps each trigger over
    // several steps instead of jumping across it. The sweep passes both the gate at 10 and the
    // plain trigger at 20.
    for (float z = 0; z <= 24; z += 0.5f) {
        car.body->MovePosition({0, 0, z});
        Seconds(0.02f);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Gate", "exit Gate"}))
        << "the plain trigger has no contact object";
    // Cleared before the car goes back, so the expected list below also requires that the single
    // move from z = 24 to 0 reports no trigger.
    heard.clear();
    car.body->MovePosition({0, 0, 0});
    Seconds(0.1f);
    // At 10 m/s the crate covers the 6 m between the two centres well within the second that
    // follows.
    crateBody->SetVelocity({0, 0, 10});
    Seconds(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"hit Crate"})) << "found through the collider's body";

    heard.clear();
    ASSERT_EQ(game::CollisionContactObjectFeedback::Of(*car.controller), collisions);
    // Hands the gate over without any collision, so the handler gets a null record and writes
    // "passed".
    collisions->PassContact(*gate->GetComponent<game::ContactObject>());
    EXPECT_EQ(heard, (std::vector<std::string>{"passed Gate"}));
}

// Runs 24 rows, each on a fresh object: every mix of the two flags, three allowances and both
// kinds of car. The expected result is worked out from the row instead of being listed.
TEST_F(ContactFeedbackTest, GatingBySideAndAllowance) {
    testing_support::TestCar player = MakeCar("Player", false);
    testing_support::TestCar bot = MakeCar("Bot", true);
    int row = 0;
    for (bool playerOnly : {false, true}) {
        for (bool botOnly : {false, true}) {
            // With three attempts per row, 0 refuses all of them, 1 runs out after the first, and
            // 99999 outlasts them.
            for (int hitTime : {0, 1, 99999}) {
                for (bool byBot : {false, true}) {
                    SCOPED_TRACE("row " + std::to_string(row++) + ": playerOnly " + std::to_string(playerOnly) +
                                 ", botOnly " + std::to_string(botOnly) + ", hitTime " + std::to_string(hitTime) +
                                 (byBot ? ", a bot" : ", the player"));
                    auto* object = engine::GameObject::Create("Gate")->AddComponent<game::ContactObject>();
                    object->playerOnly = playerOnly;
                    object->botOnly = botOnly;
                    object->hitTime = hitTime;
                    int raised = 0;
                    object->onContact.AddListener([&raised] { ++raised; });
                    game::PlayerControllerBase& car = *(byBot ? bot : player).controller;
                    // Each flag bars the other side: playerOnly refuses bots and botOnly refuses
                    // the player. With both set nobody is accepted.
                    const bool side = byBot ? !playerOnly : !botOnly;
                    // For an allowed car, hitTime 1 gives min(1, 3) = 1 accepted contact and two
                    // refusals, while 99999 gives 3 and leaves 99996. Refused attempts must not
                    // use up the allowance.
                    const int accepted = side ? std::min(hitTime, 3) : 0;
                    int seen = 0;
                    for (int i = 0; i < 3; ++i) seen += object->Contact(car) ? 1 : 0;
                    EXPECT_EQ(seen, accepted);
                    EXPECT_EQ(raised, accepted);
                    EXPECT_EQ(object->hitTime, hitTime - accepted);
                    // The owner is set only by an accepted contact; a refused car must leave it
                    // null.
                    EXPECT_EQ(object->owner.get(), accepted > 0 ? &car : nullptr);
                    engine::DestroyImmediate(object->gameObject());
                }
            }
        }
    }
    // Leaving counts too with useContactExit, until the allowance runs out; then leaving raises nothing.
    auto* gate = engine::GameObject::Create("Gate")->AddComponent<game::ContactObject>();
    gate->useContactExit = true;
    // Three contacts are spent by entering, leaving and entering again, so the second leave finds
    // 0 and is refused. The accepted leave raises onContact before onExit, which gives contact,
    // contact, exit, contact.
    gate->hitTime = 3;
    std::vector<std::string> events;
    gate->onContact.AddListener([&events] { events.push_back("contact"); });
    gate->onExit.AddListener([&events] { events.push_back("exit"); });
    const std::vector<bool> results = {gate->Contact(*player.controller), gate->ContactExit(*player.controller),
                                       gate->Contact(*player.controller), gate->ContactExit(*player.controller)};
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"contact", "contact", "exit", "contact"}));
    EXPECT_FALSE(gate->ContactExit(*bot.controller)) << "a bot is refused by side first";
}

TEST_F(ContactFeedbackTest, AddForceToContactPushesOnlyWhenItMay) {
    struct Case {
        std::string name;
        bool useTrigger, withRecord, useForceTime;
        Vector3 custom;
        Vector3 velocity; // after the push, m/s
    };
    // 1000 kg car 10 m in front (+z) of the pad; force 2000 N as an impulse: 2 m/s.
    const std::vector<Case> cases = {
        {"a trigger contact without useTrigger: nothing", false, false, false, {}, {}},
        {"a collision contact with the previous record: away from the pad", false, true, false, {}, {0, 0, 2}},
        {"useTrigger pushes without a record", true, false, false, {}, {0, 0, 2}},
        {"a custom direction is used as it stands", true, false, false, {1, 0, 0}, {2, 0, 0}},
        {"over time: force x pushTime in all", true, false, true, {}, {0, 0, 0.8f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestCar car = MakeCar("Player", false, {0, 0, 10});
        // A kinematic body ignores forces, so the car has to be dynamic before the pad can push
        // it.
        car.body->SetIsKinematic(false);
        car.body->SetMass(1000);
        auto* pad = engine::GameObject::Create("Pad")->AddComponent<game::AddForceToContact>();
        pad->forceMode = engine::ForceMode::Impulse;
        pad->useTrigger = c.useTrigger;
        pad->useForceTime = c.useForceTime;
        pad->customDirectionForce = c.custom;
        // The record is default-constructed and holds no contact data; the row needs only its
        // presence. The expected +z push matches the direction from the pad at the origin to the
        // car at z = 10.
        if (c.withRecord) pad->collision = engine::Collision{};
        Seconds(0.04f);
        // Contact is accepted in every row, including the one that expects no push: accepting a
        // touch and applying the force are separate decisions.
        ASSERT_TRUE(pad->Contact(*car.controller));
        // Leaves time for the push spread over several frames to finish before the velocity is
        // read.
        Seconds(1.0f);
        // Comparing the whole vector makes sideways or vertical speed fail the row too, not just a
        // wrong speed along z.
        EXPECT_NEAR((car.body->velocity() - c.velocity).magnitude(), 0, 0.02f) << car.body->velocity().z;
        engine::DestroyImmediate(car.object);
        engine::DestroyImmediate(pad->gameObject());
    }
}

} // namespace
