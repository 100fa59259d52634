// The finish, fail and teleport zones by game state, with a busy car and a bot.
#include "gameplay/race/RaceZones.h"

#include "data/managers/DataManager.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/testing/FakeVehicleController.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RacingManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Base::GameState;
using Base::GameStateManager;

// Keeps a log of the states the game enters, so a test can compare exactly what a zone set off.
// The state manager has to exist before a zone is touched, and the log hangs on a static event, so
// SetUp and TearDown both clear process-wide state.
class RaceZonesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ProcessState::ResetAll();
        engine::GameObject::Create("States")->AddComponent<GameStateManager>();
        subscription = GameStateManager::OnGameStateChanged.Subscribe(
            [this](GameState current, GameState, const std::any&) { entered.push_back(current); });
        game::DataManager::VehicleDatas = std::make_shared<game::VehicleDatas>();
        auto* controller = engine::GameObject::Create("Controller")->AddComponent<game::GameplayController>();
        controller->mode = std::make_shared<game::ModeData>();
        Step();
    }
    void TearDown() override {
        // The callback captures `this` and writes to `entered`, so it is detached before the
        // engine comes down and can no longer log a state change.
        subscription.Reset();
        EngineTest::TearDown();
        engine::ProcessState::ResetAll();
    }
    game::PlayerControllerBase* MakeCar(bool bot) {
        engine::GameObject* object = engine::GameObject::Create(bot ? "Bot" : "Car");
        object->AddComponent<engine::FakeVehicleController>();
        auto* car = object->AddComponent<game::PlayerControllerBase>();
        car->SetIsBot(bot);
        car->statistics->id = bot ? 0 : 1;
        return car;
    }
    template <typename Zone>
    Zone* MakeZone() {
        return engine::GameObject::Create("Zone")->AddComponent<Zone>();
    }

    engine::Subscription subscription;
    std::vector<GameState> entered;
};

// Each refused row differs from the row that works in one condition: state, bot or busy car. The
// first finish row goes from Play to WaitComplete, and the same contact in Ready leaves the log
// empty.
TEST_F(RaceZonesTest, ZonesEndALevelOnlyInPlayForTheFreePlayersCar) {
    struct Case {
        const char* what;
        bool finish;
        GameState state;
        bool bot;
        bool busy;
        GameState ends; // None: nothing happens
    };
    const Case cases[] = {
        {"finish in play", true, GameState::Play, false, false, GameState::WaitComplete},
        {"finish during the intro", true, GameState::Ready, false, false, GameState::None},
        {"finish by a bot", true, GameState::Play, true, false, GameState::None},
        {"finish while teleporting", true, GameState::Play, false, true, GameState::None},
        {"fail in play", false, GameState::Play, false, false, GameState::WaitGameOver},
        {"fail after the end", false, GameState::Complete, false, false, GameState::None},
        {"fail by a bot", false, GameState::Play, true, false, GameState::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* controller = engine::GameObject::Create("Level")->AddComponent<game::GameplayController>();
        Step();
        // Set after the step, so this plain mode is the one in place at the contact, whatever the
        // step did to the controller.
        controller->mode = std::make_shared<game::ModeData>();
        GameStateManager::SetCurrentState(c.state);
        // Entering the row's own state is logged too. Without the clear, the first row would read
        // Play, WaitComplete instead of WaitComplete alone.
        entered.clear();
        game::PlayerControllerBase* car = MakeCar(c.bot);
        car->teleportProcess = c.busy;
        // Both arms are cast to the common base because the conditional operator needs one type
        // for its two results.
        game::ContactObject* zone = c.finish ? static_cast<game::ContactObject*>(MakeZone<game::GameCompleteZone>())
                                             : static_cast<game::ContactObject*>(MakeZone<game::GameOverZone>());
        // The return value depends on the bot flag alone: a player's car is accepted even during
        // the intro or while teleporting, where no state change follows. Acceptance and effect are
        // therefore checked apart.
        EXPECT_EQ(zone->Contact(*car), !c.bot) << "bots are refused";
        if (c.ends == GameState::None) {
            EXPECT_TRUE(entered.empty());
        } else {
            // Comparing the whole log also fails the row if a second state follows the expected
            // one.
            EXPECT_EQ(entered, std::vector<GameState>({c.ends}));
        }
        // Car, zone and level go before the next row builds its own, and the state returns to None
        // so that each row starts alike.
        engine::DestroyImmediate(controller->gameObject());
        engine::DestroyImmediate(car->gameObject());
        engine::DestroyImmediate(zone->gameObject());
        GameStateManager::SetCurrentState(GameState::None);
    }
}

TEST_F(RaceZonesTest, TheTeleportZoneSendsThePlayerBackAfterOneSecond) {
    GameStateManager::SetCurrentState(GameState::Play);
    game::PlayerControllerBase* car = MakeCar(false);
    car->statistics->SetTeleportCount(2);
    auto* zone = MakeZone<game::TeleportZone>();
    ASSERT_TRUE(zone->Contact(*car));
    // The flag is up as soon as the contact returns, before a frame has run.
    EXPECT_TRUE(car->teleportProcess);
    Frames(90); // 1.5 s of 60 Hz frames
    EXPECT_FALSE(car->teleportProcess);
    // The trip uses up one teleport, 2 to 1. A second one within the 1.5 s would leave 0.
    EXPECT_EQ(car->statistics->teleportCount(), 1);
}

} // namespace
