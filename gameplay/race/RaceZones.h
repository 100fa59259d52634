#pragma once
// Zones of a level map that end or repair a run when the player's car
// touches them (bots are ignored): the finish completes the level, the fail
// zone fails it, the teleport zone sends the car back to the track after 1 s.
// The flag marker jumps to the player's car and fires its event.
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "gameplay/track/ContactObject.h"

namespace game {

class GameCompleteZone final : public ContactObject {
    ENGINE_COMPONENT(GameCompleteZone)
public:
    /// In Play, unless the car is teleporting or wrecked: the level completes.
    void DoContact(PlayerControllerBase& car) override;
};

class GameOverZone final : public ContactObject {
    ENGINE_COMPONENT(GameOverZone)
public:
    /// In Play: the level fails.
    void DoContact(PlayerControllerBase& car) override;
};

class TeleportZone final : public ContactObject {
    ENGINE_COMPONENT(TeleportZone)
public:
    void DoContact(PlayerControllerBase& car) override;
};

/// Makes the three zones placeable on maps ("GameCompleteZone", "GameOverZone", "TeleportZone").
void RegisterRaceZoneObjectTypes();

class FlagTrigger final : public engine::Component {
    ENGINE_COMPONENT(FlagTrigger)
public:
    /// Not used by the marker itself.
    float delay = 0.5f;
    engine::ActionList onSetPosition;

    /// Moves the marker to the player's car and fires its event.
    void SetPosition();
    void RemapReferences(const engine::ObjectRemap& map) override { onSetPosition.Remap(map); }
};

} // namespace game
