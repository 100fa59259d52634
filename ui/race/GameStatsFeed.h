#pragma once
// Feeds the live race figures of the game statistics from the player's
// statistic bus: the speed and the car's top speed now (km/h), the place
// (order + 1) and the progress (distance driven over the path length times
// the laps, 0..1). The figures go back to 0 with the HUD, so that the next
// race announces its first figures even when they equal the last race's.
#include "engine/core/Component.h"

namespace game {

class GameStatsFeed final : public engine::Component {
    ENGINE_COMPONENT(GameStatsFeed)
public:
    void OnSpeed(float kmh);
    void OnOrder(float order);
    void OnPathDistance(float metres);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace game
