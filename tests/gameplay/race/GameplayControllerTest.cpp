// The gameplay controller's end states, slow motion and guards, on a bare
// controller (no map, cars or HUD): the states a level ends in, once.
#include "gameplay/race/GameplayController.h"

#include "data/managers/DataManager.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/core/GameStateManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Base::GameState;
using Base::GameStateManager;
using game::GameplayController;

// Puts a GameplayController next to a GameStateManager and an empty vehicle table, then ends
// levels and starts slow motion on it without a race. The fixture records each state change with
// its frame number and its bool data, and the tests compare those lists with what the static calls
// should have caused. Time passes only when a test steps the engine, so delays can be counted in
// frames. The state manager and the vehicle table have to be there before the controller is added.
// Time scale and process state are global, so the tear-down puts them back.
class BareControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Done before the first object exists and again after the engine is down, so process-wide
        // state does not pass from one test to the next.
        engine::ProcessState::ResetAll();
        engine::GameObject* start = engine::GameObject::Create("Start");
        start->AddComponent<GameStateManager>();
        subscription =
            GameStateManager::OnGameStateChanged.Subscribe([this](GameState current, GameState, const std::any& data) {
                states.push_back(current);
                stateFrames.push_back(engine::Time::frameCount());
                // A state posted without data counts as false. The has_value check comes first
                // because any_cast throws on an empty any, and data of another type than bool
                // would throw too.
                stateData.push_back(data.has_value() && std::any_cast<bool>(data));
            });
        game::DataManager::VehicleDatas = std::make_shared<game::VehicleDatas>();
        controller = engine::GameObject::Create("Controller")->AddComponent<GameplayController>();
        controller->mode = std::make_shared<game::ModeData>();
        controller->mode->mode = game::GameMode::Free;
        Step();
    }
    void TearDown() override {
        // The callback writes to this fixture's vectors, so it is dropped first and changes raised
        // while the engine goes down are not recorded.
        subscription.Reset();
        EngineTest::TearDown();
        engine::ProcessState::ResetAll();
        engine::Time::SetTimeScale(1);
    }
    /// Frames of 0.02 s.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }
    // Each step is one frame of 0.02 s. Seconds adds 0.5 before the cast to round to the nearest
    // frame, so 3.1 s becomes 155 frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(0.02f);
    }

    engine::Subscription subscription;
    std::vector<GameState> states;
    std::vector<std::int64_t> stateFrames;
    std::vector<bool> stateData;
    GameplayController* controller = nullptr;
};

TEST_F(BareControllerTest, ALevelEndsOnceAndOnlyFromPlay) {
    GameplayController::LevelComplete();
    EXPECT_TRUE(states.empty()) << "outside Play nothing ends";
    GameStateManager::Play();
    std::vector<std::string> messages;
    auto messageSubscription = GameplayController::GameplayMessage.Subscribe([&messages](const std::string& m) {
        messages.push_back(m);
        GameplayController::LevelFailed(); // a re-entrant end while the first one posts
    });
    GameplayController::LevelComplete();
    GameplayController::LevelComplete();
    GameplayController::LevelFailed();
    // 175 frames, more than the 150 of the delay, so the next LevelFailed arrives when the level
    // is already in Complete.
    Seconds(3.5f);
    GameplayController::LevelFailed();
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Play, GameState::WaitComplete, GameState::Complete}));
    EXPECT_EQ(messages, std::vector<std::string>({"Flag"}));
    EXPECT_EQ(stateFrames[2] - stateFrames[1], 150) << "3 s of 0.02 s frames";
}

TEST_F(BareControllerTest, TheEndDelaysRunUnscaledAndDieWithTheController) {
    GameStateManager::Play();
    ASSERT_TRUE(GameplayController::DoTimeSlow(0.3f, 2.0f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_FALSE(GameplayController::DoTimeSlow(0.5f, 1.0f)) << "one slow motion at a time";
    GameplayController::LevelComplete();
    Seconds(3.1f);
    ASSERT_EQ(states.back(), GameState::Complete) << "3 s of unscaled time, though the game runs slowly";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameplayController::DoTimeScale);

    // A second level whose controller goes before its delay ends.
    GameStateManager::Play();
    auto* second = engine::GameObject::Create("Second")->AddComponent<GameplayController>();
    Step();
    second->mode = std::make_shared<game::ModeData>();
    // Called on the object, because the static LevelComplete names no controller and the delay has
    // to belong to this one.
    second->GameComplete();
    ASSERT_EQ(states.back(), GameState::WaitComplete);
    engine::DestroyImmediate(second->gameObject());
    // Longer than the 3 s delay, so a delay that outlived its controller would have reached
    // Complete by now.
    Seconds(4.0f);
    EXPECT_EQ(states.back(), GameState::WaitComplete) << "the delay died with its controller";
}

TEST_F(BareControllerTest, SlowMotionEndsAtScaleOneAndABadRequestOnlyCallsBack) {
    struct Case {
        const char* what;
        float minimum;
        float duration;
        bool started;
    };
    const Case cases[] = {
        {"minimum 0 still ends", 0.0f, 1.0f, true},
        {"minimum below 0 is clamped", -2.0f, 1.0f, true},
        {"minimum above 1 is clamped", 3.0f, 1.0f, true},
        {"no duration", 0.3f, 0.0f, false},
    };
    // Each row has to leave the scale at 1 and DoTimeScale false, or the next row's request would
    // be refused as a second slow motion.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int done = 0;
        const bool started = GameplayController::DoTimeSlow(engine::AnimationCurve::Linear(0, 0, 1, 1), c.minimum,
                                                            c.duration, [&done] { ++done; });
        EXPECT_EQ(started, c.started);
        if (started) {
            EXPECT_GE(engine::Time::timeScale(), 0.0f);
            EXPECT_LE(engine::Time::timeScale(), 1.0f);
        }
        Seconds(c.duration + 0.1f);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(GameplayController::DoTimeScale);
    }
}

TEST_F(BareControllerTest, AReloadStartsAtScaleOne) {
    ASSERT_TRUE(GameplayController::DoTimeSlow(0.2f, 5.0f));
    // The 5 s slow motion is still running here and no frame is stepped before the checks, so the
    // destruction itself has to restore the scale.
    engine::DestroyImmediate(controller->gameObject());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameplayController::DoTimeScale);
    auto* next = engine::GameObject::Create("Next")->AddComponent<GameplayController>();
    Step();
    EXPECT_TRUE(GameplayController::DoTimeSlow(0.2f, 1.0f)) << "the next level may slow down again";
    (void)next;
}

TEST_F(BareControllerTest, WithoutLoadedVehiclesTheStartSceneLoadsInstead) {
    // The fixture's controller goes first, so a null instance afterwards tells that the orphan did
    // not take its place.
    engine::DestroyImmediate(controller->gameObject());
    game::DataManager::VehicleDatas.reset();
    auto* orphan = engine::GameObject::Create("Orphan")->AddComponent<GameplayController>();
    EXPECT_EQ(GameplayController::instance.get(), nullptr);
    EXPECT_EQ(GameplayController::Mode(), game::GameMode::All) << "no level, mode All";
    (void)orphan;
}

} // namespace
