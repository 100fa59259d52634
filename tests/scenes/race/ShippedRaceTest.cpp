// Bots race the shipped cars on the shipped maps on real physics, with a
// fixed seed: they finish, keep making progress, recover from wrecks and
// wrong ways, and two runs are the same run.
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/events/Subscription.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Prefabs.h"
#include "engine/vehicle/VehicleController.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/GameLayers.h"
#include "gameplay/ai/AIPointController.h"
#include "gameplay/ai/AutoPilot.h"
#include "gameplay/ai/WayPointContainer.h"
#include "gameplay/track/LevelMap.h"
#include "support/EngineFixture.h"
#include "support/game/RaceSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::Vector3;
using game::AutoPilot;

namespace {

// Steps a race of bots at a fixed step until they have all finished or time runs out, and records
// who finished on which step and the longest spell without progress. Prepare builds the map, a
// parked player and the bots, race->Run starts them, and Race does the stepping and returns the
// figures. Tests that disturb a bot do so before the start or from the callback that runs ahead of
// a step. Comparing two runs relies on each having a new engine, cleared prefabs and a freshly
// seeded random generator, which Restart and StartWorld provide.
constexpr float kStep = 0.02f;
constexpr float kStallSeconds = 20;

/// What a race gave: finishing order (bot index) with the step each finished on.
struct RaceResult {
    // A pair of 2 and 9000 means that bot 2 finished on step 9000, which is 180 seconds into the
    // race.
    std::vector<std::pair<int, int>> finishes;
    float worstStallSeconds = 0;
    int steps = 0;
};

class ShippedRaceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartWorld();
    }
    void TearDown() override {
        // The race refers to objects in the engine's world, so it goes before the engine does.
        race.reset();
        EngineTest::TearDown();
        engine::Prefabs::Reset();
    }
    void StartWorld() {
        // Seeded before anything is spawned, so each draw made while building and racing comes
        // from the same place in the sequence in both runs.
        engine::Random::InitState(20261230);
        game::ConfigureGameLayers();
        engine::GameObject::Create("States")->AddComponent<Base::GameStateManager>();
        // Set only after the manager component exists. The race begins directly in Play, without
        // the countdown of the real scene.
        Base::GameStateManager::SetCurrentState(Base::GameState::Play);
    }
    /// A new engine and world, as a second run of the same race needs.
    void Restart() {
        race.reset();
        // The old engine is destroyed before the new one is constructed. Assigning the new one
        // alone would leave two alive for a moment, since it is built before the old one is
        // released.
        engine.reset();
        engine::Prefabs::Reset();
        engine = std::make_unique<engine::Engine>();
        StartWorld();
    }
    void Prepare(const std::string& map, int laps, int bots) {
        race = std::make_unique<testing_support::RaceSetup>(map, laps);
        ASSERT_NE(race->map(), nullptr);
        ASSERT_NE(race->ParkPlayer(), nullptr);
        for (int i = 0; i < bots; ++i) ASSERT_NE(race->SpawnBot(i), nullptr);
        // One step is taken with the cars in place and nobody started yet.
        engine->Step(kStep);
    }
    // Both halves are needed: a bot that is not running may simply be wrecked, and one that has
    // its laps but still runs has not been stopped yet.
    static bool Finished(const AutoPilot& bot) { return !bot.isRun && bot.pointController->lapCount() >= bot.stoplap; }
    /// Steps until every bot finished or `capSeconds` passed; `each` runs before every step.
    RaceResult Race(float capSeconds, const std::function<void(int step)>& each = {}) {
        RaceResult result;
        const auto& bots = race->bots();
        // The best distance starts far below any real one, so the first reading counts as progress
        // even if it is negative.
        std::vector<float> progress(bots.size(), -1e9f), since(bots.size(), 0);
        std::vector<bool> done(bots.size(), false);
        // 400 seconds at 0.02 give a cap of about 20000 steps.
        const int cap = static_cast<int>(capSeconds / kStep);
        for (int step = 0; step < cap && static_cast<int>(result.finishes.size()) < static_cast<int>(bots.size());
             ++step) {
            if (each) each(step);
            engine->Step(kStep);
            result.steps = step + 1;
            for (std::size_t i = 0; i < bots.size(); ++i) {
                // A bot that no longer exists is passed over and never added to the finishes, so
                // the race then runs to the cap and the count of finishers shows it.
                if (done[i] || !bots[i]) continue;
                if (Finished(*bots[i])) {
                    done[i] = true;
                    // Bots that finish on the same step are listed by index, which keeps the order
                    // repeatable.
                    result.finishes.emplace_back(static_cast<int>(i), step);
                    continue;
                }
                const float d = bots[i]->pointController->currentDistance;
                // Progress means beating the best distance by more than 1. With a best of 120, a
                // reading of 120.8 adds 0.02 seconds to the stall, and 121.5 clears it. A bot sent
                // back to a checkpoint goes on collecting stall time until it has passed its old
                // best.
                if (d > progress[i] + 1) {
                    progress[i] = d;
                    since[i] = 0;
                } else {
                    since[i] += kStep;
                    result.worstStallSeconds = std::max(result.worstStallSeconds, since[i]);
                }
            }
        }
        return result;
    }

    std::unique_ptr<testing_support::RaceSetup> race;
};

TEST_F(ShippedRaceTest, EightBotsRaceThreeLapsOfTestLoopTheSameWayTwice) {
    Prepare("Maps/TestLoop", 3, 8);
    race->Run();
    const RaceResult first = Race(400);
    ASSERT_EQ(first.finishes.size(), 8u) << "every bot finishes within the cap";
    EXPECT_LT(first.worstStallSeconds, kStallSeconds);

    Restart();
    Prepare("Maps/TestLoop", 3, 8);
    race->Run();
    const RaceResult second = Race(400);
    // Compares steps as well as order, so a drift of a single step between the runs fails.
    EXPECT_EQ(second.finishes, first.finishes) << "the same order on the same steps";
}

