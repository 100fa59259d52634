/*
 * Checks what the track's interactable components do to a player's or a bot's car, and how the
 * flight counter turns distance into soft currency. Many operations are called by component and
 * operation name through the ActionRegistry, with the car's object as the argument. The earned
 * totals and the flight count are static and outlive the objects of a case, so they have to be
 * reset or stopped between cases.
 */
#include "gameplay/track/TrackInteractables.h"

#include "data/currency/CurrencyManager.h"
#include "engine/events/ActionList.h"
#include "gameplay/RaceFixture.h"
#include "gameplay/track/FlyDistanceCounter.h"
#include "gameplay/track/TrackObjectTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Vector3;
using game::CurrencyManager;
using game::CurrencyType;

namespace {

class TrackInteractablesTest : public testing_support::RaceTest {
public:
    void SetUp() override {
        RaceTest::SetUp();
        game::RegisterTrackFolderObjectTypes(); // with the operations that maps bind
        player = MakeCar("Player", false);
        bot = MakeCar("Bot", true, {10, 0, 0});
        race->player = player.controller;
        CurrencyManager::SoftEarned = 0;
        CurrencyManager::HardEarned = 0;
    }
    /// Calls `Type.operation` on `object` with the car's object, as a map's binding does.
    static void Call(engine::GameObject* object, const char* component, const char* operation,
                     testing_support::TestCar& car) {
        // A call that the registry reports as failed is a test failure here, so a misspelt name
        // cannot pass as an operation without effect. The ASSERT leaves only this helper; the
        // calling lambda carries on.
        ASSERT_TRUE(
            engine::ActionRegistry::Call(*object, component, operation, engine::Ref<engine::GameObject>(car.object)));
    }

