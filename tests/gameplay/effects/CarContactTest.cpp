/*
 * Drives a car's contact handler with made-up events instead of real crashes and reads the results
 * from the driver and its statistics. Rams enter through the vehicle's collision event, while
 * boxes enter through the trigger and collision relays beside the handler. Other tests step the
 * engine in frames of 0.02 s to time a teleport and the indicator lights, and one checks a plain
 * mask calculation. Tests that use cars build them and let a Step pass before acting on them.
 */
#include "gameplay/effects/CarContact.h"

#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "gameplay/RaceFixture.h"
#include "gameplay/effects/CarDeco.h"
#include "gameplay/track/ContactFeedback.h"
#include "gameplay/track/ContactObject.h"
#include "gameplay/traffic/AICityCar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::CarContact;
using testing_support::TestCar;

enum class Nitro { Off, Soft, Full };

class CarContactTest : public testing_support::RaceTest {
protected:
    /// A car with the driver and a contact handler (and its relays).
    TestCar MakeContactCar(const std::string& name, bool bot, engine::Vector3 position = {}) {
        TestCar car = MakeCar(name, bot, position, 0, true);
        car.object->AddComponent<game::TriggerContactObjectFeedback>();
        car.object->AddComponent<game::CollisionContactObjectFeedback>();
        car.object->AddComponent<CarContact>();
        return car;
    }
    // Stops any running nitro and, unless it stays off, fills the current nitro to its maximum
    // before starting it. Soft and full share the same activation; the last call tells them apart,
    // so it comes after ActivateSoftNitro().
    static void SetNitro(engine::VehicleController& vehicle, Nitro nitro) {
        vehicle.StopNitro();
        if (nitro == Nitro::Off) return;
        vehicle.SetCurrentNitro(vehicle.maxNitro());
        vehicle.ActivateSoftNitro();
        vehicle.SetSoftNitro(nitro == Nitro::Soft);
    }
    // Calls the collision event directly, without any physics. The impulse lies along one axis, so
    // its magnitude is the given number, and 4999 and 5001 fall on either side of the strong-hit
    // threshold.
    static void Ram(TestCar& from, engine::GameObject& other, float impulse) {
        engine::Collision collision;
        collision.gameObject = &other;
        collision.transform = other.transform();
        collision.impulse = {0, 0, impulse};
        from.vehicle->onCarCollision.Invoke(*from.vehicle, collision);
    }
};

// Combines 3 nitro levels, 3 tags, 2 impulses and 2 race orders into 36 cases, with a fresh pair
// of cars for each.
TEST_F(CarContactTest, RamsOfThePlayersCar) {
    struct Case {
        Nitro nitro;
        const char* tag;
        float impulse;
        bool playerAhead;
        bool destroyed;
        int strongContacts;
        bool trafficExploded;
    };
    std::vector<Case> cases;
    for (Nitro nitro : {Nitro::Off, Nitro::Soft, Nitro::Full}) {
        for (const char* tag : {"Player", "CityCar", "Untagged"}) {
            for (float impulse : {4999.0f, 5001.0f}) {
                for (bool ahead : {true, false}) {
                    // For a race car, a ram with soft nitro at 5001 by a leading player gives one
                    // strong contact; at 4999, or with the player behind, it gives none. With full
                    // nitro the bot is destroyed instead, whatever the impulse.
                    const bool raceCar = std::string(tag) == "Player";
                    const bool destroyed = raceCar && nitro == Nitro::Full;
                    const bool strong = raceCar && !destroyed && impulse > 5000 && ahead;
                    const bool exploded = std::string(tag) == "CityCar" && nitro != Nitro::Off;
                    cases.push_back({nitro, tag, impulse, ahead, destroyed, strong ? 1 : 0, exploded});
                }
            }
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "nitro " << static_cast<int>(c.nitro) << ", tag " << c.tag << ", impulse "
                                        << c.impulse << ", player ahead " << c.playerAhead);
        TestCar player = MakeContactCar("Player", false);
        TestCar bot = MakeContactCar("Bot", true, {0, 0, 5});
        bot.object->SetTag(c.tag);
        // Present under every tag, so that a car tagged Player or Untagged can show that the
        // component alone does not make it explode.
        auto* traffic = bot.object->AddComponent<game::AICityCar>();
        Step();
        player.controller->statistics->SetDistance(c.playerAhead ? 100 : 50);
        bot.controller->statistics->SetDistance(c.playerAhead ? 50 : 100);
        SetNitro(*player.vehicle, c.nitro);
        SetNitro(*bot.vehicle, c.nitro);

        Ram(player, *bot.object, c.impulse);
        EXPECT_EQ(bot.controller->damageProcess, c.destroyed);
        EXPECT_EQ(bot.controller->hitStack, c.strongContacts);
        EXPECT_EQ(traffic->state == game::AICityCar::State::Explosion, c.trafficExploded);
        // The same ram seen from the bot changes nothing on either car.
        Ram(bot, *player.object, c.impulse);
        EXPECT_FALSE(player.controller->damageProcess);
        EXPECT_EQ(player.controller->hitStack, 0);
        EXPECT_EQ(bot.controller->hitStack, c.strongContacts);

        engine::DestroyImmediate(player.object);
        engine::DestroyImmediate(bot.object);
    }
    // A race-car tag on an object without a driver is ignored.
    TestCar player = MakeContactCar("Player", false);
    Step();
    SetNitro(*player.vehicle, Nitro::Full);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetTag("Player");
    Ram(player, *wall, 9000);
    EXPECT_FALSE(player.controller->damageProcess);
}

