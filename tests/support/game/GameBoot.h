#pragma once
// The whole game from boot, for tests: a fresh engine on a temporary data
// folder with the fake services, the game's layers, prefabs and scenes
// registered, and the start scene loaded, so the game manager's start-up runs
// as it does in the game. The wall clock starts at a fixed date and follows
// the simulated unscaled time. Frames are 0.02 s. The player's country is
// known before the start-up, so no country lookup goes out to the network.
#include "engine/testing/FakeServices.h"
#include "framework/core/GameState.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace testing_support {

class GameBoot {
public:
    /// One game state the game entered.
    struct StateChange {
        Base::GameState state;
        /// Unscaled seconds since the engine started.
        float at;
    };

    /// Resets the process and builds everything but the start scene, so a
    /// test can script the fakes first; Boot() loads the start scene.
    GameBoot();
    ~GameBoot();
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    /// Loads the start scene; false when it could not be loaded.
    bool Boot();
    void Frames(int count);
    void Seconds(float seconds);
    /// Runs frames until `state` is entered or `seconds` of unscaled time pass.
    bool RunUntil(Base::GameState state, float seconds);
    /// Runs frames until an active object named `name` exists or `seconds` pass.
    bool RunUntilShown(const std::string& name, float seconds);
    /// Boots and runs until the menu scene is loaded and active (the shipped
    /// stage-list flow with no first-time race; `seconds` at most).
    bool BootToMenu(float seconds = 10.0f);
    /// Boots and runs until the race scene is loaded and active (a new
    /// player's first-time race; `seconds` at most).
    bool BootToRace(float seconds = 10.0f);
    std::vector<Base::GameState> StateList() const;
    /// When `state` was first entered (unscaled seconds), -1 when it never was.
    float EnteredAt(Base::GameState state) const;
    /// The name of the active scene.
    static std::string ActiveScene();

    TempDir dataDir;
    engine::FakeServices fakes;
    std::unique_ptr<engine::Engine> engine;
    std::vector<StateChange> states;

private:
    bool RunUntilActive(const std::string& scene, float seconds);

    struct Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace testing_support
