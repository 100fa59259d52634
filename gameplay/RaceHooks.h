#pragma once
// The race around a car: what the cars ask of the level they race in (the
// player's car, the map, the mode and its lap count, the result checks, slow
// motion, the order keeper). The race flow implements these hooks on one of
// its components and registers it; the cars reach it through Current(), which
// holds it weakly. With nothing registered there is no race: no player car,
// no map, lap 1, mode All, and every call does nothing.
#include "data/stages/GameMode.h"

namespace engine {
class Component;
}

namespace game {

class LevelMap;
class PlayerControllerBase;

class RaceHooks {
public:
    virtual ~RaceHooks() = default;

    /// The player's car, or nullptr.
    virtual PlayerControllerBase* PlayerController() { return nullptr; }
    /// The level's map, or nullptr.
    virtual LevelMap* GetLevelMap() { return nullptr; }
    virtual GameMode Mode() { return GameMode::All; }
    /// Laps of the level's mode.
    virtual int Lap() { return 1; }

    /// The player's car is out of teleports or wrecked: decide the result.
    virtual void CheckResultFailed() {}
    /// Slow motion down to `minTimeScale` and back over `duration` seconds.
    virtual void DoTimeSlow(float /*minTimeScale*/, float /*duration*/) {}
    /// Clears the armed result check of a jump or crash run.
    virtual void ClearStopResultCheck() {}
    /// Puts the player's car back at the nearest checkpoint or in place.
    virtual void ResetPlayerCar() {}
    /// The order keeper's car list.
    virtual void RegisterCar(PlayerControllerBase& /*car*/) {}
    virtual void RemoveCar(PlayerControllerBase& /*car*/) {}

    /// The player camera leaves its flight view and slow motion after a teleport.
    virtual void ResetPlayerCamera() {}
    /// The flight distance counter stops counting.
    virtual void StopFlightCounter() {}

    /// The registered race, or the empty one.
    static RaceHooks& Current();
    /// Registers `race` (a component implementing the hooks), held weakly:
    /// once the component is destroyed the empty race answers again.
    template <typename C>
    static void Register(C* race) {
        Set(race, race);
    }
    /// Unregisters `race` when it is the registered one.
    static void Unregister(const RaceHooks* race);

private:
    static void Set(engine::Component* owner, RaceHooks* hooks);
};

} // namespace game