TEST_F(CarContactTest, TrackObjectsThroughTheRelays) {
    TestCar player = MakeContactCar("Player", false);
    Step();
    auto* box = engine::GameObject::Create("Box")->AddComponent<game::ContactObject>();
    box->id = game::ContactObjectID::Box;
    // hitTime is the number of contacts the object still accepts. The first touch takes it from 1
    // to 0, the second is refused and leaves it at 0, yet both raise the count.
    box->hitTime = 1;
    auto* triggers = player.object->GetComponent<game::TriggerContactObjectFeedback>();
    auto* collisions = player.object->GetComponent<game::CollisionContactObjectFeedback>();
    player.controller->statistics->RegisterValue(game::StatisticsId::BOXCOUNT, 0);
    const auto boxes = [&] { return player.controller->statistics->GetValue(game::StatisticsId::BOXCOUNT, 0); };

    // A box touched through a trigger counts even when it refuses the contact.
    triggers->OnEnter.Invoke(*box);
    triggers->OnEnter.Invoke(*box);
    EXPECT_EQ(boxes(), 2);
    EXPECT_EQ(box->hitTime, 0);

    // Collisions count only accepted contacts, store their record and free the car's rotation only.
    auto* crate = engine::GameObject::Create("Crate")->AddComponent<game::ContactObject>();
    crate->id = game::ContactObjectID::Box;
    crate->hitTime = 1;
    // Two flags are set so that the test can tell clearing the rotation bits from clearing
    // everything: FreezePositionX has to survive.
    player.body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                                engine::RigidbodyConstraints::FreezePositionX);
    engine::Collision hit;
    hit.impulse = {0, 0, 123};
    collisions->OnContact.Invoke(&hit, *crate);
    EXPECT_EQ(boxes(), 3);
    ASSERT_TRUE(crate->collision.has_value());
    EXPECT_EQ(crate->collision->impulse.z, 123);
    EXPECT_EQ(player.body->constraints(), engine::RigidbodyConstraints::FreezePositionX);
    // hitTime is now 0, so the next contact is refused and not counted, but the rotation is still
    // released: that step does not depend on acceptance.
    player.body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    collisions->OnContact.Invoke(&hit, *crate);
    EXPECT_EQ(boxes(), 3) << "refused";
    EXPECT_EQ(player.body->constraints(), engine::RigidbodyConstraints::None);
    // A contact passed on without a record clears the stored one.
    crate->hitTime = 1;
    collisions->PassContact(*crate);
    EXPECT_FALSE(crate->collision.has_value());
}

