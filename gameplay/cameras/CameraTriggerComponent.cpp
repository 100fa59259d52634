/*
 * Turns the events of a track zone into calls on GameplayCameraManager. Apart from CameraClimp,
 * the operations that take a car act only for the race's own player car, so other cars crossing
 * the zone leave the view alone. The operations without a car parameter skip that check.
 */
#include "gameplay/cameras/CameraTriggerComponent.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/RaceHooks.h"
#include "gameplay/cameras/GameplayCameraManager.h"
#include "gameplay/player/PlayerControllerBase.h"

namespace game {

// Compares by identity with the current race's player. Null is refused, so an event that carries
// no car does nothing.
bool CameraTriggerComponent::IsRacePlayer(const PlayerControllerBase* car) {
    return car && car == RaceHooks::Current().PlayerController();
}

void CameraTriggerComponent::SetPlayerCameraTrigger(PlayerControllerBase* car) {
    if (IsRacePlayer(car)) SetCameraTrigger(GameplayCameraManager::kPlayerCameraId);
}

void CameraTriggerComponent::SetPlayerCameraTriggerNonPlayer() {
    SetCameraTrigger(GameplayCameraManager::kPlayerCameraId);
}

void CameraTriggerComponent::SetMapCameraTrigger() { SetCameraTrigger(GameplayCameraManager::kMapCameraId); }

void CameraTriggerComponent::SetCameraTrigger(int cameraId) {
    if (!triggerName.empty()) GameplayCameraManager::SetCameraTrigger(triggerName, cameraId);
}

void CameraTriggerComponent::Camera1st(PlayerControllerBase* car) {
    if (IsRacePlayer(car)) GameplayCameraManager::Camera1st();
}

void CameraTriggerComponent::Camera3rd(PlayerControllerBase* car) {
    if (IsRacePlayer(car)) GameplayCameraManager::Camera3rd();
}

void CameraTriggerComponent::CameraFly(PlayerControllerBase* car) {
    if (IsRacePlayer(car)) GameplayCameraManager::CameraFly();
}

void CameraTriggerComponent::CameraSlowMotion(PlayerControllerBase* car) {
    if (IsRacePlayer(car)) GameplayCameraManager::CameraSlowMotion();
}

void CameraTriggerComponent::CameraWin() { GameplayCameraManager::CameraWin(); }

void CameraTriggerComponent::CameraDie(float duration) {
    RaceHooks& race = RaceHooks::Current();
    const PlayerControllerBase* player = race.PlayerController();
    const float teleports =
        player && player->statistics ? player->statistics->GetValue(StatisticsId::TELEPORTCOUNT, 0) : 0;
    // In Pvp the win view replaces the death view from the second teleport on. A count of 1, or
    // the 0 used when the player or the statistics are missing, still gives the death view.
    if (race.Mode() == GameMode::Pvp && teleports > 1) {
        GameplayCameraManager::CameraWin();
    } else {
        GameplayCameraManager::CameraDie(duration);
    }
}

void CameraTriggerComponent::CameraClimp(PlayerControllerBase* car) {
    const engine::VehicleController* vehicle = car ? car->carController.get() : nullptr;
    // A car in the air leaves the climbing state as it was.
    if (!vehicle || !vehicle->isGrounded()) return;
    const engine::Rigidbody* body = vehicle->rigidbody();
    const engine::Vector3 velocity = body ? body->velocity() : engine::Vector3{};
    // A car that is practically standing still gets a zero direction, hence a dot of 0, which
    // SwitchCameraClimp counts as climbing.
    const engine::Vector3 direction = velocity.magnitude() > 1e-5f ? velocity.normalized() : engine::Vector3{};
    GameplayCameraManager::SwitchCameraClimp(engine::Vector3::Dot(transform()->forward(), direction));
}

void CameraTriggerComponent::SetAllowSlowMotion(bool allow) { GameplayCameraManager::SetAllowSlowMotion(allow); }

} // namespace game
