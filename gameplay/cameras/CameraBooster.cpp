/*
 * Lets through only booster events of the race's current player car, switching the view before
 * listeners of `otherEvent` are told.
 */
#include "gameplay/cameras/CameraBooster.h"

#include "gameplay/RaceHooks.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/player/PlayerControllerBase.h"

namespace game {

void CameraBooster::ActiveBooster(bool isOn) {
    PlayerControllerBase* car = player.get();
    if (!car || car != RaceHooks::Current().PlayerController()) return;
    GameplayCameraManager::CameraBooster(isOn);
    otherEvent.Invoke(isOn);
}

} // namespace game
