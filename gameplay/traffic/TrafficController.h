#pragma once
// City traffic as the level set-up asks for it. Until the traffic network
// exists a level runs without traffic.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace game {

class TrafficController final : public engine::Component {
    ENGINE_COMPONENT(TrafficController)
public:
    /// Spawns the traffic cars, none closer than `clearance` metres to `centre`.
    void CreateVehicle(engine::Vector3 /*centre*/, float /*clearance*/) {}
};

} // namespace game