    testing_support::TestCar player;
    testing_support::TestCar bot;
};

TEST_F(TrackInteractablesTest, EachActionOnTheCarsItMayTouch) {
    struct Case {
        std::string name;
        // Runs on a new object; check follows at once, with no engine step between them, so the
        // effects have to be immediate.
        std::function<void(engine::GameObject*, TrackInteractablesTest&)> act;
        std::function<void(TrackInteractablesTest&)> check;
    };
    auto* board = engine::GameObject::Create("Board");
    const std::vector<Case> cases = {
        {"AddCurrency pays soft and hard, not 0 or other kinds",
         [](engine::GameObject* o, TrackInteractablesTest&) {
             auto* add = o->AddComponent<game::AddCurrency>();
             // The expected totals of 5 and 3 hold only if the zero and the Ad entry change
             // neither of them; an Ad value paid as soft would give 12.
             for (auto [type, value] : std::vector<std::pair<CurrencyType, int>>{{CurrencyType::Soft, 5},
                                                                                 {CurrencyType::Hard, 3},
                                                                                 {CurrencyType::Soft, 0},
                                                                                 {CurrencyType::Ad, 7}}) {
                 add->type = type;
                 add->value = value;
                 add->DoAdd();
             }
         },
         [](TrackInteractablesTest&) {
             EXPECT_EQ(CurrencyManager::SoftEarned, 5);
             EXPECT_EQ(CurrencyManager::HardEarned, 3);
         }},
        {"InteractCurrency ignores a bot even when open to bots",
         [](engine::GameObject* o, TrackInteractablesTest& t) {
             auto* coin = o->AddComponent<game::InteractCurrency>();
             coin->value = 4;
             coin->playerOnly = false;
             // Contact returns true for the bot as well, yet the total ends at 4 and not 8, so
             // only the player's contact has paid.
             EXPECT_TRUE(coin->Contact(*t.bot.controller));
             EXPECT_TRUE(coin->Contact(*t.player.controller));
         },
         [](TrackInteractablesTest&) { EXPECT_EQ(CurrencyManager::SoftEarned, 4); }},
        {"SpeedLimit and back to no limit",
         [](engine::GameObject* o, TrackInteractablesTest& t) {
             // The component keeps its default settings, so the 150 expected below is its default
             // limit. Stopping sets -1, the value for no limit.
             o->AddComponent<game::SpeedLimit>();
             Call(o, "SpeedLimit", "DolimitSpeed", t.player);
             EXPECT_EQ(t.player.vehicle->speedLimit(), 150);
             Call(o, "SpeedLimit", "StoplimitSpeed", t.player);
         },
         [](TrackInteractablesTest& t) { EXPECT_EQ(t.player.vehicle->speedLimit(), -1); }},
        {"StopCar does nothing while the car is teleported",
         [](engine::GameObject* o, TrackInteractablesTest& t) {
             o->AddComponent<game::CarEngineSetter>();
             t.bot.controller->isRun = true;
             t.bot.controller->teleportProcess = true;
             Call(o, "CarEngineSetter", "StopCar", t.bot);
             // The cars are shared by all cases of this test, so the flag is cleared again before
             // the next one uses the bot.
             t.bot.controller->teleportProcess = false;
         },
         [](TrackInteractablesTest& t) { EXPECT_TRUE(t.bot.controller->isRun); }},
        {"damage 1 only lowers a healthy car's health",
         [](engine::GameObject* o, TrackInteractablesTest& t) {
             // With 3 health, one hit from a DamageDealer at its defaults leaves 2 and does not
             // start the car's damage process.
             t.bot.controller->statistics->SetHp(3);
             o->AddComponent<game::DamageDealer>();
             Call(o, "DamageDealer", "DoHit", t.bot);
         },
         [](TrackInteractablesTest& t) {
             EXPECT_EQ(t.bot.controller->statistics->hp(), 2);
             EXPECT_FALSE(t.bot.controller->damageProcess);
         }},
        {"slow motion for the player only; refused, it is done at once",
         [](engine::GameObject* o, TrackInteractablesTest& t) {
             auto* slow = o->AddComponent<game::TimeScaleModifile>();
             // Renaming the object makes OnDone visible to the checks.
             slow->OnDone.AddListener([o] { o->SetName("done"); });
             Call(o, "TimeScaleModifile", "SlowMotion", t.bot);
             // The name is unchanged after the bot's call, so OnDone has not fired for it. The
             // player's call fires it before a frame has passed.
             EXPECT_EQ(o->name(), "Board");
             Call(o, "TimeScaleModifile", "SlowMotion", t.player);
         },
         [](TrackInteractablesTest&) { EXPECT_TRUE(engine::GameObject::Find("done")); }},
        {"free fly clamps the path share",
         [](engine::GameObject* o, TrackInteractablesTest& t) {
             // The path share ends at 1, so 1.5 must arrive on the car's points as exactly 1.
             o->AddComponent<game::ControlSetter>()->fixPath = 1.5f;
             Call(o, "ControlSetter", "SetFreeFly", t.player);
         },
         [](TrackInteractablesTest& t) { EXPECT_EQ(t.player.points->fixToPath, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The totals are static, so what an earlier case earned would otherwise be added to this
        // one.
        CurrencyManager::SoftEarned = 0;
        CurrencyManager::HardEarned = 0;
        auto* object = engine::GameObject::Create("Board");
        c.act(object, *this);
        c.check(*this);
        engine::DestroyImmediate(object);
    }
    engine::DestroyImmediate(board);
}

// Moves a car through a list of distances and expects one soft coin for each full 10 m of the
// greatest distance reached, not of the way travelled. In the back and forth case 25 m pays 2, the
// returns to 5 and 12 and the step to 26 pay nothing, and 35 m pays the third.
TEST_F(TrackInteractablesTest, FlightCounterPaysEachTenMetresOnce) {
    struct Case {
        std::string name;
        std::vector<float> path; // the car's distance from the counter, one frame each
        bool twoCounters = false;
        bool byBot = false;
        int paid;
        // The greatest distance of the count, which stays 0 when the car is a bot.
        float longest;
    };
    std::vector<float> steady;
    for (int d = 0; d <= 35; ++d) steady.push_back(static_cast<float>(d));
    const std::vector<Case> cases = {
        {"35 m in 1 m steps pays 3", steady, false, false, 3, 35},
        {"35 m in one frame pays 3", {0, 35}, false, false, 3, 35},
        {"back and forth pays once", {0, 25, 5, 25, 12, 26, 35}, false, false, 3, 35},
        {"two counters started at the same place pay once", steady, true, false, 3, 35},
        {"a bot is not counted", steady, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrencyManager::SoftEarned = 0;
        auto* first = engine::GameObject::Create("Ramp")->AddComponent<game::FlyDistanceCounter>();
        auto* second = engine::GameObject::Create("Ramp2")->AddComponent<game::FlyDistanceCounter>();
        testing_support::TestCar& car = c.byBot ? bot : player;
        // Back to the origin, with a frame to take effect, so that the count starts there and not
        // where the previous case left the car.
        car.Place({}, 0);
        Seconds(0.02f);
        Call(first->gameObject(), "FlyDistanceCounter", "StartCount", car);
        // Both counters work on the same static count, so the second start must not double the pay
        // from 3 to 6.
        if (c.twoCounters) Call(second->gameObject(), "FlyDistanceCounter", "StartCount", car);
        for (float d : c.path) {
            car.Place({0, 0, d}, 0);
            Seconds(0.02f);
        }
        EXPECT_EQ(CurrencyManager::SoftEarned, c.paid);
        EXPECT_EQ(game::FlyDistanceCounter::maxAirDistance, c.longest);
        if (!c.byBot) {
            EXPECT_FLOAT_EQ(car.controller->statistics->GetValue(game::StatisticsId::FLYDISTANCE, -1), c.longest);
        }
        // The count is static and would run on into the next case if it were not stopped before
        // its counters are destroyed.
        game::FlyDistanceCounter::StopCount();
        engine::DestroyImmediate(first->gameObject());
        engine::DestroyImmediate(second->gameObject());
    }
}

// At 15 m one coin is paid; after StopCount the move to 45 m pays nothing more. The count is then
// started again so that the new counter has a running one to reset.
TEST_F(TrackInteractablesTest, ATeleportOrAnotherCounterEndsTheCount) {
    auto* counter = engine::GameObject::Create("Ramp")->AddComponent<game::FlyDistanceCounter>();
    Seconds(0.02f);
    Call(counter->gameObject(), "FlyDistanceCounter", "StartCount", player);
    player.Place({0, 0, 15}, 0);
    Seconds(0.02f);
    EXPECT_EQ(CurrencyManager::SoftEarned, 1);
    game::FlyDistanceCounter::StopCount();
    player.Place({0, 0, 45}, 0);
    Seconds(0.02f);
    EXPECT_EQ(CurrencyManager::SoftEarned, 1) << "stopped";
    Call(counter->gameObject(), "FlyDistanceCounter", "StartCount", player);
    engine::GameObject::Create("Other")->AddComponent<game::FlyDistanceCounter>();
    // The new counter gets one frame to come alive before the shared state is read.
    Seconds(0.02f);
    EXPECT_FALSE(game::FlyDistanceCounter::isUpdate) << "enabling another counter resets the shared count";
    EXPECT_EQ(game::FlyDistanceCounter::maxAirDistance, 0);
}

} // namespace
