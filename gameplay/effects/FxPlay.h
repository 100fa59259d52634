#pragma once
// Plays a pooled effect at its own object's position, from an event bound
// in scene data ("FxPlay.Play").
#include "engine/core/Component.h"
#include "gameplay/effects/FxManager.h"

namespace game {

class FxPlay : public engine::Component {
    ENGINE_COMPONENT(FxPlay)

public:
    FxName fxName = FxName::None;
    /// Seconds of game time an explosion lasts.
    float liveTime = 3;

    void Play();
};

} // namespace game
