#pragma once
// The booster view of the player's car: bound to the car's booster event, it
// switches the camera to and from the booster view and passes the event on.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace game {

class PlayerControllerBase;

class CameraBooster final : public engine::Component {
    ENGINE_COMPONENT(CameraBooster)

public:
    engine::Ref<PlayerControllerBase> player;
    /// Raised with the booster state after the camera switched (the player's car only).
    engine::Event<bool> otherEvent;

    void ActiveBooster(bool isOn);
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(player); }
};

} // namespace game
