#pragma once
// A whole race in code, for tests and benchmarks: the start objects of the
// game (state manager, data manager with the shipped content, AI levels,
// analytics on fake services, the game data the statistics read), the race
// objects from their prefab, a level built in code on a shipped map, and a
// scripted player that follows the map's racing line through the input
// layer's scripted source. Frames are 0.02 s, one physics step each. The
// level carries its map camera rig and the cars their camera mounts, but no
// main camera, camera manager, HUD, mini map or traffic is present
// (prefabs::BuildRaceCameras adds the cameras).
#include "data/stages/GameMode.h"
#include "engine/base/Math.h"
#include "engine/events/Subscription.h"
#include "engine/testing/FakeServices.h"
#include "framework/core/GameState.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class RacingLineDriver;
} // namespace engine

namespace game {
class GameplayController;
class PlayerControllerBase;
class StageLevel;
} // namespace game

namespace testing_support {

class RaceWorld {
public:
    /// TestRing's start straight runs along x = this (metres), from the finish
    /// line at z = -15 past the grid.
    static constexpr float kRingStraightX = 23.873f;

    /// One game state the race entered.
    struct StateChange {
        Base::GameState state;
        /// The request's bool payload (false without one).
        bool data;
        /// Unscaled seconds since the engine started.
        float at;
    };

    /// Resets the process, installs the fake services and builds the start
    /// objects on `engine` (a fresh one), with the content loaded.
    explicit RaceWorld(engine::Engine& engine);
    ~RaceWorld();
    RaceWorld(const RaceWorld&) = delete;
    RaceWorld& operator=(const RaceWorld&) = delete;

    /// Makes the current level a level of `mode` on `map` with a lap target
    /// and rank thresholds `ranks` (best first) and returns it.
    static std::shared_ptr<game::StageLevel> UseLevel(game::GameMode mode, const std::vector<int>& ranks,
                                                      const std::string& map = "Maps/TestRing");
    /// The race objects; the level sets itself up over the next frames.
    game::GameplayController* StartRace();
    /// The player follows the map's racing line from now on.
    void DriveRacingLine();
    /// The player stands on the brake from now on.
    void Brake() { braking_ = true; }
    /// While on, the player also holds the nitro (on the racing line).
    void Boost(bool on) { boosting_ = on; }
    /// A trigger tagged "End" on the finish-ground layers, `size` metres, at `centre`.
    engine::GameObject* FinishGround(engine::Vector3 centre, engine::Vector3 size);

    /// Runs frames until `state` is entered or `seconds` of unscaled time pass.
    bool RunUntil(Base::GameState state, float seconds);
    void Seconds(float seconds);
    std::vector<Base::GameState> StateList() const;
    /// When `state` was last entered (unscaled seconds), -1 when it never was.
    float EnteredAt(Base::GameState state) const;
    static game::PlayerControllerBase* Car();

    engine::FakeServices fakes;
    game::GameplayController* controller = nullptr;
    std::vector<StateChange> states;

private:
    void BuildStartObjects();

    engine::Engine& engine_;
    engine::RacingLineDriver* driver_ = nullptr;
    bool braking_ = false;
    bool boosting_ = false;
    engine::Subscription stateSubscription_;
};

} // namespace testing_support
