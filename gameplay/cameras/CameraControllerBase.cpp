/*
 * Pairs registration with the enabled state, so a rig overriding either method must call the base
 * version too.
 */
#include "gameplay/cameras/CameraControllerBase.h"

#include "gameplay/cameras/GameplayCameraManager.h"

namespace game {

void CameraControllerBase::OnEnable() { GameplayCameraManager::Register(this); }

void CameraControllerBase::OnDisable() { GameplayCameraManager::Remove(this); }

} // namespace game
