/*
 * Boots the complete game on a fresh engine and steps it in fixed frames, so a test can wait for a
 * game state, a named object or an active scene. The constructor prepares the process, the clock,
 * the fakes and the registrations, and Boot() then loads the start scene; fakes are scripted
 * between the two. A subscription appends state changes to `states`, which RunUntil, StateList and
 * EnteredAt read. Waits are measured in unscaled engine time, so a changed time scale does not
 * stretch them.
 */
#include "support/game/GameBoot.h"

#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/events/Subscription.h"
#include "engine/input/MobileInput.h"
#include "engine/io/Application.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/GameLayers.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/Prefabs.h"

namespace testing_support {

namespace {

constexpr float kFrame = 0.02f;
/// The wall clock's reading at engine time 0 (UTC ticks of 2026-03-02 10:00).
const std::int64_t kStartTicks = engine::DateTime::FromParts(2026, 3, 2, 10).Ticks();

} // namespace

// Defined here so that the header needs no subscription include.
struct GameBoot::Listener {
    engine::Subscription subscription;
};

GameBoot::GameBoot() : listener_(std::make_unique<Listener>()) {
    engine::ProcessState::ResetAll();
    engine::Physics::ResetToDefaults();
    engine::Application::SetPersistentDataPath(dataDir.path());
    // The source is evaluated on every reading, so the date moves with the frames: after 90
    // simulated seconds it reads 10:01:30.
    engine::WallClock::SetUtcSource([] {
        return kStartTicks +
               static_cast<std::int64_t>(engine::Time::unscaledTime() * engine::DateTime::TicksPerSecond);
    });
    // With a zero offset local time equals UTC, and results do not depend on the machine's time
    // zone.
    engine::WallClock::SetLocalOffset([](std::int64_t) { return std::int64_t{0}; });
    engine = std::make_unique<engine::Engine>();
    fakes.Install();
    game::ConfigureGameLayers();
    game::RegisterPrefabs();
    game::RegisterScenes();
    // Subscribed before the start scene loads, so the states of the start-up are recorded too. The
    // callback captures `this`, and the destructor has to drop it.
    listener_->subscription = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState current, Base::GameState, const std::any&) {
            states.push_back({current, engine::Time::unscaledTime()});
        });
}

GameBoot::~GameBoot() {
    engine::MobileInput::SetScriptedSource(nullptr);
    // Dropped before the engine goes, so state changes during the teardown no longer reach
    // `states`.
    listener_->subscription.Reset();
    engine.reset();
    engine::ProcessState::ResetAll();
}

bool GameBoot::Boot() {
    if (!engine::SceneManager::LoadScene(game::kStartScene)) return false;
    // A known country: the start-up then sends no lookup to the network.
    if (game::DataManager* data = game::DataManager::instance.get()) {
        if (data->_gameData && data->_gameData->userData) data->_gameData->userData->countryCode = "US";
    }
    return true;
}

void GameBoot::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Step(kFrame);
}

// Rounds to the nearest whole frame instead of cutting off: 0.5 s gives 25.5, so 25 frames.
void GameBoot::Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

// Records made before the call count as well: a state entered during Boot() returns true without a
// step. `seen` carries on from there, so each record is looked at once.
bool GameBoot::RunUntil(Base::GameState state, float seconds) {
    const float end = engine::Time::unscaledTime() + seconds;
    std::size_t seen = 0;
    for (; seen < states.size(); ++seen) {
        if (states[seen].state == state) return true;
    }
    while (engine::Time::unscaledTime() < end) {
        engine->Step(kFrame);
        // One step can enter several states, so all new records are checked and not just the last.
        for (; seen < states.size(); ++seen) {
            if (states[seen].state == state) return true;
        }
    }
    return false;
}

// The object is looked for before the deadline, so one that is already there succeeds even with
// `seconds` 0.
bool GameBoot::RunUntilShown(const std::string& name, float seconds) {
    const float end = engine::Time::unscaledTime() + seconds;
    while (!engine::UiQuery::FindObject(name)) {
        if (engine::Time::unscaledTime() >= end) return false;
        engine->Step(kFrame);
    }
    return true;
}

bool GameBoot::BootToMenu(float seconds) {
    // The shipped stage-list flow without the first-time race, as the remote configuration says.
    fakes.remoteConfig->fetchScript = engine::FetchScript::Success({{"FTUEPlay", "false"}});
    // A failed Boot() ends the call without running a frame.
    return Boot() && RunUntilActive(game::kMenuScene, seconds);
}

bool GameBoot::BootToRace(float seconds) { return Boot() && RunUntilActive(game::kGamePlayScene, seconds); }

bool GameBoot::RunUntilActive(const std::string& scene, float seconds) {
    const float end = engine::Time::unscaledTime() + seconds;
    while (ActiveScene() != scene) {
        if (engine::Time::unscaledTime() >= end) return false;
        engine->Step(kFrame);
    }
    return true;
}

std::vector<Base::GameState> GameBoot::StateList() const {
    std::vector<Base::GameState> list;
    for (const StateChange& change : states) list.push_back(change.state);
    return list;
}

float GameBoot::EnteredAt(Base::GameState state) const {
    for (const StateChange& change : states) {
        if (change.state == state) return change.at;
    }
    return -1;
}

// Without an active scene the name is empty, so RunUntilActive keeps stepping instead of reading a
// null scene.
std::string GameBoot::ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

} // namespace testing_support
