#pragma once
// Switches the emission of a particle effect and of every effect below it.
#include "engine/base/Object.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleEmissionSwitch : public engine::Component {
    ENGINE_COMPONENT(ParticleEmissionSwitch)

public:
    /// The effect (its own when unset).
    engine::Ref<engine::ParticleSystem> particle;
    /// The effect and every effect below it, collected when created.
    std::vector<engine::Ref<engine::ParticleSystem>> emissions;

    /// Emission on or off; on also plays the effect.
    void Switch(bool on);

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
