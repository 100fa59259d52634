/*
 * Passes race requests from the cars on to the static interfaces of the gameplay controller, the
 * racing manager, the flight counter and the camera manager. No state is kept here, so an answer
 * reflects the race that is current at the moment of the call. Mode data, player and camera rig
 * are checked before use.
 */
#include "gameplay/race/GameplayRaceHooks.h"

#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/cameras/PlayerCameraController.h"
#include "gameplay/player/Player.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/RacingManager.h"
#include "gameplay/track/FlyDistanceCounter.h"

namespace game {
namespace {

constexpr const char* kSlowMotionTrigger = "Slomotion";

} // namespace

PlayerControllerBase* GameplayRaceHooks::PlayerController() { return GameplayController::PlayerController(); }

LevelMap* GameplayRaceHooks::GetLevelMap() { return GameplayController::LevelMap(); }

GameMode GameplayRaceHooks::Mode() { return GameplayController::Mode(); }

// Without mode data the answer is 1, the same lap count a fresh ModeData starts with.
int GameplayRaceHooks::Lap() {
    const ModeData* mode = GameplayController::modeData();
    return mode ? mode->lap : 1;
}

void GameplayRaceHooks::CheckResultFailed() { GameplayController::CheckResultFailed(); }

void GameplayRaceHooks::DoTimeSlow(float minTimeScale, float duration) {
    GameplayController::DoTimeSlow(minTimeScale, duration);
}

void GameplayRaceHooks::ClearStopResultCheck() { GameplayController::StopResultCheck = false; }

void GameplayRaceHooks::ResetPlayerCar() {
    if (Player* player = GameplayController::player()) player->ResetCar();
}

void GameplayRaceHooks::RegisterCar(PlayerControllerBase& car) { RacingManager::Register(&car); }

void GameplayRaceHooks::RemoveCar(PlayerControllerBase& car) { RacingManager::Remove(&car); }

void GameplayRaceHooks::StopFlightCounter() { FlyDistanceCounter::StopCount(); }

void GameplayRaceHooks::ResetPlayerCamera() {
    if (PlayerCameraController* rig = GameplayCameraManager::playerCameraController()) {
        rig->ResetFlyCamera();
        rig->ResetTrigger(kSlowMotionTrigger);
    }
    // Outside the null check on purpose of order: the flag is cleared even when there is no camera
    // rig to reset.
    GameplayCameraManager::ResetSetSlowMotionFlag();
}

} // namespace game
