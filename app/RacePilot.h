#pragma once
// Drives the player's car in every race the run enters, as a person holding
// the phone would: through the input layer's scripted source (the same record
// the on-screen pedals and tilt write), steering along the level map's racing
// line (its centre line when the map has none).
#include "engine/base/Object.h"

namespace engine {
class RacingLineDriver;
}

namespace game {
class LevelMap;
}

namespace racer {

class RacePilot {
public:
    /// Takes over the input layer's scripted source until the object goes.
    RacePilot();
    ~RacePilot();
    RacePilot(const RacePilot&) = delete;
    RacePilot& operator=(const RacePilot&) = delete;

    /// Follows the race that is running now, if any: a new level map gets a
    /// new driver on its line.
    void Look();
    /// Races driven so far (level maps taken on).
    int races() const { return races_; }

private:
    engine::Ref<game::LevelMap> map_;
    engine::Ref<engine::RacingLineDriver> driver_;
    int races_ = 0;
};

} // namespace racer
