/*
 * Gathers a particle effect and those below it once in Awake, then flips their emission together;
 * effects added later are not included.
 */
#include "gameplay/effects/ParticleEmissionSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

// Goes depth first, parent before children. Objects without a particle system are still searched,
// so deeper effects are found too.
void Collect(engine::GameObject& object, std::vector<engine::Ref<engine::ParticleSystem>>& out) {
    if (auto* system = object.GetComponent<engine::ParticleSystem>()) out.emplace_back(system);
    for (const auto& child : object.children()) Collect(*child, out);
}

} // namespace

void ParticleEmissionSwitch::Awake() {
    if (!particle) particle = GetComponent<engine::ParticleSystem>();
    emissions.clear();
    if (particle) Collect(*particle->gameObject(), emissions);
}

void ParticleEmissionSwitch::Switch(bool on) {
    for (const auto& emission : emissions) {
        // Effects destroyed since Awake are skipped.
        if (emission) emission->emissionEnabled = on;
    }
    if (on && particle) particle->Play();
}

void ParticleEmissionSwitch::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(particle);
    for (auto& emission : emissions) map.Remap(emission);
}

} // namespace game
