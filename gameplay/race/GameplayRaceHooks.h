#pragma once
// The race the cars reach while a gameplay controller runs: each hook acts on
// the controller, its player and its racing manager. The controller adds it
// to its own object and registers it.
#include "engine/core/Component.h"
#include "gameplay/RaceHooks.h"

namespace game {

class GameplayRaceHooks final : public engine::Component, public RaceHooks {
    ENGINE_COMPONENT(GameplayRaceHooks)
public:
    PlayerControllerBase* PlayerController() override;
    LevelMap* GetLevelMap() override;
    GameMode Mode() override;
    int Lap() override;
    void CheckResultFailed() override;
    void DoTimeSlow(float minTimeScale, float duration) override;
    void ClearStopResultCheck() override;
    void ResetPlayerCar() override;
    void RegisterCar(PlayerControllerBase& car) override;
    void RemoveCar(PlayerControllerBase& car) override;
    void StopFlightCounter() override;
    void ResetPlayerCamera() override;

    void OnDestroy() override { RaceHooks::Unregister(this); }
};

} // namespace game
