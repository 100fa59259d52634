/*
 * Ends or repairs a run from contacts with map zones and moves the flag marker to the player.
 * RegisterRaceZoneObjectTypes has to run before maps can name the zones or actions can call
 * SetPosition. Contacts then go to the controller or back to the touching car.
 */
#include "gameplay/race/RaceZones.h"

#include "engine/core/GameObject.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/track/TrackObjectTypes.h"

namespace game {

namespace {

/// Seconds before the teleport zone's car goes back to the track.
constexpr float kZoneTeleportDelay = 1.0f;

bool InPlay() { return Base::GameStateManager::CurrentState() == Base::GameState::Play; }

} // namespace

void RegisterRaceZoneObjectTypes() {
    engine::ActionRegistry::RegisterVoid<FlagTrigger>("SetPosition", &FlagTrigger::SetPosition);
    TrackObjectTypes::Register("GameCompleteZone", ContactObjectType<GameCompleteZone>());
    TrackObjectTypes::Register("GameOverZone", ContactObjectType<GameOverZone>());
    TrackObjectTypes::Register("TeleportZone", ContactObjectType<TeleportZone>());
}

void GameCompleteZone::DoContact(PlayerControllerBase& car) {
    // A car being teleported or wrecked may be pushed through the finish without having driven
    // there, so it does not count.
    if (!InPlay() || car.teleportProcess || car.damageProcess) return;
    GameplayController::LevelComplete();
}

void GameOverZone::DoContact(PlayerControllerBase&) {
    if (InPlay()) GameplayController::LevelFailed();
}

// Unlike the other two zones, this one does not look at the game state.
void TeleportZone::DoContact(PlayerControllerBase& car) { car.CheckAndTeleport(kZoneTeleportDelay, true); }

void FlagTrigger::SetPosition() {
    transform()->SetPosition(GameplayController::GetPlayerPosition());
    onSetPosition.Invoke();
}

} // namespace game
