#pragma once
// What the nitro and shield bars tell their boost button: which boost, and
// how full it is.
#include "engine/base/Object.h"
#include "engine/core/Transform.h"

namespace game {

enum class BoostEventID : int {
    None = 0,
    OnBoostStart = 100,
    OnBoostUpdate = 101,
    OnBoostEnd = 102,
    BoostNitro = 1000,
    BoostShield = 1001,
};

struct MessageBooster {
    BoostEventID eventID = BoostEventID::None;
    /// The boost's current fill, 0..1.
    float process = 0;
    /// Duration of the boost (seconds).
    float totalTime = 0;
    /// Elapsed boost time (seconds).
    float elapsed = 0;
    engine::Ref<engine::Transform> target;
};

} // namespace game