TEST_F(ShippedRaceTest, FourBotsFinishTestSprintAndStopInItsRunOff) {
    Prepare("Maps/TestSprint", 1, 4);
    race->Run();
    const RaceResult result = Race(200);
    ASSERT_EQ(result.finishes.size(), 4u);
    // The bots have finished but still roll; this gives them time to come to rest before their
    // speed and place are judged.
    engine->RunSeconds(15);
    auto* path = race->map()->wayPointContainer();
    const Vector3 end = path->GetRoutePoint(path->length).position;
    for (const auto& bot : race->bots()) {
        SCOPED_TRACE(bot->name());
        EXPECT_LT(bot->carController->speed(), 3) << "stopped";
        const Vector3 at = bot->carTranform->position();
        EXPECT_LT(Vector3::Distance(at, end), 90) << "in the run-off";
        // Measures how far past the end the car stands along the line's last direction. A car 30
        // beyond gives 30 and passes; one 12 short gives -12 and fails, as up to 10 short is
        // allowed.
        EXPECT_GT(Vector3::Dot(at - end, path->GetRoutePoint(path->length - 1).direction), -10)
            << "past the line's end";
    }
}

TEST_F(ShippedRaceTest, ABotPlacedBackwardsTurnsAroundAndFinishes) {
    Prepare("Maps/TestLoop", 1, 1);
    AutoPilot* bot = race->bots().front().get();
    const auto slot = bot->carTranform->rotation();
    bot->SetPosition(bot->carTranform->position() + Vector3(0, 0, 20), engine::Quaternion::Euler(0, 180, 0) * slot);
    engine->Step(kStep);
    bot->SetupToRun(game::GameMode::Pvp);
    std::vector<bool> ways;
    // Listens before the race is started, so the first report during the race is not missed.
    bot->pointController->OnRightWayChanged.AddListener(
        [&](const engine::ActionArgument& a) { ways.push_back(std::get<bool>(a)); });
    race->Run();
    const RaceResult result = Race(200);
    ASSERT_FALSE(ways.empty());
    // The first report must be the wrong way and the last the right way. What comes between is
    // left open, since the flag may change more than once during the turn.
    EXPECT_FALSE(ways.front()) << "flagged wrong way";
    EXPECT_TRUE(ways.back()) << "turned around";
    EXPECT_EQ(result.finishes.size(), 1u);
}

TEST_F(ShippedRaceTest, RecoveryFromAKilledEngineAFlipAndACheckpointTeleportOnLapTwo) {
    Prepare("Maps/TestLoop", 3, 3);
    race->Run();
    AutoPilot* stalled = race->bots()[0].get();
    AutoPilot* flipped = race->bots()[1].get();
    AutoPilot* wrecked = race->bots()[2].get();
    std::vector<int> teleports(3, 0);
    // Keeps the subscriptions alive for the whole race. Declared after the counters, they are
    // destroyed first, so no callback can reach a counter that has gone.
    std::vector<engine::Subscription> subscriptions;
    for (int i = 0; i < 3; ++i)
        subscriptions.push_back(race->bots()[static_cast<std::size_t>(i)]->pointController->OnTeleport.Subscribe(
            [&teleports, i] { ++teleports[static_cast<std::size_t>(i)]; }));
    int lapBefore = -1;
    const RaceResult result = Race(500, [&](int step) {
        // Step 500 is 10 seconds into the race and step 700 is 14, when all three bots are well
        // under way.
        if (step == 500) stalled->carController->KillEngine();
        if (step == 700) {
            // Upside down and at rest, as after a crash.
            const Vector3 p = flipped->carTranform->position();
            // Lifted by 1.5 before being turned, to keep the roof out of the road. The half roll
            // is multiplied on the right, so it turns about the car's own axis whatever its
            // heading.
            flipped->SetPosition(p + Vector3(0, 1.5f, 0),
                                 flipped->carTranform->rotation() * engine::Quaternion::Euler(0, 0, 180));
            flipped->carController->rigidbody()->SetAngularVelocity(Vector3::zero());
        }
        // Waits for the second half of the second lap. The remainder takes whole laps out of the
        // distance: with a lap of 500, a distance of 800 leaves 300, which is over 250, and the
        // wreck happens. Setting lapBefore makes it happen once.
        if (lapBefore < 0 && wrecked->pointController->lapCount() == 1 &&
            std::fmod(wrecked->pointController->currentDistance, wrecked->pointController->pathDistance()) >
                wrecked->pointController->pathDistance() / 2) {
            lapBefore = wrecked->pointController->lapCount();
            wrecked->DoTakeDamage(100000, 1, 1, 0);
        }
        // The lap is compared only when the bot is running again, since its values may be in
        // between while the damage or the teleport is still being worked through.
        if (lapBefore >= 0 && !wrecked->teleportProcess && !wrecked->damageProcess && wrecked->isRun) {
            EXPECT_GE(wrecked->pointController->lapCount(), lapBefore) << "the checkpoint teleport keeps the lap";
        }
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(teleports[static_cast<std::size_t>(i)], 1) << "wreck " << i << " was sent back";
    // Shows that the wreck really took place. Had the condition never been met, the check inside
    // the callback would not have run at all.
    EXPECT_EQ(lapBefore, 1);
    EXPECT_EQ(result.finishes.size(), 3u) << "and every bot still finished";
}

} // namespace