TEST_F(CarContactTest, TeleportWaitsTwoUnscaledSecondsForThePlayer) {
    TestCar player = MakeContactCar("Player", false);
    TestCar bot = MakeContactCar("Bot", true, {0, 0, 10});
    MakeLevel(SquareLoop(100, 10), true);
    Step();
    auto* contact = player.object->GetComponent<CarContact>();
    player.controller->statistics->SetTeleportCount(3);
    // At a scale of 0.3, two seconds of game time would take about 333 frames of 0.02 s, while two
    // unscaled seconds take 100. The test looks after frame 99 (1.98 s) and frame 101 (2.02 s),
    // which leaves room for rounding in the summed time.
    engine::Time::SetTimeScale(0.3f);
    contact->DoTeleport();
    EXPECT_TRUE(contact->DoTeleporting);
    contact->DoTeleport(); // ignored while one runs
    for (int i = 0; i < 99; ++i) engine->Step(0.02f);
    EXPECT_TRUE(contact->DoTeleporting);
    // The teleport is spent when the wait ends, not when it is requested, and the ignored second
    // request costs nothing: 3 becomes 2.
    EXPECT_EQ(player.controller->statistics->teleportCount(), 3);
    engine->Step(0.02f);
    engine->Step(0.02f);
    EXPECT_FALSE(contact->DoTeleporting);
    EXPECT_EQ(player.controller->statistics->teleportCount(), 2);

    // A bot goes at once; a player with fewer than 2 teleports left fails instead.
    auto* botContact = bot.object->GetComponent<CarContact>();
    ASSERT_FALSE(bot.controller->isRun);
    botContact->DoTeleport();
    EXPECT_FALSE(botContact->DoTeleporting);
    EXPECT_TRUE(bot.controller->isRun) << "teleported and running";
    player.controller->statistics->SetTeleportCount(1);
    contact->DoTeleport();
    EXPECT_FALSE(contact->DoTeleporting);
    EXPECT_EQ(player.controller->statistics->teleportCount(), 1);
}

// The result is the index of the highest set bit, for example 6 = 0b110 gives 2. Zero has no bit
// to report and negative masks are turned away, so both give -1.
TEST_F(CarContactTest, HighestLayerOfAMask) {
    for (const auto& [mask, layer] :
         std::vector<std::pair<int, int>>{{0, -1}, {-8, -1}, {1, 0}, {6, 2}, {1 << 30, 30}, {0x7FFFFFFF, 30}})
        EXPECT_EQ(CarContact::ToLayer(mask), layer) << mask;
}

TEST_F(CarContactTest, IndicatorsBlinkWhileSteeringHard) {
    TestCar player = MakeContactCar("Player", false);
    auto* deco = player.object->AddComponent<game::CarDeco>();
    std::vector<std::pair<int, bool>> right; // frame, value
    // Shared by reference with the listener and advanced by the loop further down, so each light
    // change is stored with the frame in which it came.
    int frame = 0;
    deco->IndicatorLightRight.AddListener([&](const engine::ActionArgument& a) {
        right.push_back({frame, engine::ActionArgBool(a)});
    });
    int brakeRaises = 0;
    deco->BrakeLight.AddListener([&] { ++brakeRaises; });
    Step();
    EXPECT_EQ(brakeRaises, 1) << "raised once at start";
    player.vehicle->inputs()->steerInput = 1;
    // 45 frames are 0.9 s. The light goes on in frame 1, off near 11 and on again near 21, so at
    // least three changes are recorded.
    for (frame = 1; frame <= 45; ++frame) engine->Step(0.02f);
    // 0.2 s on, 0.2 s off, on again: one change each, within a frame of the phase.
    ASSERT_GE(right.size(), 3u);
    EXPECT_EQ(right[0], std::make_pair(1, true));
    EXPECT_FALSE(right[1].second);
    EXPECT_NEAR(right[1].first, 11, 1);
    EXPECT_TRUE(right[2].second);
    EXPECT_NEAR(right[2].first - right[1].first, 10, 1);
    EXPECT_EQ(brakeRaises, 1);
    // Releasing the wheel switches the light off at once.
    player.vehicle->inputs()->steerInput = 0;
    engine->Step(0.02f);
    EXPECT_FALSE(deco->indicatorLightRightOn());
    EXPECT_EQ(right.back().second, false);
    EXPECT_FALSE(deco->indicatorLightLeftOn());
}

} // namespace
